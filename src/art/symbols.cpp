#include "art/symbols.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "art/clock_face.h"
#include "art/items.h"

namespace vantorels::art::inline symbols {
namespace {

constexpr Rect cell = around({}, 100);
constexpr Color print = rgb(0x2A1C14);
constexpr std::array strongColours{ruby, sapphire, emerald, amber, amethyst, jade, rose, oak, iron, gold};

template <typename Draw>
Symbols drawn(int count, std::size_t most, Draw draw) {
    if (count < 0 || static_cast<std::size_t>(count) > most)
        throw std::invalid_argument("a set of " + std::to_string(most) + " symbols cannot give " +
                                    std::to_string(count));
    Symbols set;
    for (int index = 0; index < count; ++index) set.push_back(draw(index));
    return set;
}

Symbols counting(Symbols set) {
    set.countsItself = true;
    return set;
}

const Material& colourOf(int index) {
    return strongColours.at(index % strongColours.size());
}

Picture printed(std::string text) {
    // A line of type is taller than its figures; the clip keeps the symbol's bounds to the cell. Two figures or more
    // are set smaller, to keep a margin either side: made smaller only until they fit the cell, "10" filled a dial's
    // window from edge to edge.
    const double across = text.size() > 1 ? 80 : 100;
    return Picture().within(
        box(cell), Picture().text(std::move(text), around({0, -6}, across, 160), {.size = 100, .color = print}));
}

// A little darker than a thing of that material, to stand out against paper.
Picture sign(std::string_view name, const Material& material) {
    return icon(name, material.darker(0.06));
}

struct Sign {
    std::string_view icon;
    Material material;
};

Symbols signs(int count, const std::vector<Sign>& set) {
    return drawn(count, set.size(), [&](int index) { return sign(set[index].icon, set[index].material); });
}

std::string roman(int value) {
    constexpr std::array units{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return std::string(value / 10, 'X') + units.at(value % 10);
}

// Drawn with strokes, because a font would shrink the long numerals until they could not be read.
Picture numeral(const std::string& figures) {
    Path strokes;
    double x = 0;
    for (const char figure : figures) {
        const char* course = figure == 'I'   ? "M0-34V34"
                             : figure == 'V' ? "M0-34L17 34L34-34"
                                             : "M0-34L34 34M34-34L0 34";
        strokes.append(svg(course).transformed({.tx = x}));
        x += figure == 'I' ? 21 : 55;
    }
    const double width = x - 21;
    const double squeeze = std::min(1.0, 76 / std::max(width, 1.0));
    const double half = width * squeeze / 2;
    return Picture()
        .hitArea(box(cell))
        .stroke(strokes.transformed({.a = squeeze, .tx = -half}), print, 11 * std::max(squeeze, 0.65))
        .stroke(line({-half - 9, -37}, {half + 9, -37}).append(line({-half - 9, 37}, {half + 9, 37})), print, 6);
}

}  // namespace

Symbols digits(int count) {
    return counting(drawn(count, 10, [](int index) { return printed(std::to_string(index)); }));
}

Symbols numbers(int count) {
    return counting(drawn(count, INT_MAX, [](int index) { return printed(std::to_string(index + 1)); }));
}

Symbols letters(int count) {
    return counting(drawn(count, 26, [](int index) { return printed({static_cast<char>('A' + index)}); }));
}

Symbols letters(std::string_view these) {
    Symbols set =
        drawn(static_cast<int>(these.size()), these.size(), [these](int index) { return printed({these[index]}); });
    // Only a run from A on is the alphabet as a stranger counts it.
    set.countsItself = true;
    for (std::size_t index = 0; index < these.size(); ++index)
        set.countsItself = set.countsItself && these[index] == static_cast<char>('A' + index);
    return set;
}

Symbols romanNumerals(int count) {
    return counting(drawn(count, 20, [](int index) { return numeral(roman(index + 1)); }));
}

Symbols dicePips(int count) {
    Symbols dice = drawn(count, 12, [](int index) {
        Picture die = Picture().solid(box(cell.inset(2), 18), marble.lighter(0.4), 4);
        for (const Point at : pipPlaces(index + 1, cell.inset(8)))
            die.fill(circle(at, index == 0 ? 15 : pipRows(index + 1) > 3 ? 8 : 10.5), index == 0 ? ruby.base : print);
        return die;
    });
    dice.fine = count > 6;
    return dice;
}

Symbols tallies(int count) {
    return counting(drawn(count, 10, [](int index) {
        const int rows = index / 5 + 1;
        Picture picture = Picture().hitArea(box(cell));
        for (int row = 0; row < rows; ++row) {
            const int marks = std::min(5, index + 1 - 5 * row);
            const int uprights = std::min(marks, 4);
            const Rect band = cell.cell(row, 1, rows).inset(5, 9);
            for (int mark = 0; mark < uprights; ++mark) {
                const double x = (mark - (uprights - 1) / 2.0) * 21;
                picture.stroke(line({x + 1, band.y}, {x - 1, band.bottom()}), print, 9);
            }
            if (marks == 5) picture.stroke(line(band.at(0, 0.85), band.at(1, 0.15)), ruby.base, 8);
        }
        return picture;
    }));
}

Symbols bars(int count) {
    return counting(drawn(count, 10, [count](int index) {
        // More than five bars in one stack would be too thin to count.
        const int stacks = count > 5 ? 2 : 1;
        const int high = std::min(count, 5);
        Picture picture = Picture().outlined(box(cell.inset(stacks == 1 ? 14 : 1, 1), 8), paper.light, 3);
        for (int bar = 0; bar < count; ++bar) {
            const Rect place =
                cell.inset(stacks == 1 ? 18 : 5, 5).cell((high - 1 - bar % high) * stacks + bar / high, stacks, high);
            picture.fill(box(place.inset(3), 2),
                         bar <= index ? mix(emerald.dark, ruby.base, 1.0 * bar / count) : ink.faded(0.1));
        }
        return picture;
    }));
}

Symbols clockHands(int count) {
    return drawn(count, 12, [](int index) {
        const double hour = 30.0 * (index + 1);
        // The hour's own mark is a bead in the hand's colour, so that the hour reads from the rim when the faces are
        // small; it stays at the rim, and the short broad hand points at it.
        const Color red = mix(ruby.base, ruby.dark, 0.3);
        return Picture()
            .outlined(circle({}, 47), white, 5)
            .add(hourMarks({}, 45, print, 1.3))
            .fill(circle(polar(36, hour), 12), red)
            .fill(clockHand({}, 34, 5, 0), print)
            .fill(clockHand({}, 30, 18, hour), red)
            .fill(circle({}, 5), print);
    });
}

Symbols arrows(int count) {
    return drawn(count, 8, [count](int index) {
        const Path arrow = svg("M0-47L36-4H14V44H-14V-4H-36z");
        const double step = count <= 4 ? 90 : 45;
        return Picture().hitArea(box(cell)).solid(arrow.transformed(posed({}, 1, step * index).matrix()), ruby, 4);
    });
}

Symbols moonPhases(int count) {
    Symbols phases = drawn(count, 10, [count](int index) {
        constexpr double radius = 42;
        const double age = 2.0 * index / count;  // 1 is the full moon
        const double lit = age <= 1 ? age : 2 - age;
        // Two arcs from pole to pole: the second adds to the half disc or, running the other way round, bites into it.
        // The edge of the light bows as the real moon's does, by the cosine of its age, so that a crescent is thin, a
        // gibbous moon plainly more than half, and neighbouring phases differ by as much as a strip's small face can
        // show; spread evenly across the disc, a crescent and a gibbous moon of six both read as halves.
        const Path terminator = arc({}, radius, 180, 0).transformed({.a = std::cos(std::numbers::pi * lit)});
        const Path light = arc({}, radius, 0, 180).append(terminator);
        // The dark of the moon is flat and near black, with no sheen that a small face would blur into its light, and
        // an ink line runs along the edge of the light: a half moon's edge is straight and a gibbous one's bows out,
        // which is all that tells them apart where a face is drawn small.
        Picture moon =
            Picture().fill(circle({}, 47), rgb(0x10152E)).stroke(circle({}, 45.5), painted(0x2E3C70).base, 3);
        if (index == 0) return moon.stroke(circle({}, 47), ink, 2);
        // A waxing moon is lit gold and a waning one cold silver, pitted with craters, so that the first quarter and
        // the last, each the other's mirror image, are told apart at a glance and not only by their side.
        const bool waning = age > 1;
        Picture shine = Picture().fill(light, waning ? silver.base : lemon.base);
        if (waning) {
            Picture craters;
            for (const auto& [at, size] : {std::pair{Point{18, -20}, 9.0},
                                           {Point{28, 12}, 7.0},
                                           {Point{10, 26}, 6.0},
                                           {Point{-14, -4}, 8.0},
                                           {Point{-22, 22}, 6.0}})
                craters.fill(circle(at, size), silver.dark.faded(0.55));
            shine.within(light, craters);
        }
        // The full moon has no edge of its light within its disc: an ink line along its rim would read as the dark
        // sliver of a moon just short of full.
        if (lit < 1) shine.stroke(terminator, ink, 3.5);
        return moon.add(shine, Pose{.scaleX = waning ? -1.0 : 1.0}).stroke(circle({}, 47), ink, 2);
    });
    // How much of the disc is lit is all that tells a phase from the next: a strip lists them only as large as that
    // reads.
    phases.fine = true;
    return phases;
}

Symbols shapes(int count) {
    return drawn(count, 10, [](int index) { return tile(static_cast<Outline>(index), colourOf(index)); });
}

Symbols gems(int count) {
    return drawn(count, 10, [](int index) { return gem(colourOf(index), static_cast<Outline>(index)); });
}

Symbols cardSuits(int count) {
    constexpr std::array suits{"hearts", "spades", "diamonds", "clubs"};
    return drawn(count, 12, [&](int index) {
        const Material colour = index % 2 == 0 ? ruby : ebony;
        const char* suit = suits.at(index % 4);
        if (index < 4) return icon(suit, colour);
        if (index < 8) return Picture().ball({}, 48, colour, 3).icon(suit, cell.inset(20), white);
        return Picture().icon("crown", {-30, -50, 60, 42}, gold).icon(suit, {-30, -8, 60, 58}, colour);
    });
}

Symbols runes(int count) {
    constexpr std::array strokes{"M-16 42V-42M-16-14L24-40M-16 12L26-16",
                                 "M-22 42V-42L22-14V42",
                                 "M-16-42V42M-16-24L22 0L-16 24",
                                 "M-26-40L26 40M26-40L-26 40",
                                 "M0 42V-42M-28-38L0-4L28-38",
                                 "M0 42V-42M-28-12L0-42L28-12",
                                 "M-26 42L22-14L0-42L-22-14L26 42",
                                 "M-32-34V34L32-34V34z",
                                 "M14-42L-18-8L18 8L-14 42",
                                 "M-26 42V-40L0-12L26-40V42",
                                 "M0-40L28 0L0 40L-28 0z",
                                 "M-18 42V-42L18-22L-18 0L18 22z"};
    return drawn(count, strokes.size(),
                 [&](int index) { return Picture().hitArea(box(cell)).stroke(svg(strokes.at(index)), ruby.dark, 11); });
}

// The ram: two horns curling out and down from one stem, drawn in line with the dark edge that the other signs
// have. Drawn solid, its two round lobes read as a heart at the size that a room shows a lock.
Picture ramsHorns(const Material& material) {
    const Path horns =
        svg("M0 46V-10C0-34-10-44-25-44C-38-44-45-33-45-22C-45-11-38-5-30-5"
            "M0-10C0-34 10-44 25-44C38-44 45-33 45-22C45-11 38-5 30-5");
    return Picture().stroke(horns, ink, 21).stroke(horns, flatLit(material.darker(0.06), horns.bounds()), 12);
}

Symbols zodiac(int count) {
    constexpr std::array names{"aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
                               "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"};
    return drawn(count, names.size(), [&](int index) {
        const Material colour = colourOf(index % 5).darker(0.15);
        return index == 0 ? ramsHorns(colour) : sign(names.at(index), colour);
    });
}

Symbols chess(int count) {
    constexpr std::array names{"chess-pawn", "chess-knight", "chess-rook", "chess-bishop", "chess-queen", "chess-king"};
    return drawn(count, 12, [&](int index) {
        if (index < 6) return icon(names.at(index), print);
        return Picture().solid(box(cell.inset(1), 8), walnut).icon(names.at(index - 6), cell.inset(8), white);
    });
}

Symbols animals(int count) {
    return signs(count, {{"cat", iron},
                         {"rabbit", rose},
                         {"tortoise", emerald},
                         {"butterfly", amethyst},
                         {"dolphin", sapphire},
                         {"rooster", ruby},
                         {"squirrel", amber},
                         {"horse-head", oak},
                         {"snail", jade},
                         {"duck", gold},
                         {"elephant", steel},
                         {"bat", ebony}});
}

Symbols nautical(int count) {
    return signs(count, {{"anchor", ruby},
                         {"ship-wheel", oak},
                         {"sailboat", sapphire},
                         {"sea-star", amber},
                         {"seahorse", emerald},
                         {"scallop", rose},
                         {"trident", gold},
                         {"octopus", amethyst},
                         {"lighthouse", iron},
                         {"dolphin", jade}});
}

Symbols weather(int count) {
    // The sun wears a face: a ring of rays alone reads as a gear, where gears are wanted.
    return signs(count, {{"heraldic-sun", amber},
                         {"raining", steel},
                         {"power-lightning", gold},
                         {"snowflake-2", jade},
                         {"umbrella", ruby},
                         {"water-drop", sapphire},
                         {"tornado", iron},
                         {"moon", amethyst},
                         {"rainbow-star", rose},
                         {"oak-leaf", emerald}});
}

Symbols fruit(int count) {
    return signs(count, {{"shiny-apple", ruby},
                         {"pear", emerald},
                         {"grapes", amethyst},
                         {"banana", lemon},
                         {"cherry", ruby.darker(0.2)},
                         {"pineapple", gold},
                         {"strawberry", rose},
                         {"carrot", amber},
                         {"watermelon", jade},
                         {"lemon", lemon}});
}

Symbols flowers(int count) {
    return signs(count, {{"sunflower", gold},
                         {"rose", ruby},
                         {"daisy", marble},
                         {"lotus-flower", rose},
                         {"clover", emerald},
                         {"dandelion-flower", lemon},
                         {"vanilla-flower", amethyst},
                         {"cotton-flower", paper},
                         {"spoted-flower", amber},
                         {"vine-flower", sapphire}});
}

Symbols tools(int count) {
    return signs(count, {{"claw-hammer", ruby},
                         {"scissors", sapphire},
                         {"hand-saw", emerald},
                         {"spanner", iron},
                         {"paint-brush", amethyst},
                         {"anvil", amber},
                         {"wood-axe", oak},
                         {"pincers", jade},
                         {"cog", gold},
                         {"trowel", rose}});
}

Symbols iconSymbols(const std::vector<std::string_view>& names, const std::vector<Material>& materials) {
    return drawn(static_cast<int>(names.size()), names.size(), [&](int index) {
        return sign(names[index], materials.empty() ? colourOf(index) : materials[index % materials.size()]);
    });
}

int pipRows(int count) {
    return count == 8 || count > 9 ? 4 : 3;
}

std::vector<Point> pipPlaces(int count, const Rect& area) {
    // One bit for each cell of a grid three wide, row by row. Eight is two columns of four: as a ring round an empty
    // middle it passes for nine at a glance.
    constexpr std::array patterns{00, 020, 0104, 0124, 0505, 0525, 0555, 0575, 05555, 0777, 07557, 07577, 07777};
    const int rows = pipRows(count);
    std::vector<Point> places;
    for (int place = 0; place < 3 * rows; ++place)
        if (patterns.at(count) >> place & 1) places.push_back(area.cell(place, 3, rows).centre());
    return places;
}

}  // namespace vantorels::art::inline symbols

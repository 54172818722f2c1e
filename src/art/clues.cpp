#include "art/clues.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art/props/parts.h"
#include "art/symbols.h"

namespace vantorels::art {
namespace {

constexpr double pitch = 126;  // from one symbol to the next
constexpr int longestRow = 6;
constexpr Color redInk = rgb(0xA82A22);

Picture onGround(const Path& ground, const Picture& symbol, double scale) {
    return Picture()
        .dropShadow(ground)
        .outlined(ground, downwards(ground.bounds(), paper.lighter(0.5).light, paper.base), 3)
        .add(symbol, Point{}, scale);
}

Picture card(const Picture& symbol) {
    return onGround(box(around({}, 114, 140), 12), symbol, 0.9).stroke(box(around({}, 102, 128), 7), paper.dark, 2);
}

Picture disc(const Picture& symbol) {
    return onGround(circle({}, 60), symbol, 0.84);
}

Picture arrowhead() {
    return Picture()
        .stroke(svg("M0-15L14 11L0 5L-14 11z"), paper.light, 5)
        .fill(svg("M0-15L14 11L0 5L-14 11z"), redInk);
}

// Dots from one point to another, with an arrowhead half way.
Picture trail(Point from, Point to) {
    const int dots = static_cast<int>(distance(from, to) / 15);
    const Point way = to - from;
    Path path;
    for (int dot = 0; dot <= dots; ++dot) path.append(circle(from + way * (1.0 * dot / dots), 3.6));
    const double heading = std::atan2(way.x, -way.y) * 180 / std::acos(-1.0);
    return Picture().stroke(path, paper.light, 3).fill(path, redInk).add(arrowhead(), from + way * 0.5, 1.25, heading);
}

// One piece for each dial, in reading order under the motif. A long code takes two rows, and is numbered.
Picture inRows(const Code& code, const std::function<Picture(int dial)>& piece, Color rule = brass.base) {
    const bool wraps = code.size() > longestRow;
    const int columns = wraps ? (code.size() + 1) / 2 : code.size();
    Picture row;
    for (int dial = 0; dial < code.size(); ++dial) {
        const int line = dial / columns;
        const Point at{(dial % columns - (columns - 1) / 2.0) * pitch, line * 170.0};
        row.add(piece(dial), at);
        if (wraps) row.add(dialNumber(dial), at + Point{0, -79}, 0.85);
    }
    if (code.motif.empty()) return row;
    const Rect area = row.bounds();
    if (wraps) return row.add(motifBadge(code.motif), Point{area.x - 52, area.centre().y}, 0.9);
    // The crest stands well clear of the symbols under it, so that seen small it is never taken for a mark on one.
    const Point crest{0, area.y - 54};
    const Material scrollwork{rule, rule, rule};
    return row.add(bothSides(flourish(crest + Point{104, 0}, 116, scrollwork)))
        .add(motifBadge(code.motif), crest, 0.78);
}

// The dials in an order that is neither the right one nor, beyond two dials, its reverse.
std::vector<int> shuffled(int count) {
    std::vector<int> order;
    for (int dial = 1; dial < count; dial += 2) order.push_back(dial);
    for (int dial = (count - 1) / 2 * 2; dial >= 0; dial -= 2) order.push_back(dial);
    return order;
}

// How far a motif's long axis leans from upright, in degrees clockwise, where it is long and lies aslant: 0 for one
// that is upright, level, or about as wide as it is long. And whether it is a bar, many times longer than wide.
struct Lean {
    double degrees = 0;
    bool bar = false;
};

Lean leanOf(const Picture& motif) {
    const Rect bounds = motif.bounds();
    if (bounds.w <= 0 || bounds.h <= 0) return {};
    // The spread of what the motif covers, sampled on a grid: its long axis, and how much longer than wide it is.
    constexpr int across = 40;
    const movie::ShapePtr shape = motif.shape();
    double count = 0, sumX = 0, sumY = 0, sumXX = 0, sumYY = 0, sumXY = 0;
    for (int row = 0; row < across; ++row)
        for (int column = 0; column < across; ++column) {
            const Point point = bounds.at((column + 0.5) / across, (row + 0.5) / across);
            if (!shape->touchedAt(point)) continue;
            ++count, sumX += point.x, sumY += point.y;
            sumXX += point.x * point.x, sumYY += point.y * point.y, sumXY += point.x * point.y;
        }
    if (count < 4) return {};
    const double xx = sumXX / count - sumX * sumX / count / count;
    const double yy = sumYY / count - sumY * sumY / count / count;
    const double xy = sumXY / count - sumX * sumY / count / count;
    const double mean = (xx + yy) / 2, apart = std::hypot((xx - yy) / 2, xy);
    const double longest = mean + apart, shortest = std::max(mean - apart, 1e-9);
    // The long axis, in degrees from the horizontal, clockwise as the stage turns.
    const double axis = 0.5 * std::atan2(2 * xy, xx - yy) * 180 / std::acos(-1.0);
    const double fromUpright = std::remainder(axis - 90, 180);
    if (longest < 3 * shortest || std::abs(fromUpright) < 20 || std::abs(fromUpright) > 70) return {};
    return {fromUpright, longest >= 7 * shortest};
}

}  // namespace

Picture dialNumber(int dial) {
    return Picture()
        .outlined(circle({}, 23), rgb(0x23345C), 2.5)
        .stroke(circle({}, 20), paper.light, 1.5)
        .text(std::to_string(dial + 1), around({0, -1}, 36, 46), {.size = 32, .color = white, .face = Face::Sans});
}

Code respelled(Code code, const std::vector<int>& symbols) {
    for (int dial = 0; dial < code.size(); ++dial) {
        Symbols& set = code.dials[dial];
        const auto count = std::ssize(set);
        std::ranges::rotate(set, set.begin() + (symbols.at(dial) - code.answer[dial] + count) % count);
    }
    return code;
}

Picture motifBadge(const Picture& motif) {
    if (motif.empty()) return {};
    // A long emblem that lay aslant across the ring read, seen small, as a bar crossing it out. A bar, such as a key or
    // a quill, stands upright; any other long thing that leans, such as a bird or a wrench, is drawn small enough that
    // its ends stay clear of the ring, and keeps its lean.
    const Lean lean = leanOf(motif);
    const Picture emblem = lean.bar ? Picture().add(motif, Pose{.rotation = -lean.degrees}) : motif;
    return Picture()
        .solid(star({}, 45, 50, 16), brass, 2.5)
        .outlined(circle({}, 39), radial({-8, -10}, 52, paper.lighter(0.6).light, paper.base), 2)
        .fit(emblem, around({}, lean.degrees != 0 && !lean.bar ? 48 : 60));
}

Picture veiledBadge(const Picture& motif) {
    return veiled(motifBadge(motif));
}

Picture veiled(const Picture& badge) {
    return Picture()
        .add(badge)
        .fill(circle({}, 40), ink.faded(0.4))
        .ball(badgeAskAt, 22, ebony, 2)
        .text("?", around(badgeAskAt + Point{0, 1}, 40, 40), {.size = 36, .color = paper.light, .face = Face::Sans});
}

ClipArt clueBadge(const Picture& motif) {
    ClipArt badge = flipbook({veiledBadge(motif), motifBadge(motif)});
    if (motif.empty()) return badge;
    // In the blue of "this first", which no no wears: the answer says "not yet", never "wrong".
    const Color blue = rgb(0x4FB6EC);
    const Picture ring = Picture().stroke(circle({}, 50), blue, 7).stroke(circle({}, 50), paper.light.faded(0.8), 2.5);
    const Picture ask = Picture()
                            .fill(circle({}, 22), blue)
                            .stroke(circle({}, 22), paper.light, 3)
                            .text("?", around({0, 1}, 40, 40),
                                  {.size = 38, .color = paper.light, .face = Face::Sans, .outline = ink.faded(0.5)});
    badge.put(ring, badgeRingName).hidden().untouchable();
    badge.put(ask, badgeAskName).at(badgeAskAt).on(1).hidden().untouchable();
    return badge;
}

Picture clueRow(const Code& code) {
    return inRows(
        code,
        [&](int dial) {
            return Picture().add(code.symbol(dial)).stroke(line({-44, 62}, {44, 62}), ink.faded(0.3), 3);
        },
        bronze.base);
}

Picture clueSlip(const Code& code) {
    const Picture row = clueRow(code);
    const Path slip = ragged(row.bounds().inset(-24, -14), 3);
    return Picture().dropShadow(slip, 7).add(sheet(slip, paper)).add(row);
}

Picture clueCards(const Code& code) {
    return inRows(code, [&](int dial) { return card(code.symbol(dial)); });
}

// Printed flat on a card, with no bevel or shadow of their own: something to read, not keys to press.
Picture clueTiles(const Code& code, const Material& rim) {
    const Picture row = inRows(code, [&](int dial) {
        const Path cell = box(around({}, 116), 6);
        return Picture().fill(cell, paper.light).stroke(cell, rim.dark, 3).add(code.symbol(dial), Point{}, 0.86);
    });
    const Path card = box(row.bounds().inset(-22, -16), 10);
    return Picture().dropShadow(card, 6).add(sheet(card, paper)).stroke(card, rim.base, 4).add(row);
}

Picture clueShuffled(const Code& code) {
    const std::vector<int> order = shuffled(code.size());
    const int columns = code.size() > longestRow ? (code.size() + 1) / 2 : code.size();
    Picture picture;
    for (int place = 0; place < code.size(); ++place) {
        const int row = place / columns;
        const bool low = place % 2 == 1;
        const Point at{place % columns * pitch, row * 180.0 + (low ? 26 : 0)};
        // Upright, since a tilt would change what an arrow or a clock says.
        picture.add(card(code.symbol(order[place])), at).add(dialNumber(order[place]), at + Point{0, -76}, 1.2);
    }
    return picture.add(motifBadge(code.motif), Point{-108, picture.bounds().centre().y}, 0.84);
}

Picture clueTrail(const Code& code) {
    const auto stop = [](int dial) { return Point{dial * 100.0, dial % 2 == 0 ? -72.0 : 72.0}; };
    Picture picture;
    for (int dial = 0; dial < code.size(); ++dial) picture.add(trail(stop(dial - 1), stop(dial)));
    picture.ball(stop(-1), 14, ruby).add(motifBadge(code.motif), stop(-1));
    for (int dial = 0; dial < code.size(); ++dial) picture.add(disc(code.symbol(dial)), stop(dial));
    return picture;
}

Picture clueStrings(const Code& code) {
    const double end = (code.size() - 1) * pitch;
    const Path tag = svg("M-57-52L-24-82H24L57-52V58H-57z");
    Picture picture;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{dial * pitch, dial % 2 == 0 ? 122.0 : 150.0};
        picture.add(onGround(tag, code.symbol(dial), 0.92), at)
            .ball(at + Point{0, -66}, 8, brass)
            .add(tube(line({at.x, 0}, at + Point{0, -66}), 4, pine));
    }
    return picture.add(tube(line({-56, 0}, {end + 44, 0}), 11, oak))
        .add(arrowhead(), Point{end + 48, 0}, 1.3, 90)
        .add(motifBadge(code.motif), Point{-62, 4}, 0.8);
}

Picture clueRing(const Code& code) {
    // Flattened to suit a cavity: out along the top and back along the bottom, with a gap before the start.
    const int outward = (code.size() + 1) / 2;
    const double width = std::max(250.0, (outward - 1) * 176.0);
    const auto stop = [&](int dial) {
        const int column = dial < outward ? dial : 2 * outward - 1 - dial;
        return Point{width * (column / std::max(1.0, outward - 1.0) - 0.5), dial < outward ? -84.0 : 84.0};
    };
    Picture picture;
    for (int dial = 1; dial < code.size(); ++dial) picture.add(trail(stop(dial - 1), stop(dial)));
    for (int dial = 0; dial < code.size(); ++dial) picture.add(disc(code.symbol(dial)), stop(dial));
    return picture.stroke(circle(stop(0), 62), ruby.base, 7)
        .add(Picture().solid(svg("M-58-13H-30V-28L2 0L-30 28V13H-58z"), ruby, 3), stop(0) + Point{-68, 0})
        .add(motifBadge(code.motif), Point{outward % 2 == 0 ? 0 : -88.0, 0}, 0.9);
}

Picture clueStairs(const Code& code, const Material& steps) {
    constexpr double rise = 24;
    Picture picture;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Rect step{dial * pitch, -rise * (dial + 1), pitch, rise * (dial + 1) + 10};
        picture.plate(step, steps, 2, 3)
            .add(arrowhead(), step.at(0.5, 0) + Point{0, 17}, 0.8, 90)
            .add(onGround(box(around({}, 112), 10), code.symbol(dial), 0.92), step.at(0.5, 0) + Point{0, -57});
    }
    return picture.add(motifBadge(code.motif), Point{pitch / 2, -rise - 156}, 0.78);
}

Picture clueCounted(const Code& code, std::string_view iconName, const Material& material, int lowest) {
    const Picture thing = icon(iconName, material);
    return inRows(code, [&](int dial) {
        const int count = code.answer[dial] - 1 + lowest;
        Picture things;
        for (const Point at : pipPlaces(count, around({}, count > 5 ? 108 : 90, count > 5 ? 132 : 112)))
            things.add(thing, at, pipRows(count) > 3 ? 0.3 : count > 5 ? 0.34 : 0.42);
        if (count == 0) things.add(digits(1).front(), Point{}, 0.6);
        return onGround(box(around({}, 118, 142), 12), things, 1);
    });
}

// Written like clueRow, with a bare rule where another view fills in the line: no empty place that asks for a piece.
Picture onCard(const Picture& clue) {
    const Rect card = around({}, 250, 130);
    return Picture().dropShadow(box(card, 8), 4).plate(card, paper, 8, 2).fit(clue, card.inset(14));
}

Picture cluePart(const Code& code, const std::vector<int>& dials, bool asked) {
    // A row that wraps is numbered already. Otherwise each place carries its number under its rule, so that a lone
    // symbol over a row of blanks can't be taken for the first.
    const bool numbered = code.size() <= longestRow;
    return inRows(code, [&](int dial) {
        const bool given = std::ranges::find(dials, dial) != dials.end();
        Picture rule = Picture().stroke(line({-44, 62}, {44, 62}), ink.faded(0.45), 4);
        // The number of a place that is given is ringed and dark, so that the symbol is read as that place's.
        if (numbered && given) rule.stroke(circle({0, 90}, 20), ink, 3);
        if (numbered)
            rule.text(std::to_string(dial + 1), around({0, 90}, 40, 40),
                      {.size = 30, .color = given ? ink : ink.faded(0.55), .face = Face::Sans});
        if (given) return Picture().add(code.symbol(dial)).add(rule);
        if (asked) rule.text("?", around({0, 4}, 80, 80), {.size = 64, .color = ink.faded(0.4), .face = Face::Sans});
        return rule;
    });
}

Picture unreadFigure(const Rect& area, Color color) {
    return Picture()
        .glow(area, color.faded(0.5))
        .glow(around(area.at(0.36, 0.36), area.w * 0.72, area.h * 0.6), color.faded(0.55))
        .glow(around(area.at(0.64, 0.64), area.w * 0.72, area.h * 0.6), color.faded(0.55));
}

}  // namespace vantorels::art

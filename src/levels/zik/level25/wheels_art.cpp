#include "levels/zik/level25/wheels_art.h"

#include <array>

#include "art/kit.h"
#include "art/ui.h"
#include "levels/common/art/fittings.h"
#include "levels/zik/level25/wheels.h"

namespace vantorels::levels::zik::level25 {
namespace {

using namespace art;

constexpr Material lapis{rgb(0x7FA8F0), rgb(0x2C4FA6), rgb(0x13245C)};
constexpr Material faience{rgb(0x9CF0DC), rgb(0x2FA89A), rgb(0x125450)};
constexpr Material basalt{rgb(0x6E6A66), rgb(0x45413E), rgb(0x211F1D)};

// The carving on each outer stone by its kind; a stone with none fits nowhere.
constexpr std::array<std::string_view, 8> leftCarvings{"", "egyptian-bird", "anubis", "papyrus", "feather", "", "", ""};
constexpr std::array<std::string_view, 8> rightCarvings{"", "", "horus", "sand-snake", "cat", "egyptian-pyramids",
                                                        "", ""};

std::string_view carving(int wheel, int kind) {
    return wheel == 1 ? leftCarvings.at(kind - 1) : rightCarvings.at(kind - 1);
}

// An outer stone, 100 across: a glazed counter with its carving, or a plain pebble.
Picture outerStone(int wheel, int kind) {
    const std::string_view name = carving(wheel, kind);
    if (name.empty()) {
        // Raised and lit from above, with a vein across it, so that it is not taken for the dark hole that a set
        // stone leaves.
        return Picture()
            .ball({}, 40, marble.darker(0.2), 2)
            .stroke(svg("M-26 10q14-12 26-6t24-12"), basalt.light.faded(0.5), 2.5)
            .glow(around({-12, -15}, 34, 24), white.faded(0.6));
    }
    const Material& glaze = wheel == 1 ? lapis : faience;
    return Picture()
        .ball({}, 46, gold.darker(0.3), 2)
        .outlined(circle({}, 39), roundLit(glaze, around({}, 90)), 1.5)
        .icon(name, around({}, 58), gold.lighter(0.2));
}

// The socket that an outer stone leaves when it has been set.
Picture emptySocket() {
    return Picture().ball({}, 42, basalt.darker(0.4), 2).fill(circle({3, 3}, 30), ebony.darker(0.6).base);
}

// A middle stone waits carved with the outline of the outer stone that fits it; once set, it shows that stone in gold.
Picture middleStone(int kind, bool set) {
    const WheelRules::Pair& pair = WheelRules::pairOf(kind);
    const int wheel = pair.place == WheelRules::left.place ? 1 : 3;
    const std::string_view name = carving(wheel, pair.kind);
    if (set) {
        return Picture()
            .glow(around({}, 130), rgb(0xFFE08A, 0.55))
            .ball({}, 46, gold, 2)
            .outlined(circle({}, 38), roundLit(wheel == 1 ? lapis : faience, around({}, 90)), 1.5)
            .icon(name, around({}, 58), gold.lighter(0.3));
    }
    return Picture()
        .ball({}, 46, sandstone.darker(0.2), 2)
        .fill(circle({}, 38), ebony.darker(0.3).base)
        .add(chalkedIcon(name), {}, 0.56);
}

std::vector<Picture> faces(int wheel) {
    std::vector<Picture> frames;
    if (wheel == WheelRules::middle) {
        for (int kind = 1; kind <= WheelRules::wheelSize; ++kind) frames.push_back(middleStone(kind, false));
        for (int kind = 1; kind <= WheelRules::wheelSize; ++kind) frames.push_back(middleStone(kind, true));
    } else {
        for (int kind = 1; kind <= WheelRules::wheelSize; ++kind) frames.push_back(outerStone(wheel, kind));
        frames.push_back(emptySocket());
    }
    return frames;
}

// Place 1 of each wheel is at the top, and they run clockwise, so that place 3 faces right and place 7 left.
Point placeOn(Point centre, double radius, int index) {
    return centre + polar(radius, 45.0 * index);
}

Picture turnButton(const Material& track, const Material& trim) {
    Picture button;
    button.ball({}, 24, trim, 2).ball({}, 19, track);
    // Three quarters of a turn from the top round by the right, with its head at the left pointing up: clockwise, as
    // the wheel turns.
    constexpr double arc = 9;
    button.stroke(svg("M0-9A9 9 0 1 1-9 0"), ink, 3.2);
    return button.fill(polygon({{-arc - 6, 3}, {-arc + 6, 3}, {-arc, -7}}), ink);
}

}  // namespace

Prop mosaicSlab() {
    Picture slab;
    const Rect round = around({}, 470, 300);
    slab.dropShadow(ellipse(round), 6).solid(ellipse(round), sandstone.darker(0.1), 2.5);
    slab.stroke(ellipse(round.inset(10)), lapis.base.faded(0.7), 6).stroke(ellipse(round.inset(18)), gold.dark, 1.5);
    // What the mosaic gives lies at its heart, on the middle wheel's hub, clear of the buttons below.
    return {.body = slab, .face = around({}, 430, 260), .cavity = around({0, -21}, 64, 56), .trim = gold};
}

Fitting wheelBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<WheelExchange>();
        const double width = mount.area.w;
        const double radius = width * 0.118;
        const double size = radius * 0.72;
        const double pitch = 2 * radius + size * 1.25;
        const Point middle = mount.area.centre() - Point{0, mount.area.h * 0.08};
        const std::array<Point, WheelRules::wheels> centres{middle - Point{pitch, 0}, middle, middle + Point{pitch, 0}};
        const std::array<Material, WheelRules::wheels> tracks{lapis, gold, faience};

        Picture board;
        for (int wheel = 1; wheel <= WheelRules::wheels; ++wheel) {
            const Point centre = centres[wheel - 1];
            board.ball(centre, radius + size * 0.62, tracks[wheel - 1].darker(0.35), 2)
                .ball(centre, radius - size * 0.62, sandstone.darker(0.15), 1.5)
                .icon(wheel == WheelRules::middle ? "sun" : "lotus", around(centre, radius * 0.9),
                      sandstone.darker(0.35));
        }
        // The two meeting points, ringed in gold with an arrow into the middle wheel: a tap there sets a stone.
        Picture meeting;
        for (const auto& [from, towards] : {std::pair{0, 1}, std::pair{2, 1}}) {
            const Point at = centres[from] + Point{from == 0 ? radius : -radius, 0};
            const Point into = centres[towards] + Point{from == 0 ? -radius : radius, 0};
            meeting.stroke(circle(at, size * 0.62), gold.light, 4).stroke(circle(at, size * 0.62 + 3), ink, 1.2);
            const Point tip = (at + into) * 0.5;
            const double dir = from == 0 ? 1 : -1;
            meeting.fill(polygon({tip + Point{dir * 8, 0}, tip + Point{-dir * 6, -8}, tip + Point{-dir * 6, 8}}),
                         gold.light);
        }
        mount.clip.put(board).untouchable();
        mount.clip.put(meeting).untouchable().until(mount.rest);

        for (int wheel = 1; wheel <= WheelRules::wheels; ++wheel) {
            const ClipArt stone = flipbook(faces(wheel));
            const std::vector<int>& places = WheelRules::wheel(wheel);
            for (int index = 0; index < WheelRules::wheelSize; ++index) {
                const int place = places[index];
                mount.clip.put(stone, puzzle.tileName(place))
                    .at(placeOn(centres[wheel - 1], radius, index), size / 100)
                    .startsOn(puzzle.start()[place - 1]);
            }
            mount.clip.put(turnButton(tracks[wheel - 1], mount.trim), WheelExchange::buttonName(wheel))
                .at(centres[wheel - 1] + Point{0, radius + size * 0.62 + 30}, size / 60);
        }

        // Over each meeting point, a hand that shows while its stones fit.
        for (const WheelRules::Junction junction : {WheelRules::left, WheelRules::right}) {
            const bool left = junction.place == WheelRules::left.place;
            const Point at = centres[left ? 0 : 2] + Point{left ? radius : -radius, 0};
            mount.clip.put(ui::pointingHand(size / 55), WheelExchange::handName(junction.place))
                .at(at + Point{size * 0.25, size * 0.45})
                .untouchable()
                .hidden()
                .until(mount.rest);
        }

        // The goal: every middle stone set.
        Picture goal;
        goal.ball({}, 150, gold.darker(0.35), 2).ball({}, 72, sandstone.darker(0.15), 1.5);
        for (int index = 0; index < WheelRules::wheelSize; ++index) {
            const int kind = puzzle.start()[WheelRules::wheel(WheelRules::middle)[index] - 1];
            goal.add(middleStone(kind, true), placeOn({}, 110, index), 0.6);
        }
        mount.goal = goal;
    };
}

}  // namespace vantorels::levels::zik::level25

#include "levels/zik/level05/boards_art.h"

#include "art/kit.h"
#include "levels/common/art/fittings.h"
#include "levels/common/room.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level05/puzzles.h"

namespace vantorels::levels::zik::level05 {
namespace {

using namespace art;

// ---- Pegs

std::vector<Point> holePlaces() {
    std::vector<Point> places;
    for (int row = 0; row < 5; ++row) {
        const int count = row % 2 == 0 ? 5 : 4;
        for (int column = 0; column < count; ++column)
            places.push_back({0.1 + 0.2 * column + (count == 4 ? 0.1 : 0), 0.1 + 0.2 * row});
    }
    return places;
}

Picture peg(Peg kind) {
    if (kind == Hole) return Picture().recess(around({}, 70), ebony, 35).stroke(circle({}, 35), sandstone.dark, 3);
    const Material metal = kind == Brass ? brass : steel;
    return Picture().ball({}, 40, metal, 2).icon(kind == Brass ? "star-medal" : "shield", around({}, 42), ink);
}

// A small board with one peg left where a goal wants it.
Picture goalBoard(int hole, Peg kind) {
    const Rect face = around({}, 220);
    Picture board;
    board.plate(face.inset(-12), oak, 10);
    const std::vector<Point> places = holePlaces();
    for (int index = 0; index < std::ssize(places); ++index) {
        const Point at = face.at(places[index].x, places[index].y);
        board.add(peg(index + 1 == hole ? kind : Hole), at, index + 1 == hole ? 0.75 : 0.45);
    }
    return board;
}

// ---- Tokens on sand

// Bare cells are sunk into the sand as floor; a token stands on a raised block that casts its shadow.
Picture token(int frame) {
    const Rect cell = around({}, 96);
    if (frame == 1) return Picture().recess(cell.inset(4), sandstone.darker(0.05), 8, 1);
    static constexpr std::array names{"tank", "field-gun", "radar-dish"};
    static constexpr std::array paints{jade, ruby, sapphire};
    const Rect block = around({0, -5}, 92);
    return Picture()
        .dropShadow(box(cell.inset(2), 8), 8)
        .plate(block, sandstone.lighter(0.25), 8, 2)
        .ball(block.centre(), 40, paints.at(frame - 2), 2)
        .icon(names.at(frame - 2), around(block.centre(), 54), paper);
}

Picture arrowButton(int way) {
    return Picture()
        .ball({}, 34, lemon, 2)
        .add(Picture().solid(svg("M0-22L18 6H7V20H-7V6H-18Z"), iron, 1), {}, 1, 90.0 * (way - 1))
        .hitArea(box(around({}, 80)));
}

// A peg leaps over one of the other kind into the hole behind it, which is how most of the board's jumps go.
Picture jumpRule(Peg jumping, Peg jumped) {
    const Path leap = svg("M-70-34C-60-92 60-92 70-34");
    return Picture()
        .add(peg(jumping), {-80, 0}, 0.5)
        .add(peg(jumped), {0, 0}, 0.5)
        .add(peg(Hole), {80, 0}, 0.5)
        .stroke(leap, ink, 9)
        .stroke(leap, paper.base, 5)
        .solid(svg("M70-18L56-44L84-44Z"), paper, 1.5);
}

// The board with its one peg left, and beneath it the two ways a peg jumps.
Picture goalCard() {
    return Picture()
        .add(goalBoard(12, Brass), {0, -60}, 0.85)
        .add(jumpRule(Brass, Steel), {-120, 140})
        .add(jumpRule(Steel, Brass), {120, 140});
}

// A line that may be jumped one way only says which: an arrowhead, pointing the way of the jump, on each stretch of it
// that no other line runs along, so that it speaks for that line alone. A line with none is jumped either way.
Picture oneWayMarks(const Rect& area, double pegSize) {
    const std::vector<Point> places = holePlaces();
    const auto centre = [&](int hole) { return area.at(places.at(hole - 1).x, places.at(hole - 1).y); };
    const std::vector<JumpRules::Jump>& jumps = JumpRules::jumps();
    const auto runsAlong = [](const JumpRules::Jump& jump, int one, int other) {
        const auto is = [&](int a, int b) { return (one == a && other == b) || (one == b && other == a); };
        return is(jump.from, jump.over) || is(jump.over, jump.to);
    };
    Picture marks;
    // Slender, so that the way it points reads at once, and short enough to lie in the gap between two rims.
    const double length = pegSize * 0.36;
    const double width = pegSize * 0.13;
    for (const JumpRules::Jump& jump : jumps) {
        if (std::ranges::any_of(jumps, [&](const auto& back) { return back.from == jump.to && back.to == jump.from; }))
            continue;
        for (const auto& [one, other] : {std::pair{jump.from, jump.over}, std::pair{jump.over, jump.to}}) {
            const bool shared = std::ranges::any_of(jumps, [&](const JumpRules::Jump& line) {
                const bool same =
                    (line.from == jump.from && line.to == jump.to) || (line.from == jump.to && line.to == jump.from);
                return !same && runsAlong(line, one, other);
            });
            if (shared) continue;
            const Point a = centre(one);
            const Point b = centre(other);
            const Point along = (b - a) * (1 / distance(a, b));
            const Point across{-along.y, along.x};
            const Point tip = (a + b) * 0.5 + along * (length / 2);
            const Point back = tip - along * length;
            const Path head = polygon({tip, back + across * width, back - across * width});
            marks.stroke(head, ink, 3).fill(head, lemon.light);
        }
    }
    return marks;
}

}  // namespace

Fitting pegBoard() {
    return [](Mount& mount) {
        constexpr double pegSize = 42;
        tileBoard(
            {.faces = {peg(Hole), peg(Brass), peg(Steel)}, .places = holePlaces(), .size = pegSize, .ground = oak})
            .draw()(mount);
        mount.clip.put(oneWayMarks(mount.area, pegSize)).untouchable();
        // A lone steel peg in the top row's middle wins too, but the card shows the brass goal alone: two cards side
        // by side read as two goals to reach together.
        mount.goal = goalCard();
        mount.hint = goalBoard(12, Brass);
    };
}

Fitting sandTable() {
    return [](Mount& mount) {
        const Rect& area = mount.area;
        // Square cells edge to edge, so that the floor reads as one floor and a missing cell as a wall.
        const double step = std::min(0.118 * area.w, 0.25 * area.h);
        std::vector<Point> places;
        for (int cell = 1; cell <= SlideRules::cells; ++cell) {
            const auto [row, column] = SlideRules::placeOf(cell);
            places.push_back({0.065 + 0.118 * column, 0.5 + (row - 1.5) * step / area.h});
        }
        std::vector<Picture> faces;
        for (int frame = 1; frame <= 4; ++frame) faces.push_back(token(frame));
        tileBoard({.faces = faces, .places = places, .size = step, .ground = sandstone.darker()}).draw()(mount);
        // A token is chosen before an arrow sends it: after a hesitation, a hand shows on each.
        const Layout start = SlideRules::start();
        for (int cell = 1; cell <= SlideRules::cells; ++cell) {
            if (start[cell - 1] == 1) continue;
            ClipArt cue;
            cue.put(tapCue(), std::string(tapCueName)).at({18, 18}).hidden().untouchable();
            mount.clip.put(cue, SlideBoard::cueName(start[cell - 1]))
                .at(area.at(places[cell - 1].x, places[cell - 1].y))
                .untouchable();
        }
        // The arrows keep clear of the last column of cells on one side and of the frame on the other.
        const Point pad = area.at(0.862, 0.5);
        for (const auto way : {SlideRules::Up, SlideRules::Right, SlideRules::Down, SlideRules::Left}) {
            static constexpr std::array<Point, 4> offsets{{{0, -40}, {27, 0}, {0, 40}, {-27, 0}}};
            mount.clip.put(arrowButton(way), SlideBoard::wayName(way)).at(pad + offsets[way - 1], 0.5);
        }
    };
}

Fitting knobPanel() {
    return [](Mount& mount) {
        const Rect& area = mount.area;
        std::vector<Picture> knobs;
        for (int place = 1; place <= KnobRules::places; ++place) {
            knobs.push_back(
                Picture()
                    .ball({}, 44, iron, 2)
                    .ball({}, 30, steel, 1.5)
                    .add(Picture().roller(box({-5, -40, 10, 34}, 4), lemon, 1.2), {}, 1, KnobRules::bearing(place))
                    .hitArea(box(around({}, 100))));
        }
        const ClipArt lamp = flipbook({Picture().ball({}, 18, iron, 1.5).ball({}, 11, ebony, 1),
                                       Picture().glow(around({}, 80), lamplight).ball({}, 18, lemon, 1.5)});
        // Each knob sits in a ring of four dots, one for each place, so that no dot reads as a neighbour's.
        const auto knobAt = [&area](int index) { return area.at(0.17 + 0.33 * index, 0.58); };
        const auto dotAt = [&knobAt](int index, int place) {
            return knobAt(index) + polar(37, KnobRules::bearing(place));
        };
        Picture face;
        for (int index = 0; index < 3; ++index) {
            face.recess(around(knobAt(index), 88), ebony, 44);
            for (int place = 1; place <= KnobRules::places; ++place)
                face.fill(circle(dotAt(index, place), 4.5), stone.base);
        }
        mount.clip.put(face).until(mount.rest + 1);
        for (int index = 0; index < 3; ++index) {
            const std::string number = std::to_string(index + 1);
            // The clue: once turned to its answer, the knob's pointer rests on its lit dot.
            mount.clip.put(Picture().glow(around({}, 30), lamplight).fill(circle({}, 6.5), lemon.base), "a" + number)
                .at(dotAt(index, KnobRules::answer.at(index)))
                .until(mount.rest + 1)
                .untouchable();
            mount.clip.put(flipbook(knobs), "n" + number).at(knobAt(index), 0.6);
            mount.clip.put(lamp, "l" + number).at(area.at(0.17 + 0.33 * index, 0.18));
        }
        Picture goal;
        for (int index = 0; index < 3; ++index)
            goal.add(knobs.at(KnobRules::answer.at(index) - 1), {110.0 * index - 110, 0}, 0.8);
        mount.hint = goal;
    };
}

Fitting wirePit() {
    return [](Mount& mount) {
        const Rect& area = mount.area;
        const double unit = std::min(area.w / 440, area.h / 300);
        const auto at = [&](double x, double y) { return area.centre() + Point{x * unit, y * unit}; };
        const Rect crate = around(at(0, 0), 110 * unit, 84 * unit);
        Picture ground;
        ground.recess(area, sandstone.darker(), 12).plate(crate.inset(-8 * unit), driftwood, 6).recess(crate, ebony, 4);
        mount.clip.put(ground);
        mount.clip.put(Picture().hitArea(box(crate)), "hit");
        // The wire is laid like the arms of a windmill, so that each shell has a clear run into the crate.
        const std::array<std::pair<const char*, Rect>, 4> wires{{
            {"uhit", Rect{at(20, -97).x, at(0, -97).y, 90 * unit, 14 * unit}},
            {"dhit", Rect{at(-110, 83).x, at(0, 83).y, 90 * unit, 14 * unit}},
            {"lhit", Rect{at(-127, 0).x, at(0, 20).y, 14 * unit, 52 * unit}},
            {"rhit", Rect{at(113, 0).x, at(0, -72).y, 14 * unit, 52 * unit}},
        }};
        for (const auto& [name, bar] : wires) mount.clip.put(barbedWire(bar, unit).hitArea(box(bar)), name);
        const std::array<Point, 6> homes{at(-150, -130), at(150, 130), at(-70, -130),
                                         at(70, 130),    at(215, 100), at(-215, -100)};
        const Picture shell = Picture().icon("artillery-shell", around({}, 56), brass).hitArea(box(around({}, 56)));
        for (int number = 1; number <= ShellBoard::shells; ++number) {
            const std::string digit = std::to_string(number);
            mount.clip.put(shell, "d" + digit).at(homes.at(number - 1), unit);
            mount.clip.put(shell, "h" + digit)
                .at(crate.at(0.2 + 0.3 * ((number - 1) % 3), number <= 3 ? 0.3 : 0.72), 0.55 * unit);
        }
        mount.hint = Picture().add(shell).add(Picture().solid(svg("M-8-12L12 0L-8 12z"), ruby, 1), {60, 0});
    };
}

Picture barbedWire(const Rect& bar, double unit) {
    const bool across = bar.w > bar.h;
    Picture fence = Picture().roller(box(bar, 4), steel, 1.2);
    for (int knot = 0; knot < 5; ++knot) {
        const Point on = bar.at(across ? (knot + 0.5) / 5 : 0.5, across ? 0.5 : (knot + 0.5) / 5);
        fence.add(Picture().stroke(svg("M-9-9L9 9M9-9L-9 9"), ink, 4).stroke(svg("M-8-8L8 8M8-8L-8 8"), steel.light, 2),
                  on, unit);
    }
    return fence;
}

}  // namespace vantorels::levels::zik::level05

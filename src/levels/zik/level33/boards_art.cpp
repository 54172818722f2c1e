#include "levels/zik/level33/boards_art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/zik/level33/puzzles.h"
#include "levels/zik/level33/room.h"

namespace vantorels::levels::zik::level33 {
namespace {

using namespace art;

constexpr Rect wideFace = around({}, 440, 292);

// A wall case whose whole front swings aside on its hinges, with the board on it, and leaves the hollow behind in
// sight.
Prop wideCase(const Material& frame, const Picture& front) {
    const Rect outer = wideFace.inset(-20);
    Picture body;
    body.dropShadow(box(outer), 8).add(moulding(outer, 20, frame)).add(cornerCaps(outer, 30, brass));
    return {.body = body,
            .contents = compartment(wideFace, frame),
            .leaves = {swingingAside(front, Side::Left, wideFace.x - outer.x)},
            .front = hinges(wideFace, Side::Left, brass),
            .face = wideFace,
            .cavity = wideFace.inset(80, 60)};
}

// ---- The ore sorter

constexpr Point beltCentre{-78, 0};
constexpr double beltRadius = 112;

std::vector<Point> sorterPlaces() {
    std::vector<Point> places;
    for (int position = 1; position <= 11; ++position)
        places.push_back(beltCentre + polar(beltRadius, 90 + (position - 4) * 360.0 / 11));
    places.insert(places.end(), {{-55, -38}, {-43, 28}, {82, 92}, {147, 38}, {147, -38}, {82, -92}});
    return places;
}

Picture belts(const std::vector<Point>& places, const std::vector<int>& loop) {
    std::vector<Point> corners;
    for (const int position : loop) corners.push_back(places[position - 1]);
    const Path round = circle(beltCentre, beltRadius);
    const Path inner = polygon(corners);
    Picture picture;
    picture.stroke(round, ink, 50).stroke(round, amber.base, 47).stroke(round, amber.darker(0.65).dark, 40);
    return picture.stroke(inner, ink, 31).stroke(inner, jade.base, 28).stroke(inner, jade.darker(0.5).dark, 20);
}

Picture beltButton(const Material& colour, bool clockwise) {
    return Picture()
        .ball({}, 24, brass, 2)
        .ball({}, 20, colour)
        .icon(clockwise ? "clockwise-rotation" : "anticlockwise-rotation", around({}, 28), ink);
}

void drawSorter(Mount& mount) {
    const auto& puzzle = mount.puzzle<OreSorter>();
    const std::vector<Point> places = sorterPlaces();
    const Symbols stones{Picture().add(hewn(blob(around({}, 84, 78), 3), stone)),
                         gem(ruby, Outline::Hexagon),
                         gem(lemon, Outline::Star),
                         gem(sapphire, Outline::Drop),
                         gem(amethyst, Outline::Triangle),
                         Picture().glow(around({}, 170), lamplight).add(hewn(blob(around({}, 90, 84), 5), gold))};
    mount.goal = belts(places, puzzle.rules().rings[1]);
    mount.clip.put(mount.goal);

    const std::vector<Point> marks{{126, 121}, {195, 58}, {195, -58}, {126, -121}};
    for (int mark = 0; mark < OreSorter::marks; ++mark) {
        const int index = OreSorter::firstMarked + mark - 1;
        const Picture& wanted = stones[puzzle.goal()[index] - 1];
        const auto plate = [&](const Material& ground) { return Picture().ball({}, 19, ground).add(wanted, {}, 0.25); };
        mount.clip.put(Picture()
                           .add(tube(line(places[index], marks[mark]), 5, brass))
                           .ball(places[index], 25, brass)
                           .outlined(circle(places[index], 21), ebony.base, 1));
        mount.clip.put(flipbook({plate(paper), plate(emerald.lighter())}), "s" + std::to_string(mark + 1))
            .at(marks[mark]);
    }

    const ClipArt piece = flipbook(stones);
    for (std::size_t index = 0; index < places.size(); ++index) {
        mount.clip.put(piece, puzzle.tileName(static_cast<int>(index) + 1))
            .at(places[index], 0.4)
            .startsOn(puzzle.start()[index]);
        mount.goal.add(stones[puzzle.goal()[index] - 1], places[index], puzzle.goal()[index] == 1 ? 0.4 : 0.56);
    }
    mount.clip.put(beltButton(amber, true), puzzle.buttonName(1)).at(Point{-124, -27});
    mount.clip.put(beltButton(jade, true), puzzle.buttonName(2)).at(Point{88, -27});
    mount.clip.put(beltButton(amber, false), puzzle.buttonName(3)).at(Point{-124, 27});
    mount.clip.put(beltButton(jade, false), puzzle.buttonName(4)).at(Point{88, 27});

    const auto confirm = [](const Material& cap) {
        return Picture().ball({}, 26, brass, 2).ball({}, 21, cap).add(ui::sign(ui::Sign::Tick, cap.light), {}, 0.26);
    };
    mount.clip.put(flipbook({confirm(iron), Picture().glow(around({}, 110), emerald.light).add(confirm(emerald))}), "s")
        .at(Point{188, 114});
    mount.acted = mount.rest + 16;
    mount.hint = mount.goal;
}

// ---- The shunting yard

constexpr double pieceSize = 54;

std::vector<Point> yardPlaces() {
    std::vector<Point> places{{-180, -92}, {0, -92}, {180, -92}};
    for (double x = -180; x <= 180; x += 60) places.push_back({x, -12});
    places.insert(places.end(), {{-180, 68}, {180, 68}});
    return places;
}

Picture yardPlan() {
    Picture plan = texture({Pattern::Sand, sandstone}, wideFace);
    const std::vector<Point> places = yardPlaces();
    for (const auto& [from, to] : {std::pair{4, 10}, {1, 11}, {3, 12}, {2, 7}}) {
        const Point start = places[from - 1];
        const double length = distance(start, places[to - 1]);
        const Point along = (places[to - 1] - start) * (1 / length);
        const Point across{along.y, -along.x};
        Path sleepers;
        for (double way = 0; way <= length; way += 10)
            sleepers.append(line(start + along * way + across * 14, start + along * way - across * 14));
        plan.stroke(sleepers, walnut.base, 4);
        for (const double side : {-8.0, 8.0})
            plan.add(tube(line(start + across * side, places[to - 1] + across * side), 3, silver));
    }
    for (const Point place : places) plan.outlined(circle(place, 20), sandstone.dark).ball(place, 15, iron, 1);
    for (const Point at : {Point{-92, -88}, Point{96, -96}}) plan.icon("cactus", around(at, 46), emerald.darker(0.2));
    return plan;
}

// A tap on a piece, and then one on an empty place.
Picture howToShunt(const Picture& piece) {
    const Picture finger = icon("click", ink);
    Picture legend;
    legend.plate(around({}, 220, 66), paper, 8).add(piece, {-72, -4}, 0.42).add(finger, {-46, 12}, 0.3);
    legend.add(arrows()[1], {}, 0.32).outlined(circle({58, -4}, 20), sandstone.dark).ball({58, -4}, 15, iron, 1);
    return legend.add(finger, {84, 12}, 0.3);
}

// How a piece moves, for the goal card: along the track to the empty place beside it, and never past it to one
// further on, which is crossed out in red.
Picture shuntingRule(const Picture& piece) {
    const auto track = [](double from, double to) {
        Picture rails;
        for (const double side : {-9.0, 9.0}) rails.add(tube(line({from, 24 + side}, {to, 24 + side}), 4, silver));
        return rails;
    };
    const auto empty = [](double x) {
        return Picture().outlined(circle({x, 24}, 26), sandstone.dark).ball({x, 24}, 20, iron, 1);
    };
    const auto step = [](double from, double to) {
        const double rise = (to - from) * 0.45;
        return Picture()
            .stroke(svg("M" + std::to_string(from) + " -14Q" + std::to_string((from + to) / 2) + " " +
                        std::to_string(-14 - rise) + " " + std::to_string(to - 6) + " -18"),
                    ink, 6)
            .fill(polygon({{to + 4, -12}, {to - 20, -14}, {to - 4, -34}}), ink);
    };
    Picture rule;
    rule.plate(around({0, 6}, 460, 150), paper, 12, 1.5);
    rule.add(track(-196, -86)).add(piece, {-186, 24}, 0.56).add(empty(-96));
    rule.add(step(-186, -96)).add(tickMark(emerald.dark), {-40, 10}, 2.6);
    rule.add(track(14, 204)).add(piece, {24, 24}, 0.56).add(empty(114)).add(empty(194));
    rule.add(step(24, 194)).stroke(svg("M170-62L218-14M218-62L170-14"), ruby.base, 9);
    return rule;
}

void drawShunting(Mount& mount) {
    const auto& puzzle = mount.puzzle<Shunting>();
    const std::vector<Point> places = yardPlaces();
    const Symbols pieces{mount.items[wagon1], mount.items[engine1], {}};
    ClipArt piece = flipbook(pieces);
    piece.put(Picture().hitArea(box(around({}, 108))));
    mount.clip.put(howToShunt(pieces[0])).at(Point{0, 92});
    mount.goal = yardPlan();
    for (std::size_t index = 0; index < places.size(); ++index) {
        mount.clip.put(piece, puzzle.tileName(static_cast<int>(index) + 1))
            .at(places[index], pieceSize / 100)
            .startsOn(puzzle.start()[index]);
        mount.goal.add(pieces[puzzle.goal()[index] - 1], places[index], 0.74);
    }
    // The card holds the rule of a move under the goal, as the board itself shows only what is tapped.
    mount.goal.add(shuntingRule(pieces[0]), {0, wideFace.bottom() + 88});
}

// ---- The compasses

Picture compass(int point) {
    Picture face;
    face.ball({}, 50, brass, 2).outlined(circle({}, 44), roundLit(paper, around({}, 88)), 1);
    for (int tick = 0; tick < 16; ++tick)
        face.stroke(line(polar(tick % 2 == 0 ? 36 : 39, tick * 22.5), polar(43, tick * 22.5)), ink, 1.3);
    face.fill(star({}, 7, 23, 4), paper.dark);
    for (int quarter = 0; quarter < 4; ++quarter)
        face.text({"NESW"[quarter]}, around(polar(29, quarter * 90), 16), {.size = 10, .color = ink});
    const Picture needle = Picture().solid(svg("M-5 0L0-40L5 0z"), ruby, 1).solid(svg("M-5 0L0 22L5 0z"), steel, 1);
    return face.add(needle, {}, 1, (point - 1) * 22.5).ball({}, 4, brass, 1);
}

Picture bothCompasses(const Layout& points) {
    return Picture().add(compass(points[0]), {-58, 0}).add(compass(points[1]), {58, 0});
}

void drawCompasses(Mount& mount) {
    const auto& puzzle = mount.puzzle<CoupledDials>();
    const CoupledRules& rules = puzzle.rules();
    Symbols points;
    for (int point = 1; point <= rules.values[0]; ++point) points.push_back(compass(point));
    const ClipArt dial = flipbook(points);
    for (int index = 0; index < 2; ++index) {
        mount.clip.put(dial, puzzle.dialName(index + 1))
            .at(mount.area.cell(index, 2).centre(), 1.32)
            .startsOn(rules.start[index]);
    }
    mount.hint = bothCompasses(rules.goal);
}

}  // namespace

Subject oreSorter() {
    const Picture front = Picture().plate(wideFace, iron.darker(0.35)).add(scratches(wideFace));
    return {wideCase(rust, front), drawSorter};
}

Subject shuntingYard() {
    // Each piece is set down where the puzzle then finds it.
    const std::vector<Point> places = yardPlaces();
    std::vector<Point> sockets;
    for (const int position : {1, 4, 11, 3, 10, 12}) {
        const Point place = places[position - 1];
        sockets.push_back({0.5 + place.x / wideFace.w, 0.5 + place.y / wideFace.h});
    }
    return {wideCase(walnut, yardPlan()), hollows(sockets, 0, pieceSize), drawShunting};
}

Subject compassChest() {
    return {chest(mahogany), drawCompasses};
}

Picture compassClue(const Fixture& chest) {
    const Puzzle& puzzle = *std::get<Solve>(chest.phases.front().task).puzzle;
    return bothCompasses(dynamic_cast<const CoupledDials&>(puzzle).rules().goal);
}

Subject signalBoard(const Code& code) {
    const Rect board = around({}, 440, 290);
    Picture body;
    body.dropShadow(box(board, 12), 8).plate(board, painted(0x8E2A24), 12, 3).add(screws(board.inset(18), brass));
    body.fit(motifBadge(code.motif), around({0, -108}, 54));
    const auto lamps = [code](Mount& mount) {
        for (int index = 0; index < signalLamps; ++index) {
            const std::string number = std::to_string(index + 1);
            const Point at{mount.area.cell(index, signalLamps).centre().x, -14};
            const Point button = at + Point{0, 104};
            const Picture dark = Picture().ball({}, 47, brass, 2).ball({}, 40, glass.darker(0.75));
            const Picture lit = Picture()
                                    .glow(around({}, 150), lamplight)
                                    .ball({}, 47, brass, 2)
                                    .outlined(circle({}, 40), radial({}, 44, white, lamplight))
                                    .add(code.symbol(index), {}, 0.6);
            mount.clip.put(Picture().add(tube(line(at, button), 6, copper)));
            mount.clip.put(flipbook({dark, lit}), "i" + number).at(at).on(mount.rest);
            mount.clip.put(lit).at(at).on(mount.end);
            mount.clip.put(Picture().ball({}, 30, brass, 2).ball({}, 22, marble), "b" + number).at(button);
        }
    };
    return {Prop{.body = body, .face = board.inset(14)}, lamps};
}

}  // namespace vantorels::levels::zik::level33

#include "levels/puzzles/art/step_rule.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/level05/art.h"
#include "levels/qo/level05/bath_puzzles.h"
#include "levels/qo/level05/room.h"

namespace vantorels::levels::qo::level05 {

using namespace art;

namespace {

// The twelve pictures of the ring, and an empty place.
Symbols ringFaces() {
    Symbols faces = counters(
        iconSymbols({"sun", "moon", "star-formation", "wave-crest", "water-drop", "flame", "snowflake-1", "lotus",
                     "bamboo", "fox", "crane", "frog"},
                    {amber, indigo, emerald, tealTile, sapphire, ruby, sapphire, rose, jade, amber, ebony, emerald}),
        brass);
    // An empty place is its hole, so that a chosen one glows as a chosen picture does.
    faces.push_back(Picture().solid(circle({}, 46), indigo.darker(0.6), 1));
    return faces;
}

// Where each of the 26 places lies, from the middle of the face: the ring, then the two sidings.
std::vector<Point> ringPlaces() {
    constexpr Point hub{0, 34};
    constexpr double radius = 80;
    std::vector<Point> places;
    // Clockwise from the top, so that the sidings leave from the places beside them: 2 and 12.
    for (int place = 0; place < 12; ++place) places.push_back(hub + polar(radius, 30.0 * place));
    // Places 13 to 18 run up the right-hand siding, 19 to 24 up the left.
    for (int step = 0; step < 6; ++step) places.push_back({126, 118 - 44.0 * step});
    for (int step = 0; step < 6; ++step) places.push_back({-126, 118 - 44.0 * step});
    places.push_back({84, -98});
    places.push_back({-84, -98});
    return places;
}

// The goal, large enough to read on a card: the two sidings filled, as they stand, and the ring left bare.
Picture sidingsGoal(const RingSidings& puzzle, const Symbols& faces) {
    constexpr double size = 46;
    Picture goal = Picture().recess(around({}, 330, 310), indigo.darker(0.5), 12);
    for (int place = 0; place < 12; ++place) goal.stroke(circle(polar(62, 30.0 * place), 12), brass.base, 3);
    for (int step = 0; step < 6; ++step) {
        const double y = 125 - 50.0 * step;
        goal.add(faces[puzzle.goal()[13 + step - 1] - 1], {130, y}, size / 100);
        goal.add(faces[puzzle.goal()[19 + step - 1] - 1], {-130, y}, size / 100);
    }
    return goal;
}

// How a picture gets into a siding: turn the ring until it stands at a lit mouth, tap it, then tap the siding's
// first place; each further pair of taps walks it one place on.
Picture sidingsHint(const Symbols& faces) {
    const std::vector<Point> places = ringPlaces();
    Picture hint = Picture().recess(around({}, 330, 310), indigo.darker(0.5), 12);
    const Point shift{0, -10};
    const auto at = [&](int place) { return places[place - 1] * 1.15 + shift; };
    const auto arrow = [&hint](Point from, Point to, Color colour) {
        const Point along = (to - from) * (1.0 / distance(from, to));
        const Point across{-along.y, along.x};
        hint.stroke(line(from, to - along * 10), colour, 6)
            .fill(polygon({to, to - along * 16 + across * 9, to - along * 16 - across * 9}), colour);
    };
    hint.stroke(circle(at(1) + Point{0, 80 * 1.15}, 80 * 1.15), brass.base, 6);
    for (const auto& [mouth, first, top, bottom] : {std::tuple{2, 25, 18, 13}, std::tuple{12, 26, 24, 19}})
        hint.stroke(polyline({at(mouth), at(first), at(top), at(bottom)}), brass.base, 5);
    for (int place = 1; place <= 26; ++place)
        hint.solid(circle(at(place), 17), indigo.darker(0.6), 1).stroke(circle(at(place), 17), brass.base, 2);
    for (const int mouth : {2, 12}) hint.glow(around(at(mouth), 56), amber.light.faded(0.8));
    hint.add(faces[0], at(2), 0.4).add(faces[1], at(12), 0.4);
    // The turn, then the steps into a siding and along it.
    hint.icon("clockwise-rotation", around(at(1) + Point{0, 92}, 60), paper);
    arrow(at(2) + Point{12, -14}, at(25) + Point{-8, 14}, white);
    arrow(at(12) + Point{-12, -14}, at(26) + Point{8, 14}, white);
    arrow(at(18) + Point{22, 4}, at(16) + Point{22, 0}, white);
    return hint;
}

// How the pictures move, for the card under the goal: a picture is tapped first (1), then the place beside it along
// a track (2), and it goes there, one step; a place that is not beside it is crossed out. The button in the middle
// turns the whole ring one place on.
Picture sidingsRule(const Symbols& faces) {
    constexpr double hole = 22;
    constexpr double pitch = 56;
    const auto place = [&](Picture& drawn, Point at, int face) {
        drawn.ball(at, hole + 4, brass.darker(0.3)).solid(circle(at, hole), indigo.darker(0.6), 1);
        if (face > 0) drawn.add(faces[face - 1], at, hole * 2.1 / 100);
    };
    const auto track = [&](Picture& drawn, Point from, int count) {
        const Point to = from + Point{pitch * (count - 1), 0};
        drawn.stroke(line(from, to), ink, 9).stroke(line(from, to), brass.base, 4);
    };
    const auto tap = [](Picture& drawn, const char* number, Point at) {
        drawn.add(tapNumber(number, {}), at + Point{2, 2}, 1.5);
    };
    const auto bent = [](Picture& drawn, Point centre, double radius, double from, double to) {
        const Color colour = ink.faded(0.85);
        drawn.stroke(arc(centre, radius, from, to), colour, 6)
            .fill(polygon({centre + polar(radius, to + 8), centre + polar(radius - 12, to - 6),
                           centre + polar(radius + 12, to - 6)}),
                  colour);
    };
    const Picture arrow = Picture().fill(svg("M-10-5H3V-11L12 0L3 11V5H-10Z"), ink.faded(0.75));
    const Picture no = Picture().stroke(svg("M-12-12L12 12M12-12L-12 12"), ruby.base, 6);

    // Beside it along a track: the picture goes to the empty place.
    Picture step;
    const Point top{-194, -44};
    track(step, top, 2);
    place(step, top, 1);
    place(step, top + Point{pitch, 0}, 0);
    tap(step, "1", top);
    tap(step, "2", top + Point{pitch, 0});
    step.add(arrow, top + Point{pitch * 1.75, 0}, 1.4);
    const Point after = top + Point{pitch * 2.5, 0};
    track(step, after, 2);
    place(step, after, 0);
    place(step, after + Point{pitch, 0}, 1);
    // Further along: no.
    const Point bottom{-194, 48};
    track(step, bottom, 3);
    place(step, bottom, 1);
    place(step, bottom + Point{pitch, 0}, 3);
    place(step, bottom + Point{pitch * 2, 0}, 0);
    tap(step, "1", bottom);
    tap(step, "2", bottom + Point{pitch * 2, 0});
    step.add(no, bottom + Point{pitch * 2.8, 0});

    // The button turns the ring.
    Picture turn;
    const Point hub{110, 0};
    turn.stroke(circle(hub, 50), ink, 14).stroke(circle(hub, 50), brass.base, 7);
    for (int index = 0; index < 6; ++index) place(turn, hub + polar(50, 60.0 * index - 90), index % 2 == 0 ? 2 : 0);
    turn.ball(hub, 24, brass, 2).ball(hub, 20, lacquer).icon("clockwise-rotation", around(hub, 26), paper);
    turn.add(ui::pointingHand(0.9), hub + Point{14, 18});
    bent(turn, hub, 84, -80, -20);

    return Picture()
        .plate(around({-15, 0}, 420, 200), paper.darker(0.1), 12, 1.5)
        .add(step)
        .stroke(line({-218, 2}, {34, 2}), ink.faded(0.3), 2)
        .stroke(line({46, -80}, {46, 80}), ink.faded(0.4), 2)
        .add(turn);
}

ClipArt turnButton() {
    return flipbook({Picture()
                         .ball({}, 26, brass, 2)
                         .ball({}, 21, lacquer)
                         .icon("clockwise-rotation", around({}, 28), paper)
                         .hitArea(circle({}, 28))});
}

}  // namespace

Fitting ringBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<RingSidings>();
        const Point centre = mount.area.centre();
        std::vector<Point> places;
        for (const Point place : ringPlaces()) places.push_back(centre + place);
        constexpr double size = 34;

        Picture ground = Picture().recess(mount.area.inset(-4), indigo.darker(0.5), 12);
        ground.stroke(circle(centre + Point{0, 34}, 80), ink, 14)
            .stroke(circle(centre + Point{0, 34}, 80), brass.base, 8);
        const Links& links = puzzle.rules().swaps;
        for (int from = 1; from <= std::ssize(links); ++from) {
            for (const int to : links[from - 1]) {
                if (to < from) continue;
                const Path track = line(places[from - 1], places[to - 1]);
                ground.stroke(track, ink, 12).stroke(track, brass.base, 6).stroke(track, brass.light, 2);
            }
        }
        // The two mouths, where a picture can leave the ring, are lit; the rest of the ring only turns.
        for (const int mouth : {2, 12})
            ground.glow(around(places[mouth - 1], size * 1.9), amber.light.faded(0.85))
                .stroke(circle(places[mouth - 1], size * 0.66), amber.light, 3);
        for (const Point place : places)
            ground.ball(place, size * 0.56, brass.darker(0.3)).solid(circle(place, size * 0.46), indigo.darker(0.6), 1);
        mount.clip.put(ground);

        const Symbols faces = ringFaces();
        ClipArt tile = flipbook(faces);
        tile.put(Picture().hitArea(circle({}, 52)));
        ClipArt tiles;
        for (int position = 1; position <= std::ssize(places); ++position)
            tiles.put(tile, puzzle.tileName(position))
                .at(places[position - 1], size / 100)
                .startsOn(puzzle.start()[position - 1]);
        mount.clip.put(tiles);
        mount.clip.put(turnButton(), RingSidings::button).at(centre + Point{0, 34});

        // Until the sheet with the ring's sign is read, its card shows that sign by its "?".
        mount.badge = motifBadge(icon("cycle", indigo));
        mount.goal = sidingsGoal(puzzle, faces).fit(mount.badge, around({0, 0}, 80));
        const Rect goal = mount.goal.bounds();
        mount.goal.add(sidingsRule(faces), Point{goal.centre().x, goal.bottom() + goal.w * 0.26}, goal.w / 420);
        mount.hint = sidingsHint(faces);
    };
}

// A woodblock print of the bathhouse under its mountain, cut into twelve. Pieces trade places along the bright
// links: across each row but the middle one's left end, down the right side, and round the left from the first
// piece to the ninth.
Fitting tileLockBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<Swap>();
        Picture print = Picture().add(landscape(Sky::Dusk, Distance::Mountains, {0, 0, 400, 300}));
        print.icon("pagoda", around({200, 190}, 150, 130), lacquer)
            .icon("waterfall", around({320, 150}, 90, 120), spring)
            .icon("steam", around({140, 110}, 90, 70), white)
            .icon("sun", around({70, 60}, 60), amber)
            // Each piece of the sky and of the wood keeps a mark of its own, so that none is only sky or only trees.
            .icon("seagull", around({250, 48}, 56, 40), white)
            .icon("moon", around({352, 46}, 44), lemon)
            .icon("heron", around({46, 156}, 50, 60), paper)
            .icon("temple-gate", around({50, 250}, 56, 50), lacquer)
            .icon("old-lantern", around({352, 252}, 40, 52), amber);
        const Symbols pieces = cutUp(print, 4, 3, hinoki);
        constexpr double size = 64;
        constexpr double gap = 8;
        const Point centre = mount.area.centre() + Point{14, 0};
        const auto placeOf = [&](int position) {
            const int column = (position - 1) % 4;
            const int row = (position - 1) / 4;
            return centre + Point{(column - 1.5) * (size + gap), (row - 1.0) * (size + gap)};
        };

        Picture ground = Picture().recess(mount.area.inset(-4), soot, 10);
        // A brass staple across the gap: the two pieces it joins trade places, when both are tapped in turn.
        const Picture sign = Picture().plate(around({}, 16, 6), brass, 1.5, 1);
        Picture signs;
        const Links& links = puzzle.rules().links;
        for (int from = 1; from <= std::ssize(links); ++from) {
            for (const int to : links[from - 1]) {
                if (to < from) continue;
                const Point a = placeOf(from);
                const Point b = placeOf(to);
                if (distance(a, b) < size + gap + 1) {
                    signs.add(sign, (a + b) * 0.5, 1, a.y == b.y ? 0 : 90);
                    continue;
                }
                // The way round from the first piece to the ninth passes outside the middle row.
                const Point out{a.x - size * 0.5 - 16, a.y};
                const Point down{b.x - size * 0.5 - 16, b.y};
                ground.stroke(line(a - Point{size * 0.5, 0}, out), brass.base, 5)
                    .stroke(line(out, down), brass.base, 5)
                    .stroke(line(down, b - Point{size * 0.5, 0}), brass.base, 5);
                // Its staples stand where it leaves the two pieces, and none beside the middle row's, which it
                // passes by without a link.
                signs.add(sign, (a - Point{size * 0.5, 0} + out) * 0.5)
                    .add(sign, (b - Point{size * 0.5, 0} + down) * 0.5);
            }
        }
        mount.clip.put(ground);
        ClipArt tile = flipbook(pieces);
        tile.put(Picture().hitArea(box(around({}, 100))));
        ClipArt tiles;
        for (int position = 1; position <= 12; ++position)
            tiles.put(tile, puzzle.tileName(position))
                .at(placeOf(position), size / 100)
                .startsOn(puzzle.start()[position - 1]);
        mount.clip.put(tiles);
        mount.clip.put(Picture().overlay(signs));

        mount.goal = ground;
        for (int position = 1; position <= 12; ++position)
            mount.goal.add(pieces[position - 1], placeOf(position), size / 100);
        mount.hint = mount.goal;
        // Until the card with the jigsaw sign is found, the goal's card shows that sign by its "?".
        mount.badge = motifBadge(icon("jigsaw-piece", lacquer));
        mount.goal.fit(mount.badge, around(mount.area.at(0.5, 0) + Point{0, 28}, 56));
    };
}

// Three gauges over five valves; each valve's setting adds its own amounts to the three readings.
Fitting gaugeBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<ValveGauges>();
        const Rect face = mount.area;
        Picture ground = Picture().recess(face.inset(-4), soot, 10);
        const Material rims[]{ruby, emerald, sapphire};
        const auto dialAt = [&](int gauge) { return face.at(0.2 + 0.3 * gauge, 0.3); };
        for (int gauge = 0; gauge < 3; ++gauge) {
            const Point at = dialAt(gauge);
            ground.ball(at, 30, rims[gauge], 2).solid(circle(at, 24), paper, 1.5);
        }
        const auto valveAt = [&](int valve) { return face.at(0.12 + 0.19 * valve, 0.72); };
        for (int valve = 0; valve < 5; ++valve) {
            ground.ball(valveAt(valve), 34, steel.darker(0.4), 1.5);
        }
        mount.clip.put(ground);
        for (int gauge = 0; gauge < 3; ++gauge) {
            const Point at = dialAt(gauge);
            mount.clip.put(textField(around(at, 40, 26), {.size = 20, .color = ink}),
                           ValveGauges::gauge + std::to_string(gauge + 1));
        }

        // A valve shows its setting by where its red spoke points: up, lower right, lower left.
        std::vector<Picture> settings;
        for (int setting = 0; setting < puzzle.rules().settings(); ++setting) {
            Picture wheel = valveWheel(steel, 5);
            wheel.add(
                Picture().stroke(line({0, 0}, {0, -40}), ruby.dark, 10).stroke(line({0, 0}, {0, -40}), ruby.base, 6),
                Pose{.rotation = 120.0 * setting});
            settings.push_back(Picture().add(wheel).hitArea(circle({}, 50)));
        }
        const ClipArt wheel = flipbook(settings);
        for (int valve = 0; valve < 5; ++valve)
            mount.clip.put(wheel, ValveGauges::valve + std::to_string(valve + 1)).at(valveAt(valve), 0.6);

        Picture goal = Picture().plate(around({}, 300, 110), paper, 8, 2);
        const std::vector<int>& wanted = puzzle.rules().goal;
        for (int gauge = 0; gauge < 3; ++gauge) {
            const Point at{-96.0 + 96 * gauge, 0};
            goal.ball(at, 38, rims[gauge], 2)
                .solid(circle(at, 30), paper, 1.5)
                .text(std::to_string(wanted[gauge]), around(at, 50, 34), {.size = 28, .color = ink});
        }
        mount.goal = goal;
        mount.hint = goal;
        // Until the sheet of sums is read, the goal's card shows the sheet's sign by its "?".
        mount.badge = motifBadge(icon("abacus", emerald));
        mount.goal.fit(mount.badge, around({0, -62}, 48));
    };
}

Picture gaugeNeedle(double length) {
    return Picture().stroke(line({}, {length, 0}), ink, length / 8).ball({}, length / 5, iron, 1);
}

// The boiler's gauge, its needle climbing from the green towards the red, the seconds left, and what comes at the
// end of them: the boiler bursts, as the warnings by its lever say. Once the lever is pulled, the needle is back in
// the green and a tick stands in place of the burst.
ClipArt countdownDisplay() {
    constexpr Point gauge{-78, 0};
    Picture face;
    face.glow(around({}, 250, 70), ruby.light.faded(0.4))
        .plate(around({0, 0}, 210, 40), soot, 20, 2)
        .ball(gauge, 17, brass, 1.5)
        .solid(circle(gauge, 14), paper, 1)
        .fill(sector(gauge, 6, 13, -45, 0), ruby.base)
        .fill(sector(gauge, 6, 13, -180, -120), emerald.base)
        .fill(polygon({{28, -5}, {40, -5}, {40, -10}, {50, 0}, {40, 10}, {40, 5}, {28, 5}}), ruby.light);
    ClipArt display;
    display.put(face);
    display.put(Picture().icon("bright-explosion", around({74, 0}, 32), amber.light), "burst");
    // Once the lever is pulled, the boiler is safe: a tick in place of the burst.
    display.put(Picture().ball({74, 0}, 15, emerald, 1.5).add(tickMark(), {74, 0}, 0.8), "safe").hidden();
    display.put(gaugeNeedle(11), "needle").at(posed(gauge, 1, needleAngle(countdownSeconds)));
    display.put(textField({-58, -14, 78, 28}, {.size = 20, .color = ruby.light}), "timeTextG");
    return display;
}

}  // namespace vantorels::levels::qo::level05

#include <cmath>
#include <numbers>

#include "art/props/parts.h"
#include "art/ui.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/qo/level12/art.h"
#include "levels/qo/level12/cabin_puzzles.h"

namespace vantorels::levels::qo::level12 {

using namespace art;

namespace {

// Clockwise from up, as a wheel turns.
Point atAngle(Point centre, double radius, double degrees) {
    return centre + polar(radius, degrees);
}

Picture turnButton(const Material& cap) {
    return Picture().ball({}, 22, brass, 2).ball({}, 18, cap).icon("clockwise-rotation", around({}, 24), ink);
}

// A chalk arrow from one point to another, with a head at its end, and at its start too if it goes both ways. Each
// stroke is drawn apart, so that no sharp corner of a joined line juts out.
Picture chalkArrow(Point from, Point to, bool bothWays = false) {
    const Point along = to - from;
    const double degrees = std::atan2(along.x, -along.y) * 180 / std::numbers::pi;  // from up, clockwise
    std::vector<Path> strokes{line(from, to), line(to, to + polar(13, degrees + 145)),
                              line(to, to + polar(13, degrees - 145))};
    if (bothWays) {
        strokes.push_back(line(from, from + polar(13, degrees + 35)));
        strokes.push_back(line(from, from + polar(13, degrees - 35)));
    }
    Picture arrow;
    for (const Path& stroke : strokes) arrow.stroke(stroke, ink.faded(0.5), 7);
    for (const Path& stroke : strokes) arrow.stroke(stroke, rgb(0xEEE2C0), 3.5);
    return arrow;
}

ClipArt pieceClip(const Symbols& faces) {
    ClipArt tile = flipbook(faces);
    tile.put(Picture().hitArea(circle({}, 50)));
    return tile;
}

// Four kinds of lake creature for the wheels, and an empty place: a hollow in the wheel's brass, as wide as a piece,
// so that a place with nothing on it is seen to be a place.
Symbols wheelFaces() {
    Symbols faces =
        counters(iconSymbols({"angler-fish", "frog", "heron", "tortoise"}, {sapphire, emerald, amber, ruby}), brass);
    const Path rim = circle({}, 42);
    faces.push_back(Picture()
                        .fill(circle({}, 50), ink.faded(0.55))
                        .fill(rim, black.faded(0.45))
                        .fill(circle({4, 5}, 36), lakeBlue.darker(0.6).dark)
                        .stroke(rim, brass.light, 6)
                        .stroke(circle({}, 46), ink.faded(0.6), 2));
    return faces;
}

}  // namespace

Picture plateMotif() {
    return icon("triquetra", iron);
}

Picture mirrorMotif() {
    return icon("mirror-mirror", gold.darker(0.2));
}

Fitting ringBoard() {
    // The rings lie far enough apart, and the tiles are small enough, that every track shows between them.
    std::vector<Point> places = onACircle(8, 0.45);
    for (const Point place : onACircle(8, 0.315)) places.push_back(place);
    for (const Point place : onACircle(8, 0.18)) places.push_back(place);
    places.push_back({0.5, 0.5});
    Symbols faces = counters(iconSymbols({"fishing-hook", "oak-leaf", "sun"}, {sapphire, emerald, amber}), silver);
    faces.emplace_back();
    const Material ground = lakeBlue.darker(0.5);
    const Fitting board = tileBoard({.faces = faces, .places = places, .size = 32, .ground = ground});
    // The goal is what the mirror shows once it is clean: until then its card bears the mirror's badge, veiled, and
    // the goal that the mirror shows bears it too.
    const Fitting badged = [board](Mount& mount) {
        board.draw()(mount);
        mount.badge = motifBadge(mirrorMotif());
        mount.goal.fit(mount.badge, around(mount.goal.bounds().at(0, 0) + Point{34, 34}, 60));
    };
    // Under the rings, how a token moves: one tap slides it along its track into the empty place, and one with no
    // empty place beside it stays put.
    return ruledBoard(badged, slideRule(faces[0], faces[1], trackPlace(silver, ground), paper.darker(0.1)));
}

Fitting bridgesBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<WheelBridges>();
        const BridgeRules& rules = puzzle.rules();
        const Point centre = mount.area.centre();
        constexpr double radius = 46;
        constexpr double piece = 42;
        const std::vector<Point> hubs{centre + Point{-150, -84}, centre + Point{150, -84}, centre + Point{-150, 84},
                                      centre + Point{150, 84}, centre};
        // The first place of each wheel, so that the place on each bridge faces the hub.
        const double firstAngle[]{315, 315, 45, 45, 315};
        std::vector<Point> places(rules.start.size());
        Picture ground = Picture().recess(mount.area, ebony, 10);
        for (std::size_t wheel = 0; wheel < rules.wheels.size(); ++wheel) {
            ground.stroke(circle(hubs[wheel], radius), brass.base, piece + 8)
                .stroke(circle(hubs[wheel], radius), lakeBlue.darker(0.6).dark, piece + 2);
            double angle = firstAngle[wheel];
            for (const int place : rules.wheels[wheel]) {
                places[place - 1] = atAngle(hubs[wheel], radius, angle);
                angle += 90;
            }
        }
        // Each track runs straight between the two places that face each other across the gap, and a brass collar
        // round either place shows where it ends.
        for (const BridgeRules::Bridge& bridge : rules.bridges) {
            const Point outer = places[bridge.outer - 1];
            const Point hub = places[bridge.hub - 1];
            ground.add(tube(line(outer, hub), 16, driftwood), {}, 1);
            for (const Point end : {outer, hub})
                ground.stroke(circle(end, piece / 2 + 5), ink.faded(0.5), 8)
                    .stroke(circle(end, piece / 2 + 5), brass.light, 4);
        }
        mount.clip.put(ground);

        const Symbols faces = wheelFaces();
        const ClipArt tile = pieceClip(faces);
        for (int position = 1; position <= std::ssize(places); ++position)
            mount.clip.put(tile, puzzle.tileName(position))
                .at(places[position - 1], piece / 100)
                .startsOn(rules.start[position - 1]);
        const Picture lit = Picture()
                                .glow(around({}, piece + 30), gold.light.faded(0.5))
                                .stroke(circle({}, piece / 2 + 7), gold.light, 5)
                                .stroke(circle({}, piece / 2 + 11), ink.faded(0.4), 2);
        const Picture cartPicture =
            Picture().plate(around({}, 22, 14), rust, 4, 1).ball({-7, 8}, 4, iron).ball({7, 8}, 4, iron);
        for (int number = 1; const BridgeRules::Bridge& bridge : rules.bridges) {
            const Point outer = places[bridge.outer - 1];
            const Point hub = places[bridge.hub - 1];
            const Point middle = (outer + hub) * 0.5;
            const Point along = (outer - hub) * (1 / distance(outer, hub));
            // The bridge's button stands still beside the middle of its own track, on the side away from the other
            // bridges; its arrow points along the track the way the cart goes next, and a barred sign shows while
            // the cart cannot go because both ends hold a piece, or neither does.
            Point side{-along.y, along.x};
            if ((side.y < 0) != (middle.y < centre.y)) side = side * -1;
            const Point button = middle + side * 34;
            const double towardOuter = std::atan2(along.y, along.x) * 180 / std::numbers::pi - 90;
            const auto buttonWith = [&](const Picture& sign) {
                return Picture()
                    .stroke(line(button, middle), ink.faded(0.5), 6)
                    .stroke(line(button, middle), brass.base, 3)
                    .ball(button, 17, brass, 2)
                    .ball(button, 13, rust.lighter(0.2))
                    .add(sign, button);
            };
            const Picture arrow = Picture().icon("plain-arrow", around({}, 20), ink);
            // A button whose cart cannot go says why, as the card of a board shows a move that it refuses: the
            // track's two ends on a plate wider than the button, both holding a piece as a cream counter in a brass
            // collar, or both bare, and between them the cart's way in red, crossed out. Never a round sign with a bar
            // across it, which read as a way shut for good rather than for as long as both ends are alike.
            const auto barred = [&](bool full) {
                Picture sign = Picture()
                                   .stroke(line(button, middle), ink.faded(0.5), 6)
                                   .stroke(line(button, middle), brass.base, 3)
                                   .plate(around(button, 70, 34), brass, 17, 2)
                                   .plate(around(button, 62, 26), rust.lighter(0.2), 13, 1);
                for (const double x : {-20.0, 20.0}) {
                    const Point end = button + Point{x, 0};
                    if (full)
                        sign.fill(circle(end, 10), paper.light).stroke(circle(end, 10), brass.dark, 2.5);
                    else
                        sign.fill(circle(end, 10), lakeBlue.darker(0.6).dark).stroke(circle(end, 10), brass.light, 2.5);
                }
                const Point from = button + Point{-8, 0};
                const Point to = button + Point{6, 0};
                return sign.stroke(line(from, to), ruby.base, 3)
                    .fill(polygon({to + Point{4, 0}, to + Point{-2, -4.5}, to + Point{-2, 4.5}}), ruby.base)
                    .add(refusedCross(12), button);
            };
            // A gold ring round the end that the cart goes to next: an empty place that its piece is carried to, or a
            // piece that it goes over bare to fetch; and the track it rides there is lit faintly.
            const Point clear = along * (piece / 2 + 12);
            const Path track = line(hub + clear, outer - clear);
            const Picture path = Picture().stroke(track, gold.light.faded(0.7), 18).stroke(track, gold.light, 3);
            // A trip made empty, to fetch the piece at the far end, is lit in the cart's own rust: the track dotted
            // as the bare cart rides it, and the piece it goes for ringed, with a small cart beside the ring that
            // brings it back on the next trip.
            Path dots;
            const double length = distance(hub + clear, outer - clear);
            for (double at = 4; at < length; at += 11) dots.append(circle(hub + clear + along * at, 2.6));
            const auto fetched = [&](Point end) {
                const Point beside = end + Point{-along.y, along.x} * (piece / 2 + 4) + along * (piece / 4);
                return Picture()
                    .fill(dots, rust.light)
                    .glow(around(end, piece + 30), rust.light.faded(0.5))
                    .stroke(circle(end, piece / 2 + 7), ink.faded(0.5), 9)
                    .stroke(circle(end, piece / 2 + 7), rust.light, 5)
                    .add(cartPicture, beside, 0.8);
            };
            mount.clip
                .put(flipbook({Picture(), Picture().add(path).add(lit, hub), Picture().add(path).add(lit, outer),
                               fetched(hub), fetched(outer)}),
                     WheelBridges::wayName(number))
                .untouchable();
            ClipArt way;
            way.put(Picture().hitArea(box(around(middle, 46, 46))).hitArea(circle(button, 22)));
            way.put(flipbook({Picture().add(cartPicture, hub + (outer - hub) * 0.42),
                              Picture().add(cartPicture, outer + (hub - outer) * 0.42)}),
                    WheelBridges::cart);
            // A trip made bare shows so on the button too, where the finger is: a pale cream arrow in a thin ring, over
            // a small empty cart, as the track is dotted; the dark arrow alone would promise a piece carried.
            const Picture bareArrow = Picture().icon("plain-arrow", around({}, 18), paper);
            const auto bare = [&](double rotation) {
                return Picture()
                    .add(Picture().stroke(circle({}, 11), ink.faded(0.6), 2.5).add(bareArrow, {0, -2}, 0.9, rotation))
                    .add(cartPicture, {0, 9}, 0.45);
            };
            way.put(flipbook({buttonWith(Picture().add(arrow, {}, 1, towardOuter)),
                              buttonWith(Picture().add(arrow, {}, 1, towardOuter + 180)), barred(true), barred(false),
                              buttonWith(bare(towardOuter)), buttonWith(bare(towardOuter + 180))}),
                    WheelBridges::button);
            mount.clip.put(way, WheelBridges::bridgeName(number++));
        }
        for (int wheel = 1; wheel <= std::ssize(rules.wheels); ++wheel)
            mount.clip.put(turnButton(wheel == 5 ? ruby : jade), WheelBridges::wheelButton(wheel)).at(hubs[wheel - 1]);

        mount.goal = ground;
        for (std::size_t place = 0; place < rules.goal.size(); ++place) {
            if (rules.goal[place] != 0) mount.goal.add(faces[rules.goal[place] - 1], places[place], piece / 100);
        }
        // The hint shows the first move that the start allows, around its cart, where the hint's hand points: the
        // cart, the way it goes, and the lit end that its piece goes to.
        Picture board = ground;
        for (std::size_t place = 0; place < places.size(); ++place)
            board.add(faces[rules.start[place] - 1], places[place], piece / 100);
        // The carts start at the hub: a move that carries a piece has one there, and the outer end empty.
        for (int number = 1; number <= std::ssize(rules.bridges); ++number) {
            const BridgeRules::Bridge& bridge = rules.bridges[number - 1];
            if (!rules.movable(rules.start, number) || rules.start[bridge.hub - 1] == rules.empty) continue;
            const Point outer = places[bridge.outer - 1];
            const Point hub = places[bridge.hub - 1];
            const Point at = hub + (outer - hub) * 0.42;
            board.add(lit, outer).add(chalkArrow(hub, outer)).plate(around(at, 22, 14), rust, 4, 1);
            // The piece rides the cart, half way over.
            board.add(faces[rules.start[bridge.hub - 1] - 1], at + Point{0, -14}, piece * 0.8 / 100);
            mount.hint = Picture().within(box(around(at, 400, 290), 12), board);
            break;
        }
    };
}

namespace {

// The two disks are told apart at a glance, on the board and on its goal: the left one's arms are brass on dark wood,
// the right one's steel on a lighter wood, each within a rim of its own metal.
const Material& diskMetal(int disk) {
    return disk == 1 ? brass : steel;
}

Picture diskBack(int disk) {
    const Path rim = circle({}, 150);
    return Picture()
        .solid(rim, disk == 1 ? walnut.darker(0.3) : oak, 2)
        .stroke(rim, ink.faded(0.5), 12)
        .stroke(rim, disk == 1 ? brass.light : steel.light, 7);
}

// Along an arm from its hub: the finger on a piece in the middle, both cells beside it empty, and the piece gone to the
// cell by the hub; and a piece that has just come out of that cell, its ghost still there, going on out.
Picture fromTheMiddle(const Picture& token, const Picture& empty, const Picture& hub, const Material& card) {
    const auto arm = [&](int at, bool cameOut = false) {
        Picture picture =
            Picture().stroke(line({-66, 0}, {66, 0}), ink, 7).stroke(line({-66, 0}, {66, 0}), brass.light, 3);
        picture.add(hub, {-66, 0}, 0.36);
        for (int cell = 1; cell <= 3; ++cell) {
            const Point place{-66.0 + 44 * cell, 0};
            picture.add(empty, place, 0.36);
            if (cell == at) picture.add(token, place, 0.36);
            if (cameOut && cell == at - 1) picture.add(ghostOf(token), place, 0.36);
        }
        return picture;
    };
    Picture first = arm(2);
    first.stroke(svg("M10-28H-14"), lemon.light, 3).fill(svg("M-24-28L-12-35V-21Z"), lemon.light);
    first.add(pressingHand(), {30, 12});
    Picture then = arm(2, true);
    then.stroke(svg("M34-28H58"), lemon.light, 3).fill(svg("M68-28L56-35V-21Z"), lemon.light);
    then.add(pressingHand(), {30, 12});
    return Picture()
        .plate(around({0, -4}, 580, 84), card, 8, 1.5)
        .add(first, {-196, 10})
        .add(thenArrow(), {-92, 10})
        .add(arm(1), {16, 10})
        .stroke(line({110, -38}, {110, 30}), ink.faded(0.3), 2)
        .add(then, {196, 10});
}

}  // namespace

Fitting disksBoard(const Picture& motif) {
    return [motif](Mount& mount) {
        const auto& puzzle = mount.puzzle<TwinDisks>();
        const DiskRules& rules = puzzle.rules();
        const Point centre = mount.area.centre();
        const Point hubs[]{centre + Point{-116, 0}, centre + Point{116, 0}};
        constexpr double piece = 40;
        // An arm runs out from the hub: its first cell nearest it.
        const auto cellAt = [&](int disk, int cell) {
            const double angle = 90.0 * ((cell - 1) / 3) + (disk == 1 ? 0 : 0);
            return atAngle(hubs[disk - 1], 40 + 44.0 * ((cell - 1) % 3), angle) - hubs[disk - 1];
        };
        Symbols faces = counters(iconSymbols({"round-struck", "heron", "swan", "duck", "owl", "eagle-head", "feather"},
                                             {stone, sapphire, emerald, amber, ruby, amethyst, lemon}),
                                 silver);
        faces.emplace_back();

        Picture ground = Picture().recess(mount.area, ebony, 10);
        mount.clip.put(ground);
        for (int disk = 1; disk <= 2; ++disk) {
            ClipArt wheel;
            Picture back = diskBack(disk);
            for (int arm = 0; arm < 4; ++arm)
                back.add(
                    tube(line(atAngle({}, 40, 90.0 * arm), atAngle({}, 128, 90.0 * arm)), piece + 6, diskMetal(disk)));
            // Beside each arm, the way its pieces slide: in and out along it, at a tap on a piece next to a gap.
            for (int arm = 0; arm < 4; ++arm) {
                const Point aside = polar(36, 90.0 * arm);
                back.add(chalkArrow(atAngle({}, 66, 90.0 * arm) + aside, atAngle({}, 126, 90.0 * arm) + aside, true));
            }
            wheel.put(back);
            const ClipArt tile = pieceClip(faces);
            for (int cell = 1; cell <= DiskRules::cells; ++cell)
                wheel.put(tile, "a" + std::to_string(cell))
                    .at(cellAt(disk, cell), piece / 100)
                    .startsOn(rules.start[disk - 1][cell - 1]);
            // Where the disk rests: a notch on the case at each arm's end, which the arms point to once a turn is
            // over; and arrows round the rim, the way the disk turns, only while it turns.
            const Point hub = hubs[disk - 1];
            constexpr double rim = 150 * 0.62;
            Picture marks;
            for (int arm = 0; arm < 4; ++arm) {
                const double angle = 90.0 * arm;
                const Path notch = polygon({atAngle(hub, rim + 3, angle), atAngle(hub, rim + 14, angle - 5),
                                            atAngle(hub, rim + 14, angle + 5)});
                marks.fill(notch, brass.light).outlined(notch, ink.faded(0.6), 1.5);
            }
            mount.clip.put(marks).untouchable();
            Picture spin;
            for (const double from : {20.0, 200.0}) {
                const Path sweep = arc(hub, rim + 12, from, from + 120);
                const Point tip = atAngle(hub, rim + 12, from + 132);
                const Path head = polygon({tip, atAngle(hub, rim + 3, from + 116), atAngle(hub, rim + 21, from + 116)});
                spin.stroke(sweep, ink.faded(0.5), 8).stroke(sweep, gold.light, 4).fill(head, gold.light);
            }
            mount.clip.put(flipbook({Picture(), spin}), TwinDisks::turningName(disk)).untouchable();
            mount.clip.put(wheel, TwinDisks::diskName(disk)).at(hub, 0.62);
            mount.clip.put(turnButton(jade), TwinDisks::turnButton(disk)).at(hubs[disk - 1]);
        }
        // The gate joins cell 5 of the left disk and cell 11 of the right one. Its rod rings those two cells and runs
        // below the arms that face each other, so that every cell of them shows; its button sits on the rod.
        const Point from = hubs[0] + cellAt(1, rules.gate[0]) * 0.62;
        const Point to = hubs[1] + cellAt(2, rules.gate[1]) * 0.62;
        constexpr double below = 46;
        const Point fromLow = from + Point{0, below};
        const Point toLow = to + Point{0, below};
        const double ring = piece * 0.62 / 2 + 3;
        Picture rod;
        for (const Path& run :
             {line(from + Point{0, ring}, fromLow), line(fromLow, toLow), line(toLow, to + Point{0, ring})})
            rod.add(tube(run, 10, copper));
        for (const Point end : {from, to})
            rod.stroke(circle(end, ring), ink.faded(0.5), 6).stroke(circle(end, ring), copper.light, 3);
        mount.clip.put(rod).untouchable();
        // The gate's button shows the one way that it can carry a piece, toward the end that is empty, or a bar while
        // it can carry none: both ends hold a piece, or neither does.
        const auto gateButton = [](const Picture& sign) { return Picture().ball({}, 22, copper, 2).add(sign); };
        const Picture arrow = Picture().icon("plain-arrow", around({}, 24), ink);
        mount.clip
            .put(
                flipbook({gateButton(Picture().add(arrow, {}, 1, 90)), gateButton(Picture().add(arrow, {}, 1, -90)),
                          gateButton(Picture().stroke(circle({}, 10), ink, 3).stroke(line({-7, 7}, {7, -7}), ink, 3))}),
                TwinDisks::gateButton)
            .at((fromLow + toLow) * 0.5);
        for (int side = 1; side <= 2; ++side) {
            ClipArt way(16);
            const Point start = side == 1 ? from : to;
            const Point end = side == 1 ? to : from;
            const double scale = piece * 0.62 / 100;
            // The piece goes the rod's way: down from its cell, along under the arms, and up into the other.
            way.put(flipbook(faces), "mc")
                .at(start, scale)
                .startsOn(8)
                .move(2, 5, Pose{start.x, start.y + below, scale, scale})
                .move(5, 13, Pose{end.x, end.y + below, scale, scale})
                .move(13, 16, Pose{end.x, end.y, scale, scale});
            mount.clip.put(way, TwinDisks::passage(side)).untouchable();
        }
        // The goal shows the two crosses as the board has them, each arm with its three cells: a piece that counts
        // in its own cell, ringed in gold, and every other cell a small hollow, so that which of an arm's cells each
        // piece wants is counted off along the arm. No piece covers the cell beside it.
        Picture goal;
        constexpr double goalHub = 160;
        constexpr double wanted = piece * 1.05;
        for (int disk = 1; disk <= 2; ++disk) {
            const Point hub{disk == 1 ? -goalHub : goalHub, 0};
            Picture back = diskBack(disk);
            for (int arm = 0; arm < 4; ++arm)
                back.add(
                    tube(line(atAngle({}, 30, 90.0 * arm), atAngle({}, 128, 90.0 * arm)), piece + 6, diskMetal(disk)));
            goal.add(back, hub);
            for (int cell = 1; cell <= DiskRules::cells; ++cell)
                goal.fill(circle(hub + cellAt(disk, cell), 11), ink.faded(0.55))
                    .stroke(circle(hub + cellAt(disk, cell), 11), paper.light.faded(0.8), 2.5);
        }
        // The plain pieces stay on the board: each is drawn small where the play to the goal leaves it, with no ring,
        // so that it reads as one that is there at the end and not as one to be cleared off.
        for (int disk = 1; disk <= 2; ++disk) {
            for (int cell = 1; cell <= DiskRules::cells; ++cell) {
                const bool counts = std::ranges::any_of(rules.goal, [&](const DiskRules::Goal& wanted) {
                    return wanted.disk == disk && wanted.cell == cell;
                });
                if (counts || rules.finish[disk - 1][cell - 1] == rules.empty) continue;
                const Point at = Point{disk == 1 ? -goalHub : goalHub, 0} + cellAt(disk, cell);
                goal.add(faces[rules.finish[disk - 1][cell - 1] - 1], at, piece * 0.8 / 100);
            }
        }
        for (const DiskRules::Goal& cell : rules.goal) {
            const Point at = Point{cell.disk == 1 ? -goalHub : goalHub, 0} + cellAt(cell.disk, cell.cell);
            goal.fill(circle(at, wanted / 2 + 1), ink.faded(0.6))
                .add(faces[cell.piece - 1], at, wanted / 100)
                .stroke(circle(at, wanted / 2), gold.light, 3.5);
        }
        // The gate's rod, as on the board, so that the two crosses are seen the board's way round.
        const Point gateFrom = Point{-goalHub, 0} + cellAt(1, rules.gate[0]);
        const Point gateTo = Point{goalHub, 0} + cellAt(2, rules.gate[1]);
        for (const Path& run : {line(gateFrom + Point{0, wanted / 2}, gateFrom + Point{0, 74}),
                                line(gateFrom + Point{0, 74}, gateTo + Point{0, 74}),
                                line(gateTo + Point{0, 74}, gateTo + Point{0, wanted / 2})})
            goal.add(tube(run, 12, copper));
        mount.badge = motifBadge(motif);
        goal.fit(mount.badge, around({0, -128}, 70));
        mount.goal = goal;
        mount.hint = goal;
        // Under the goal, how a piece moves: a tap slides it along its arm into the empty cell beside it, one with no
        // empty cell beside it stays put, and none passes the hub into another arm. The tapped piece is a grey one,
        // which moves as the marked ones do and is no mark of an empty cell.
        // And which way a piece goes from the middle of its arm, where both cells beside it are empty: toward the hub,
        // unless it has just come from there, when it goes on out.
        const Picture hubStop = Picture().add(turnButton(jade), {}, 2);
        const Picture hollow = Picture().ball({}, 44, brass);
        mount.rule = Picture()
                         .add(slideRule(faces[0], faces[2], hollow, paper.darker(0.1), hubStop), {0, -48})
                         .add(fromTheMiddle(faces[0], hollow, hubStop, paper.darker(0.1)), {0, 48});
    };
}

Fitting leversBoard() {
    return [](Mount& mount) {
        constexpr int strokes = 10;
        for (int number = 1; number <= 2; ++number) {
            const Point top = mount.area.at(number == 1 ? 0.33 : 0.67, 0.18);
            const Point bottom = mount.area.at(number == 1 ? 0.33 : 0.67, 0.82);
            mount.clip.put(Picture().recess(around((top + bottom) * 0.5, 26, bottom.y - top.y + 26), ebony, 6));
            std::vector<Picture> frames;
            for (int frame = 0; frame < strokes; ++frame) {
                const Point at = top + (bottom - top) * (1.0 * frame / (strokes - 1));
                Picture lever = Picture().hitArea(box(around((top + bottom) * 0.5, 90, bottom.y - top.y + 60)));
                // The bolt of the lever's housing rides in the slot.
                lever.add(items::lever(frame == strokes - 1 ? emerald : ruby, steel),
                          at - items::jointedLever().pivot * 0.7, 0.7);
                frames.push_back(lever);
            }
            mount.clip.put(flipbook(frames), leverName + std::to_string(number));
            // Each lever is dragged home down its slot, as the arrow beside it shows, clear of its knob.
            const Point aside{-mount.area.w * 0.12, 0};
            mount.clip.put(chalkArrow(top + aside + Point{0, 10}, bottom + aside - Point{0, 10})).untouchable();
        }
        mount.hint = Picture().add(items::lever(ruby, steel)).add(icon("plain-arrow", ink), Pose{0, 60, 0.5, 0.5, 90});
    };
}

}  // namespace vantorels::levels::qo::level12

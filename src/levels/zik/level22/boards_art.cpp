#include "levels/zik/level22/boards_art.h"

#include <cmath>
#include <map>
#include <numbers>

#include "art/props/parts.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/rule_signs.h"
#include "levels/zik/level22/puzzles.h"

namespace vantorels::levels::zik::level22 {

using namespace art;

namespace {

constexpr Rect mazeBoardArea{36, 40, 496, 332};
// Where the drive's cogs stand, above the track.
constexpr Rect driveCase{mazeBoardArea.x + 20, 54, mazeBoardArea.w - 40, 48};

// Nearly clear, but drawn: the maze's sensors and stop marks must count in the overlap test.
constexpr Color unseen = rgb(0xFFFFFF, 0.02);

Picture mark(const Rect& area) {
    return Picture().fill(box(area), unseen);
}

// Two arrows chasing each other round: something here turns the cogs of the drive.
Picture turnGlyph(Point centre, double radius, Color color) {
    Picture glyph;
    for (const double from : {20.0, 200.0}) {
        glyph.stroke(arc(centre, radius, from, from + 130), color, radius * 0.28);
        const double end = (from + 130) * std::numbers::pi / 180;
        // Arcs run clockwise from straight up.
        const Point out{std::sin(end), -std::cos(end)};
        const Point along{std::cos(end), std::sin(end)};
        const Point tip = centre + out * radius;
        const double size = radius * 0.5;
        glyph.fill(polygon({tip + along * size, tip + out * size * 0.8, tip - out * size * 0.8}), color);
    }
    return glyph;
}

// A cog of the drive: it turns a step each time the pieces turn, its brass tooth showing how far.
Picture cogFace(int position, int positions) {
    const double turn = 360.0 * (position - 1) / positions;
    Picture cog = Picture().fit(items::gearWheel(steel, 10), around({}, 40));
    const double angle = (turn - 90) * std::numbers::pi / 180;
    const Point out{std::cos(angle), std::sin(angle)};
    const Point side{-out.y, out.x};
    // A tooth painted brass, flat on the cog's face: it shows how far the cog has turned.
    cog.fill(polygon({out * 18, out * 10 + side * 4, out * 10 - side * 4}), brass.base);
    return cog;
}

// The gate across the shaft: a disc with one channel through it, upright only on its frame 2.
Picture gateFace(int position) {
    const double turn = position == 2 ? 90 : 0;
    const double r = MazeTrack::gateRadius;
    Picture disc;
    disc.ball({}, r, iron, 2);
    disc.add(Picture().recess(around({}, 2 * r - 6, MazeTrack::corridor - 10), boardDark.darker(0.3), 6, 1), {}, 1,
             turn + 90);
    disc.add(Picture().plate(around({}, 2 * r - 8, 10), brass, 3, 1), {}, 1, turn);
    // Where the ball's body touches it while the ball stands over the shaft.
    const double above = MazeTrack::start.y - MazeTrack::gate.y;
    return disc.add(mark({-4, above - 4, 8, 8}), {});
}

// The stop marks that each piece carries, where the ball's sensor of the same name meets them. The gate's hold the
// ball over the shaft; the gauges' lie off the track.
std::vector<std::pair<const char*, Rect>> stopMarks(int piece) {
    if (piece == 6) {
        const double above = MazeTrack::start.y - MazeTrack::gate.y;
        const double r = MazeTrack::ballRadius;
        return {{"r1", {r, above - 8, 4, 16}}, {"l1", {-r - 4, above - 8, 4, 16}}};
    }
    static const std::map<int, std::vector<const char*>> names{
        {2, {"d1", "r1", "l1", "u1"}}, {3, {"r1", "l1"}}, {4, {"r1", "u1"}}, {7, {"l1", "d1"}}};
    std::vector<std::pair<const char*, Rect>> marks;
    if (const auto found = names.find(piece); found != names.end()) {
        for (const char* name : found->second) marks.push_back({name, {-2, -2, 4, 4}});
    }
    return marks;
}

ClipArt pieceClip(int piece) {
    const int positions = MazeTrack::positions.at(piece - 1);
    ClipArt clip(positions);
    for (int position = 1; position <= positions; ++position)
        clip.put(piece == 6 ? gateFace(position) : cogFace(position, positions)).on(position);
    for (const auto& [name, area] : stopMarks(piece)) clip.put(mark(area), name);
    return clip;
}

ClipArt ballClip() {
    const double r = MazeTrack::ballRadius;
    ClipArt ball;
    ball.put(Picture().contactShadow({0, r - 2}, 2 * r).ball({}, r, silver, 2).glow(around({-7, -7}, 18), white));
    // The edge sensors lie just outside the ball, so that it stops as it touches a wall.
    ball.put(mark({r, -8, 4, 16}), "r1");
    ball.put(mark({-r - 4, -8, 4, 16}), "l1");
    ball.put(mark({-8, r, 16, 4}), "d1");
    ball.put(mark({-8, -r - 4, 16, 4}), "u1");
    ball.put(Picture().fill(circle({}, 12), unseen), "hit");
    return ball;
}

// What the ball's sensors meet at a trigger: a band and the glow round it, drawn but all but clear.
Picture zone(const Rect& area) {
    return Picture().glow(area.inset(-10, 0), unseen).fill(box(area, 2), unseen);
}

// A plate let into the track's floor over a trigger, flush with it, so that the ball rolls on over it; as it does,
// the drive's cogs turn. Painted flat: no edge stands up from the floor.
Picture floorPlate(const Rect& area, const Material& light) {
    const Rect plate = area.inset(-10, 0);
    return Picture()
        .fill(box(plate), light.base.faded(0.45))
        .stroke(box(plate), light.dark.faded(0.5), 1)
        .add(turnGlyph(plate.centre(), 7, white.faded(0.55)));
}

// A label on the board: a ball rolling over a plate in the floor turns the cogs of the drive behind the glass.
Picture driveLabel(const Rect& card) {
    Picture label;
    label.dropShadow(box(card, 3), 2).solid(box(card, 3), paper, 1);
    const double y = card.bottom() - 24;
    const Rect floor{card.x + 10, y - 12, card.w * 0.64, 24};
    label.fill(box(floor, 3), paper.darker(0.35).base);
    const Point plate{floor.x + floor.w * 0.62, y};
    label.fill(box(around(plate, 18, 24)), emerald.base.faded(0.6)).add(turnGlyph(plate, 6, white));
    for (const double x : {floor.x + 22, floor.x + 30, floor.x + 38})
        label.stroke(line({x, y}, {x + 4, y}), ink.faded(0.6), 1.6);
    label.ball({floor.x + 12, y}, 8, silver, 1);
    // Up from the plate to a cog, which turns.
    const Point cog{card.right() - 26, card.y + 24};
    const Point tip = cog - Point{20, 0};
    label.stroke(svg("M0 0Q0-14 " + std::to_string(tip.x - plate.x - 6) + " " + std::to_string(tip.y - plate.y + 12))
                     .transformed({.tx = plate.x, .ty = plate.y - 12}),
                 ink, 1.8);
    label.fill(polygon({tip + Point{-8, -5}, tip + Point{-8, 5}, tip}), ink);
    label.fit(items::gearWheel(steel, 10), around(cog, 20)).add(turnGlyph(cog, 13, emerald.base));
    return label;
}

// The laptop's boat, seen from above with its bow to the right.
Picture boat() {
    return Picture()
        .solid(svg("M-11-7H6Q12-4 12 0Q12 4 6 7H-11Z"), ruby, 1.2)
        .fill(box({-7, -3, 10, 6}, 2), paper.base);
}

// An arrow key of the laptop, up or pressed down into its deck.
Picture arrowKey(bool left, bool pressed) {
    const Picture arrow =
        Picture().solid(svg(left ? "M12-12L-12 0L12 12Z" : "M-12-12L12 0L-12 12Z"), pressed ? goalGold : paper, 1);
    Picture key;
    if (!pressed) key.plate(around({0, 4}, 70, 46), iron.darker(0.35), 8, 1);
    key.plate(around({0, pressed ? 3.0 : 0.0}, 70, 46), pressed ? iron : iron.lighter(0.2), 8, 1.5);
    return key.add(arrow, {0, pressed ? 3.0 : 0.0});
}

// The boat struck by a post: heeled over and holed, with the splash of the blow at its bow.
Picture wreckedBoat() {
    return Picture()
        .fill(star({6, -2}, 6, 14, 8), white.faded(0.85))
        .fill(star({6, -2}, 5, 9, 5), ruby.light)
        .add(boat(), Point{-2, 2}, 1, -24);
}

// A card stuck flat on the deck between the keys, printed with how they work and what they are for, and lit from
// inside as the laptop's screen is, so that it can move. Above: a finger kept down on the key, a ring filling round
// it and a clock hand sweeping for as long as it stays there, and the boat sailing on all the while. Below, the rule
// of the posts, each beside the other: a post across the boat's line strikes the boat, no; the boat passes the ring
// while its post is away up its groove, yes.
ClipArt keysCard() {
    constexpr int frames = 72;
    const Rect card = around({}, 90, 60);
    Picture sign;
    sign.dropShadow(box(card, 3), 2).solid(box(card, 3), paper, 1);
    sign.stroke(box(card.inset(4), 2), ink.faded(0.35), 1);
    const auto trail = [](Picture& on, double from, double to, double y) {
        for (double x = from; x < to; x += 6) on.stroke(line({x, y}, {x + 3, y}), ink.faded(0.6), 1.4);
    };
    // The key is drawn as the deck shows it, so that it is not read as a button of its own to look for.
    const Point key{-31, -13};
    sign.add(arrowKey(false, true), key, 0.3);
    sign.add(ui::pointingHand(0.22), key + Point{2, 2});
    const Point clock{-9, -13};
    sign.fill(circle(clock, 7), paper.base).stroke(circle(clock, 7), ink, 1.2);
    trail(sign, 0, 30, -13);
    sign.stroke(line({0, 4}, {0, 26}), ink.faded(0.35), 1);
    ClipArt shown(frames);
    shown.put(sign);
    // One post's crossing of the line, as the screen draws it: its groove, its ring and the post where it stands.
    const double y = 15;
    const auto crossing = [&](double x) {
        Picture at;
        at.stroke(line({x, y - 15}, {x, y + 9}), pondWater.darker(0.2).base.faded(0.5), 4);
        trail(at, x - 16, x + 15, y);
        at.stroke(circle({x, y}, 8), ruby.base, 1.2);
        return at;
    };
    const auto post = [](Point at) { return Picture().roller(box(around(at, 6, 9), 2), boardWood.lighter(0.1), 0.8); };
    // No: the post across the line, on the struck boat's bow.
    const double struck = -21;
    shown.put(Picture()
                  .add(crossing(struck))
                  .add(wreckedBoat(), {struck - 7, y}, 0.6)
                  .add(post({struck, y}))
                  .add(refusedCross(11), {struck + 12, y - 7}),
              "strike");
    // Yes: the post away up its groove, the boat going through its ring.
    const double passed = 19;
    shown.put(Picture()
                  .add(crossing(passed))
                  .add(post({passed, y - 13}))
                  .add(boat(), {passed, y}, 0.6)
                  .add(tickMark(emerald.base), {passed + 14, y - 7}, 0.3),
              "pass");
    for (int frame = 1; frame <= frames; ++frame) {
        const double held = static_cast<double>(frame) / frames;
        Picture now;
        // The press: the ring round the key fills and the clock's hand goes round while the finger stays down.
        now.stroke(arc(key, 13, 0, 360 * held), emerald.base, 2.2);
        now.stroke(line(clock, clock + Point{std::sin(held * 2 * std::numbers::pi) * 5.5,
                                             -std::cos(held * 2 * std::numbers::pi) * 5.5}),
                   ruby.base, 1.4);
        now.add(boat(), {4 + 28 * held, -13}, 0.6);
        shown.put(now).on(frame);
    }
    return shown.autoplay();
}

}  // namespace

Prop mazeBoard() {
    const Rect board = mazeBoardArea;
    Prop prop{.face = board.inset(10), .cavity = around(MazeTrack::goal.centre() + Point{-40, -120}, 120, 90)};
    prop.body.dropShadow(box(board, 14)).plate(board, boardWood, 14, 2.5);
    prop.body.recess(board.inset(12), boardDark, 8);
    // Grains of corn spilt over the board, as on every shelf of the mill.
    for (int seed = 0; seed < 40; ++seed) {
        const Point at{60 + std::fmod(seed * 97.3, 450), 110 + std::fmod(seed * 53.1, 250)};
        prop.body.fill(ellipse(around(at, 3 + (seed % 3), 2)), goalGold.dark.faded(0.45));
    }
    // The drive's cogs turn in a case of their own, on one axle, behind glass: they are there to be watched.
    prop.body.recess(driveCase, ebony.darker(0.3), 6, 1.5);
    prop.body.stroke(line({driveCase.x + 8, 78}, {driveCase.right() - 8, 78}), iron.lighter(0.2).base, 5);
    prop.body.add(driveLabel({70, 244, 150, 76}));
    return prop;
}

Fitting swipeMaze() {
    return [](Mount& mount) {
        Picture track;
        for (const Rect& part : {MazeTrack::upper, MazeTrack::shaft, MazeTrack::lower})
            track.recess(part, paper.darker(0.55), 6, 1.2);
        for (const auto& [area, light] :
             {std::pair{MazeTrack::turnZone, emerald}, std::pair{MazeTrack::countZone, amber},
              std::pair{MazeTrack::finalZone, emerald}})
            track.add(floorPlate(area, light));
        mount.clip.put(track);
        // What the ball's sensors test: a narrow band down the middle of each run of the track, the whole of its
        // length, so that the ball turns into a run only once it is lined up with it and is never drawn half in a
        // wall; it still stops as it touches a run's end.
        Picture base;
        for (const Rect& part : {MazeTrack::upper, MazeTrack::lower})
            base.add(mark({part.x, part.centre().y - 2, part.w, 4}));
        base.add(mark({MazeTrack::shaft.centre().x - 2, MazeTrack::shaft.y, 4, MazeTrack::shaft.h}));
        mount.clip.put(base, "base");
        mount.clip.put(zone(MazeTrack::turnZone), "w5hit");
        mount.clip.put(zone(MazeTrack::countZone), "w8hit");
        mount.clip.put(zone(MazeTrack::finalZone), "w9hit");
        const Picture goal = Picture()
                                 .recess(MazeTrack::goal, ebony, 4, 1)
                                 .fill(star(MazeTrack::goal.centre(), 6, 14, 5), goalGold.base);
        mount.clip.put(goal, "b_hit");
        for (int piece = 1; piece <= 9; ++piece) {
            const Point at = piece == 6 ? MazeTrack::gate : MazeTrack::gauge(piece);
            mount.clip.put(pieceClip(piece), SwipeMaze::pieceName(piece)).at(at);
        }
        // The glass over the cogs, with the case's frame round it.
        mount.clip
            .put(Picture()
                     .fill(box(driveCase, 6), glass.base.faded(0.12))
                     .add(sheen(box(driveCase, 6)))
                     .stroke(box(driveCase, 6), iron.base, 3))
            .untouchable();
        mount.clip.put(ballClip(), "ball").at(MazeTrack::start);
        mount.hint = Picture()
                         .add(track)
                         .add(goal)
                         .ball(MazeTrack::start, MazeTrack::ballRadius, silver, 2)
                         .stroke(svg("M130 175H355V325H490"), ruby.base, 6);
        mount.goal = mount.hint;
    };
}

Prop openLaptop() {
    const Rect screen = DodgeCourse::screen;
    Prop prop{.face = screen, .cavity = screen.inset(40, 30)};
    prop.body.dropShadow(box({-240, -40, 480, 40}, 8));
    prop.body.solid(svg("M-240-2L-210-126H210L240-2Z"), steel.darker(0.2), 2);
    prop.body.solid(svg("M-226-14L-200-116H200L226-14Z"), iron.darker(0.3), 1.2);
    prop.body.plate(screen.inset(-10, -10), rubber, 12, 2).recess(screen, pondWater.darker(0.2), 4, 1);
    return prop;
}

Fitting dodgeGame(Picture wonScreen) {
    return [wonScreen](Mount& mount) {
        const Rect screen = DodgeCourse::screen;
        // The race seen from above: the boat runs across it between drifting logs.
        Picture sky;
        sky.recess(screen, pondWater, 4, 1);
        for (int ripple = 0; ripple < 24; ++ripple) {
            const Point at{screen.x + std::fmod(ripple * 61.7, screen.w - 20) + 4,
                           screen.y + std::fmod(ripple * 37.3, screen.h - 8) + 4};
            sky.stroke(svg("M0 0q4-3 8 0t8 0").transformed({.tx = at.x, .ty = at.y}), white.faded(0.35), 1.2);
        }
        sky.stroke(line({screen.x + 8, DodgeCourse::start.y}, {screen.right() - 8, DodgeCourse::start.y}),
                   emerald.base.faded(0.2), 2);
        // Where the boat may wait, clear of every post: calm water, edged in green, the line bright along it.
        for (int stretch = 0; stretch < DodgeCourse::berths; ++stretch) {
            const Rect berth = DodgeCourse::berth(stretch);
            sky.fill(box(berth, berth.h / 2), pondWater.lighter(0.25).base)
                .stroke(box(berth, berth.h / 2), emerald.base.faded(0.55), 1.5)
                .stroke(line(berth.at(0, 0.5) + Point{6, 0}, berth.at(1, 0.5) - Point{6, 0}), emerald.base.faded(0.7),
                        2);
        }
        // Each post swings in a groove of its own across the boat's line; where it crosses, the line is marked.
        for (const double x : DodgeCourse::bars) {
            const double top = DodgeCourse::barY(1) - DodgeCourse::barHalfHeight;
            const double bottom = DodgeCourse::barY(DodgeCourse::period / 2 + 1) + DodgeCourse::barHalfHeight;
            sky.recess({x - DodgeCourse::barHalfWidth - 3, top, 2 * DodgeCourse::barHalfWidth + 6, bottom - top},
                       pondWater.darker(0.35), DodgeCourse::barHalfWidth + 3, 1);
            for (const double end : {top + 6, bottom - 6})
                sky.stroke(line({x - 5, end}, {x + 5, end}), white.faded(0.45), 1.5);
            sky.stroke(circle({x, DodgeCourse::start.y}, DodgeCourse::barHalfWidth + 6), ruby.base.faded(0.7), 2);
        }
        mount.clip.put(sky).until(mount.rest);
        const Picture flag = Picture()
                                 .glow(DodgeCourse::goal.inset(-14), emerald.base.faded(0.6))
                                 .stroke(line(DodgeCourse::goal.at(0.3, 1), DodgeCourse::goal.at(0.3, 0)), white, 3)
                                 .solid(polygon({DodgeCourse::goal.at(0.3, 0), DodgeCourse::goal.at(1, 0.2),
                                                 DodgeCourse::goal.at(0.3, 0.4)}),
                                        emerald, 1);
        mount.clip.put(flag, "end").until(mount.rest);
        for (int bar = 1; bar <= 4; ++bar) {
            ClipArt rock(DodgeCourse::period);
            for (int frame = 1; frame <= DodgeCourse::period; ++frame) {
                const Rect body = around({0, DodgeCourse::barY(frame)}, 2 * DodgeCourse::barHalfWidth,
                                         2 * DodgeCourse::barHalfHeight);
                rock.put(Picture().roller(box(body, 6), boardWood.lighter(0.1), 1.5)).on(frame);
            }
            mount.clip.put(rock, LaptopDodge::barName(bar)).at({DodgeCourse::bars.at(bar - 1), 0}).until(mount.rest);
        }
        ClipArt runner(2);
        const Rect hull = around({}, 2 * DodgeCourse::runnerHalfWidth, 2 * DodgeCourse::runnerHalfHeight);
        runner.put(boat()).on(1);
        runner.put(wreckedBoat()).on(2);
        runner.put(Picture().hitArea(box(hull)));
        mount.clip.put(runner, "player").at(DodgeCourse::start).until(mount.rest);
        for (int side = 0; side < 2; ++side) {
            const bool left = side == 0;
            ClipArt key(2);
            key.put(arrowKey(left, false)).on(1);
            key.put(arrowKey(left, true)).on(2);
            mount.clip.put(key, LaptopDodge::keyName(left)).at(DodgeCourse::key(left)).until(mount.rest);
        }
        mount.clip.put(keysCard(), "keysCard").at({0, DodgeCourse::key(true).y}, 1.45).untouchable().until(mount.rest);
        Picture won;
        won.recess(screen, pondWater.darker(0.2), 4, 1).fit(wonScreen, screen.inset(30, 20));
        mount.clip.put(won).from(mount.first);
        mount.hint = Picture().add(sky).add(flag).add(arrowKey(false, true), DodgeCourse::key(false));
    };
}

}  // namespace vantorels::levels::zik::level22

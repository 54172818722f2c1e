// The seventh night: up the steps from the cellar into the clock tower, whose clock stopped at the hour the lord died,
// and about the attic and the servants' rooms under its roof, until its works run again and give up Silas's letter.
#include "levels/hv/framework/art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/clues.h"
#include "art/kit.h"
#include "art/menus/scenery.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/common/art/fittings.h"
#include "levels/hv/level07/room.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::hv::level07 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material towerOak = painted(0x4E3624);
constexpr Material clockBrass = painted(0xC8A04A);
constexpr Material frameIron = painted(0x3A3848);
constexpr Material dialGlass = painted(0xD8C8F0);
constexpr Material atticPine = painted(0x8A6A48);
constexpr Material nurseryBlue = painted(0x9AB8D0);
constexpr Material servantsGrey = painted(0x8A8A84);
constexpr Material ticking = painted(0xC8C0A8);
constexpr Material vellum = painted(0xE8DDBE);
constexpr Material ledgerRed = painted(0x7A2A2A);
constexpr Material pinRuby = painted(0xC0304A);
constexpr Material pinSteel = painted(0x9AA4B8);

struct Codes {
    Code clockCase, trunk, dormer, box;
};

std::string num(double value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

// ---- Items

// The winding key of the tower: a crank with a wooden grip and a square socket at the end of its shaft.
Picture windingCrank() {
    return Picture()
        .roller(box({-60, -10, 22, 60}, 9), towerOak.lighter(0.1), 1.6)
        .solid(box({-54, -16, 110, 14}, 5), nightIron, 1.8)
        .column(box({40, -16, 16, 70}, 4), nightIron, 1.6)
        .solid(box({34, 50, 28, 24}, 3), nightIron.darker(0.2), 1.6)
        .fill(box({42, 56, 12, 12}), ink);
}

// Where the winding key fits the winch: its hollow, the crank's lines chalked in.
Picture crankPlace() {
    return hollowFor(windingCrank())
        .add(chalkedLines(svg("M-60-10h22v60h-22zM-54-16h110v14h-110zM40-16h16v70h-16zM34 50h28v24h-28z"), 3));
}

// The clock's pendulum: a long brass rod and its heavy bob.
Picture pendulumItem() {
    return Picture().add(pendulum(100, clockBrass), {0, -70}, 1.0);
}

// The oil can of the clockmaker, without its spout and handle: a squat round tin with sloping shoulders up to a brass
// neck, and a drop on its side.
const char* const oilDrum = "M-44 48H44V12Q44 0 12-12H-12Q-44 0-44 12z";

Picture oilCanDrum() {
    const Material tin = painted(0x3A6A4A);
    return Picture()
        .solid(svg(oilDrum), tin, 2)
        .fill(box({-48, 44, 96, 8}, 3), tin.dark)
        .solid(box({-8, -22, 16, 12}, 2), brass, 1.4)
        .icon("water-drop", around({0, 24}, 22), paper.base.faded(0.6));
}

// The can's long spout, tapering from its neck up and away, and the loop of its handle at the back.
const char* const oilSpout = "M-6-18L60-70L66-64L6-12z";
const char* const oilHandle = "M-42 0Q-82 0-82 22Q-82 44-42 40";

Picture clockOilCan() {
    return oilCanDrum().stroke(svg(oilHandle), nightIron.base, 8).solid(svg(oilSpout), brass, 1.4);
}

// Where the can stands on the oil cup: the whole can's hollow, its long tapering spout the plainest part of it, so
// that the outline is an oil can's and no box's, house's or padlock's.
Picture oilCanPlace() {
    return hollowFor(clockOilCan()).add(chalkedLines(svg(std::string(oilDrum) + oilSpout + oilHandle), 3));
}

// A small brass wheel of the going train, its teeth cut fine.
Picture brassGear() {
    return gearWheel(clockBrass, 14);
}

// The wages book: a narrow ledger in red cloth with a brass clasp.
Picture wagesLedger() {
    return Picture()
        .solid(box({-40, -54, 80, 108}, 5), ledgerRed, 2)
        .fill(box({-40, -54, 10, 108}), ledgerRed.dark)
        .plate({-14, -34, 44, 20}, vellum, 2, 1.2)
        .stroke(line({-8, -24}, {24, -24}), ink.faded(0.5), 2)
        .plate({34, -8, 12, 20}, brass, 2);
}

// The servants' almanac: a tear-off calendar pad, wire-bound along its top, a blue band over a grid of days.
// Drawn as a pad, with its leaves' edges below and its rings above, so that no frame round a picture is read into it.
// Opened, its leaf is bare of the grid, for the days that are ringed on it.
Picture almanacBooklet(bool grid = true) {
    const Material almanacBlue = painted(0x6A7A9A);
    Picture pad;
    for (const double step : {8.0, 4.0}) pad.solid(box({-44 + step, -44 + step, 88, 100}, 2), vellum.darker(0.1), 1.4);
    pad.solid(box({-44, -44, 88, 100}, 2), vellum, 2).fill(box({-44, -44, 88, 26}, 2), almanacBlue.base);
    for (int row = 0; row < (grid ? 4 : 0); ++row)
        for (int column = 0; column < 5; ++column)
            pad.stroke(box({-36 + column * 15.0, -10 + row * 15.0, 11, 11}), ink.faded(0.45), 1.6);
    for (const double x : {-30.0, -15.0, 0.0, 15.0, 30.0})
        pad.stroke(svg("M" + num(x - 3) + " -38V-50Q" + num(x) + " -56 " + num(x + 3) + " -50V-38"), steel.dark, 3);
    return pad;
}

// Silas's letter: folded, sealed with violet wax that bears his S.
Picture silasLetter() {
    return Picture()
        .solid(box({-56, -38, 112, 76}, 3), vellum, 2)
        .stroke(svg("M-56-38L0 8L56-38"), vellum.dark, 2)
        .ball({0, 8}, 15, plum, 1.6)
        .text("S", around({0, 8}, 20), {.size = 18, .color = gold.light});
}

void drawItems(LevelArt& art) {
    art.item(windingKey, windingCrank());
    art.item(pendulumBob, pendulumItem());
    art.item(servantsKey, key(steel, Bow::Square));
    art.item(wagesBook, wagesLedger());
    art.item(almanac, almanacBooklet());
    art.item(oilCan, clockOilCan());
    art.items({gear1, gear2, gear3, gear4}, brassGear());
    art.item(letter, silasLetter());
    // The key that Silas sealed in with his letter: black iron, its bow the tomb's cross, and its tag the same cross.
    art.item(trapKey, key(nightIron, Bow::Trefoil));
}

// ---- The clock chamber

// The back of one of the tower's great dials, its opal glass lit violet by the moon outside. The hands are on the far
// side; the glass shows only its hour marks, backwards, and the arbor that comes through it.
Picture dialFromBehind(double radius) {
    Picture dial;
    dial.glow(around({}, radius * 3), moonGlow.faded(0.5))
        .ball({}, radius + 12, frameIron, 2.5)
        .fill(circle({}, radius), radial({-radius * 0.2, -radius * 0.3}, radius * 1.2, moonGlow, rgb(0x6A5A9A)));
    for (int hour = 0; hour < 12; ++hour) {
        const double angle = hour * std::numbers::pi / 6;
        const Point inner{std::sin(angle) * radius * 0.78, -std::cos(angle) * radius * 0.78};
        const Point outer{std::sin(angle) * radius * 0.92, -std::cos(angle) * radius * 0.92};
        dial.stroke(line(inner, outer), ink.faded(0.6), radius * 0.05);
    }
    return dial.stroke(line({-radius, 0}, {radius, 0}), frameIron.base, 5)
        .stroke(line({0, -radius}, {0, radius}), frameIron.base, 5)
        .stroke(circle({}, radius * 0.5), frameIron.base, 3)
        .ball({}, radius * 0.12, clockBrass, 1.4);
}

// Behind every close-up of the chamber: the tower's stone lit from the great dial, and its floorboards.
Picture chamberBackdrop() {
    Picture back;
    back.add(texture({Pattern::Ashlar, violetStone.darker(0.25)}, {0, 0, viewRect.w, 380}))
        .add(dialFromBehind(150), {560, 120}, 1)
        .add(texture({Pattern::Boards, towerOak}, {0, 380, viewRect.w, viewRect.h - 380}))
        .fill(box({0, 374, viewRect.w, 10}), towerOak.dark);
    return back.overlay(vignette());
}

// The clockmaker's board over his bench: every tool hangs in its painted outline, and four of them wear brass tags
// numbered one to four, the order the lord set on his clock case.
Prop toolRack(const Code& code) {
    Picture body;
    body.dropShadow(box({-220, -150, 440, 300}, 6), 6)
        .plate({-220, -150, 440, 300}, towerOak, 6)
        .plate({-206, -136, 412, 272}, painted(0x2E3A44), 3);
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 14; ++column)
            body.fill(circle({-190 + column * 29.0, -120 + row * 30.0}, 2.2), ink.faded(0.7));
    // A pair of tongs and a file, hung in their outlines, belong to no tag.
    const Picture tongs = Picture().icon("pincers", around({}, 70), jade);
    const Picture file = Picture().icon("screwdriver", around({}, 70), iron);
    body.add(tongs.silhouette(white.faded(0.55)), {-170, 74}, 1.12).add(tongs, {-170, 74});
    body.add(file.silhouette(white.faded(0.55)), {170, 74}, 1.12).add(file, {170, 74});
    Picture tagged;
    for (int place = 0; place < 4; ++place) {
        const Point at{-150 + place * 100.0, -40};
        const Picture tool = Picture().fit(code.symbol(place), around({}, 76));
        tagged.add(tool.silhouette(white.faded(0.55)), at, 1.14)
            .add(tool, at)
            .stroke(line(at + Point{0, -54}, at + Point{0, -44}), nightIron.base, 3)
            .fill(circle(at + Point{0, -56}, 4), nightIron.base)
            .ball(at + Point{30, 46}, 16, clockBrass, 1.4)
            .text(std::to_string(place + 1), around(at + Point{30, 46}, 24), {.size = 20, .color = ink});
    }
    // The badge is the board's own, painted on the pegboard under the tags: seen from across the room, only the tags
    // and their tools are hazed, and the board is the dark pegboard that its close-up shows.
    body.add(motifBadge(code.motif), {0, 90}, 0.3);
    return Prop{.body = body, .face = around({0, 0}, 400, 250), .cavity = around({0, 0}, 400, 250)}.showing(tagged);
}

// The clock case: a tall oak cupboard against the wall, glazed over its weights, where the winding key hangs.
Prop clockCase() {
    // Its dial stopped with the tower's, at eleven.
    return grandfatherClock(towerOak, clockBrass, {.hour = 11});
}

// The going train's three wheels on the board: each meshes with the next at two teeth.
constexpr double trainRadius = 60;
constexpr double trainSpan = 104;  // between neighbouring wheels

// The clock's works in their iron frame. Along its top bar: the oil cup, the four bare arbors whose wheels were taken
// out, and the striking drum; below, the going train.
Prop clockWorks() {
    Picture body;
    body.contactShadow({0, 166}, 470)
        .plate({-236, -166, 472, 332}, frameIron, 10)
        .plate({-222, -152, 444, 304}, ebony.lighter(0.05), 6);
    for (const double x : {-226.0, 226.0}) body.column(box({x - 10, -166, 20, 332}), frameIron.lighter(0.1), 1.8);
    // Below the bar, the going train's three wheels, standing still.
    for (int wheel = -1; wheel <= 1; ++wheel)
        body.add(greatGear(74, clockBrass.darker(0.45), 24), {wheel * trainSpan, 31});
    body.plate({-160, -140, 300, 56}, frameIron.darker(0.2), 8);
    for (const double x : {-120.0, -45.0, 30.0, 105.0}) body.ball({x, -112}, 7, steel);
    // The oil cup, with a drop of old oil dried in it.
    body.solid(svg("M-210-96H-170L-176-70H-204z"), clockBrass, 1.6).fill(ellipse(around({-190, -94}, 36, 7)), ink);
    // The striking work's little locker, shut. Its door is hung on the right and swings aside over the frame's post,
    // clear of the last arbor and its wheel beside it.
    body.plate({148, -140, 72, 56}, frameIron.darker(0.2), 4).add(rivets({152, -136, 64, 48}, nightIron, 3));
    const Picture lockerDoor = Picture()
                                   .plate({154, -134, 60, 44}, clockBrass.darker(0.2), 3)
                                   .icon("ringing-bell", around({184, -112}, 26), clockBrass.dark);
    return {.body = body,
            .contents = compartment({154, -134, 60, 44}, ebony),
            .leaves = {swingingAside(lockerDoor, Side::Right, 0.3)},
            .face = {-222, -152, 444, 304},
            .faceOnLeaf = false,
            .cavity = around({184, -112}, 56, 40),
            .trim = clockBrass};
}

// The pins of the going train: ruby on the first wheel, gold on the middle one, steel on the last.
Symbols trainPins() {
    Symbols pins;
    for (const Material& metal : {pinRuby, clockBrass, pinSteel})
        pins.push_back(Picture().ball({}, 44, metal, 3).fill(circle({-12, -14}, 12), white.faded(0.55)));
    return pins;
}

Fitting goingTrainBoard() {
    const auto ring = [](double x, const Material& colour) {
        return RingBoard::Ring{{x, -10}, trainRadius, 0, {x, 96}, colour};
    };
    return Fitting(ringBoard({.faces = trainPins(),
                              .rings = {ring(-trainSpan, pinRuby), ring(0, clockBrass), ring(trainSpan, pinSteel)},
                              .size = 30}))
        .in({-222, -70, 444, 222})
        .kept();
}

// The long case under the works where the pendulum swings: a slot in the floor, its crutch waiting for the rod.
Prop pendulumShaft() {
    Picture body;
    body.contactShadow({0, 166}, 260)
        .plate({-120, -166, 240, 332}, towerOak, 6)
        .recess({-96, -150, 192, 300}, ebony, 4)
        .plate({-30, -150, 60, 20}, frameIron, 3)
        .stroke(line({0, -130}, {0, -116}), clockBrass.base, 4)
        .add(rivets({-116, -162, 232, 324}, clockBrass, 3));
    // The pendulum hangs from the crutch as it is hung, one rod and one bob: the shaft draws no second one of its own.
    return {.body = body, .face = around({0, 10}, 150, 260), .cavity = around({0, 10}, 150, 260)};
}

// The pendulum is hung on the crutch, and swings there full and steady, beat after beat, before it settles, so that
// it is seen to hang free and to have taken; hung still, or dying at once, it was taken for a thing set down that
// wanted a further tap.
Fitting hungPendulum() {
    const auto hang = [](Mount& mount) {
        ClipArt bob(mount.clip.frameCount());
        Mount onBob = mount.onto(bob);
        inlay(0, 240).draw()(onBob);
        mount.hint = onBob.hint;
        mount.mark = onBob.mark;
        const Point crutch{mount.area.centre().x, -128};
        const auto swung = [crutch](double degrees) {
            const double cos = std::cos(degrees * std::numbers::pi / 180),
                         sin = std::sin(degrees * std::numbers::pi / 180);
            return Pose{.x = crutch.x - (cos * crutch.x - sin * crutch.y),
                        .y = crutch.y - (sin * crutch.x + cos * crutch.y),
                        .rotation = degrees};
        };
        Layer layer = mount.clip.put(bob).synced();
        int frame = onBob.acted;
        for (const double degrees : {12.0, -12.0, 12.0, -12.0, 12.0, -12.0, 8.0, -4.0, 1.5, 0.0}) {
            layer.move(frame, frame + 9, swung(degrees), Ease::QuadInOut);
            frame += 9;
        }
        mount.acted = std::max(onBob.acted, std::min(frame, mount.end));
    };
    return Fitting(hang).in(around({0, -64}, 120, 240));
}

// The setting dials: a small dial for each of the tower's four faces, north, east, south and west, with a crank
// between each two that turns the pair of them by an hour, and one under the west dial that turns it alone. Set
// right, the little drawer under them is pulled open, deep enough for what it keeps to lie in it, and not over its
// front.
Prop settingPanel() {
    const Rect panel{-230, -166, 460, 380};
    const Rect slot{-64, 112, 128, 64};
    Picture body;
    body.dropShadow(box(panel, 8), 6)
        .plate(panel, towerOak, 8)
        .plate({-214, -118, 428, 228}, frameIron, 6)
        .add(rivets(panel.inset(8), clockBrass, 4));
    // The shafts that run from each dial up to its face, and each face's letter.
    const char* const winds[] = {"N", "E", "S", "W"};
    for (int face = 0; face < 4; ++face) {
        const double x = -150 + face * 100.0;
        body.add(tube(svg("M" + num(x) + " -166V-118"), 8, steel))
            .plate({x + 12, -156, 30, 30}, clockBrass, 4, 1.4)
            .text(winds[face], around({x + 27, -141}, 24), {.size = 20, .color = ink});
    }
    body.plate(slot.inset(-6, -4), frameIron.darker(0.1), 4);
    const Picture drawer = Picture().plate(slot, towerOak.lighter(0.1), 4).ball(slot.centre(), 5, brass);
    return {.body = body,
            .contents = compartment(slot, ebony),
            .leaves = {pulled(drawer, {slot.x, slot.y, slot.w, panel.bottom() - 4 - slot.y})},
            .face = {-214, -118, 428, 228},
            .faceOnLeaf = false,
            .cavity = around({0, 146}, 100, 26)};
}

Fitting facesBoard() {
    return coupledBoard({.buttons = {{0.27, 0.82}, {0.5, 0.82}, {0.73, 0.82}, {0.9, 0.82}},
                         .dials = {{0.15, 0.38}, {0.38, 0.38}, {0.62, 0.38}, {0.85, 0.38}},
                         .size = 82,
                         .faces = clockHands(12)});
}

// The hatch to the attic in the boards over the chamber, and the winch on the wall that lets its ladder down on a
// chain. The winch's square arbor wants the winding key.
Prop ladderWinch() {
    Picture body;
    body.fill(box({-236, -166, 472, 120}), towerOak.darker(0.35).base)
        .add(planks({-236, -166, 472, 120}, 9, towerOak.darker(0.15), Run::Across))
        .stroke(line({-236, -46}, {236, -46}), towerOak.dark, 6)
        .plate({-196, -154, 196, 100}, towerOak.darker(0.3), 4)
        .fill(box({-186, -144, 176, 80}), rgb(0x0C0A10))
        .add(texture({Pattern::Ashlar, violetStone.darker(0.25)}, {-236, -46, 472, 212}))
        .plate({0, 10, 200, 150}, towerOak, 6)
        .add(rivets({6, 16, 188, 138}, nightIron, 4))
        .solid(circle({100, 84}, 52), frameIron, 2)
        .roller(box({40, 66, 120, 36}, 12), nightIron.lighter(0.25), 1.6)
        .solid(box({84, 70, 32, 28}, 3), nightIron.darker(0.2), 1.6)
        .fill(box({93, 77, 14, 14}), ink)
        .stroke(svg("M160 84Q200 84 200 40V-60H-20"), ink, 7)
        .stroke(svg("M160 84Q200 84 200 40V-60H-20"), steel.base, 4);
    // The hatch's flap runs aside on its rails into the boards over the chamber, and stays within them.
    const Picture shutFlap =
        Picture().plate({-186, -144, 176, 80}, towerOak.lighter(0.08), 3).ball({-40, -104}, 6, nightIron);
    Picture below;
    below.fill(box({-186, -144, 176, 80}), rgb(0x1A1420))
        .glow(around({-98, -104}, 160, 80), moonGlow.faded(0.45))
        .add(ladder(260, towerOak.lighter(0.15)), {-98, 130}, 1);
    return {.body = body,
            .contents = below,
            .leaves = {sliding(shutFlap, {178, 0})},
            .face = around({100, 84}, 110, 80),
            .faceOnLeaf = false,
            .cavity = around({-98, -104}, 160, 70)};
}

// The door from the chamber to the servants' rooms, low and iron-bound.
Prop servantsDoor() {
    Prop plain = door(towerOak, nightIron);
    return plain;
}

// The trapdoor in the chamber's boards. Below it the tower's stair winds down, lit by the moon from the churchyard.
Prop towerTrapdoor() {
    Prop trap = trapdoor(towerOak.darker(0.1), nightIron);
    const Rect well = around({}, 342, 248);
    Picture stair;
    stair.fill(box(well), downwards(well, rgb(0x0C0A14), rgb(0x2A2440)));
    // The treads wind down and away, each narrower and darker than the one above it, into the moonlight below.
    for (int tread = 0; tread < 5; ++tread) {
        const double width = 300 - tread * 44;
        stair.plate({-width / 2 + tread * 10.0, -100 + tread * 40.0, width, 24}, stone.darker(0.12 * tread), 3);
    }
    stair.glow(around({30, 110}, 280, 110), moonGlow.faded(0.5));
    trap.contents = stair;
    return trap;
}

void drawChamber(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Ashlar, violetStone.darker(0.2)},
                  .floor = {Pattern::Boards, towerOak},
                  .ceiling = Ceiling::Beams,
                  .trim = towerOak,
                  .table = towerOak,
                  .light = moonGlow,
                  .lamp = {359, 130},
                  .gloom = 0.8};
    room.leftWall.add(window({.kind = WindowKind::Arched, .width = 44, .height = 110, .frame = frameIron}), {70, 160});
    room.rightWall.add(cobweb(60), {0, 70});
    room.rightWall.add(banner("raven", plum, 120), {80, 190});
    room.lamps.add(lightShaft(260, {359, 470}, moonGlow), {359, 150});
    ScreenArt& scene = art.scene("main1", interior(room));
    // The great dial fills the back wall, and the drive rods run from the works up to it.
    scene.add(dialFromBehind(96), {359, 150});
    scene.add(tube(svg("M359 246V320"), 8, steel));
    scene.add(greatGear(40, frameIron.lighter(0.1), 20), {250, 76});
    scene.add(tube(svg("M250 76H210V40"), 6, steel));
    scene.add(hangingLantern(50, firelight), {200, 44});
    // The going and striking weights on their chains from the beams, hanging either side of the works.
    for (const double x : {262.0, 462.0})
        scene.add(Picture()
                      .stroke(line({x, 40}, {x, 262}), ink, 5)
                      .stroke(line({x, 40}, {x, 262}), steel.base, 3)
                      .column(box({x - 14, 262, 28, 70}, 4), nightIron, 1.6)
                      .plate({x - 16, 258, 32, 8}, nightIron.lighter(0.2), 2));
    // The hatch to the attic in the boards over the chamber, its chain down to the winch.
    scene.add(Picture()
                  .plate({480, 26, 90, 24}, towerOak.darker(0.3), 3)
                  .stroke(line({525, 50}, {525, 96}), ink, 4)
                  .stroke(line({525, 50}, {525, 96}), steel.base, 2));
    // Once the ladder is down, the hatch stands open over the winch, the ladder's head hanging out of it.
    scene.extras()
        .put(Picture()
                 .fill(box({482, 28, 86, 20}), rgb(0x0C0A10))
                 .glow(around({525, 36}, 90, 30), moonGlow.faded(0.5))
                 .add(ladder(60, towerOak.lighter(0.15)), {500, 80}, 0.7),
             "hatchopen")
        .at({0, 0});
    // The clockmaker's bench on the left, with its tool board over it and its lamp.
    scene.add(workbench(towerOak.lighter(0.05), 190), {150, 360});
    scene.add(tableLamp(painted(0x3A4A6A)), {90, 254}, 0.6);
    scene.add(Picture().add(books(40, 3), {}, 0.8), {150, 254});
    scene.onWall("zoom1", {150, 170}, 130, Subject(toolRack(codes.clockCase)).against(chamberBackdrop()));
    scene.onFloor("zoom2", {48, 440}, 150, Subject(clockCase(), dials(codes.clockCase)).against(chamberBackdrop()));
    scene.onFloor("zoom3", {359, 400}, 170,
                  Subject(clockWorks(), Fitting(inlay(0, 74, oilCanPlace())).in(around({-190, -122}, 60, 56)).kept(),
                          Fitting(hollows({{0.23, 0.13}, {0.40, 0.13}, {0.57, 0.13}, {0.74, 0.13}}, 0, 56)).kept(),
                          goingTrainBoard())
                      .opensIn(4)
                      .against(chamberBackdrop()));
    scene.onFloor("zoom4", {520, 430}, 90, Subject(pendulumShaft(), hungPendulum()).against(chamberBackdrop()));
    scene.onWall("zoom5", {522, 228}, 92, Subject(settingPanel(), facesBoard()).against(chamberBackdrop()));
    scene.onWall("zoom6", {522, 122}, 82,
                 Subject(ladderWinch(), inlay(0, 96, crankPlace())).against(chamberBackdrop()));
    scene.onFloor("sdoor", {650, 336}, 120, {servantsDoor(), keyhole()});
    // The trapdoor over the stair down the tower, locked until the key in Silas's letter turns in it.
    scene.flat("zoom16", {214, 446}, 150, {towerTrapdoor(), keyhole()});
    scene.passage("main3", {650, 270}, Sign::Right, {610, 200, 80, 130});
    scene.passage("main2", {462, 78}, Sign::Up, {436, 56, 52, 48});
    art.screen("zoom6").passage("main2", {250, 110}, Sign::Up, {130, 40, 230, 150});
}

// A row of pegs with the footman's livery coat and the maid's apron hung on them.
Picture pegRail() {
    Picture rail;
    rail.plate({-70, -6, 140, 12}, towerOak, 2);
    for (const double x : {-44.0, 0.0, 44.0}) rail.ball({x, 0}, 4, brass);
    rail.add(draped(svg("M-60 2H-28L-22 96H-66z"), painted(0x3A2A5A), 4))
        .add(draped(svg("M-6 2H6L20 70H-20z"), paper, 3));
    return rail;
}

// Behind every close-up of the servants' rooms: a limewashed garret wall under the slope of the roof, and its boards.
// Its window is on the left, where the room's is, and the pegs on the right.
Picture garretBackdrop() {
    Picture back;
    back.add(texture({Pattern::Limewash, servantsGrey.lighter(0.15)}, {0, 0, viewRect.w, 380}))
        .fill(svg("M0 0H" + num(viewRect.w) + "V40L0 150z"), towerOak.darker(0.2).base)
        .stroke(svg("M0 150L" + num(viewRect.w) + " 40"), towerOak.dark, 14)
        .add(texture({Pattern::Planks, servantsGrey.darker(0.3)}, {0, 290, viewRect.w, 90}))
        .add(window({.width = 70, .height = 90, .frame = towerOak, .sky = Sky::Night}), {110, 200})
        .add(pegRail(), {600, 170})
        .add(texture({Pattern::Boards, towerOak.lighter(0.1)}, {0, 380, viewRect.w, viewRect.h - 380}))
        .fill(box({0, 374, viewRect.w, 10}), towerOak.dark)
        .glow(around({110, 220}, 260, 200), moonGlow.faded(0.2));
    return back.overlay(vignette());
}

// Behind every close-up of the attic: bare planks under the rafters, lit by the moon through the dormer.
Picture atticBackdrop() {
    Picture back;
    back.add(texture({Pattern::Planks, atticPine.darker(0.25)}, {0, 0, viewRect.w, 380}))
        .stroke(svg("M0 120L260 0M" + num(viewRect.w) + " 120L" + num(viewRect.w - 260) + " 0"), atticPine.dark, 22)
        .add(cobweb(90), {0, 0})
        .glow(around({359, 120}, 500, 300), moonGlow.faded(0.25))
        .add(texture({Pattern::Boards, atticPine.darker(0.15)}, {0, 380, viewRect.w, viewRect.h - 380}))
        .fill(box({0, 374, viewRect.w, 10}), atticPine.darker(0.5).base);
    return back.overlay(vignette());
}

// ---- The attic

// The number flags that four of the frieze's animals carry, or, with no numbers, the bare flags: the numbers come out
// only when the frieze is whole again, as the painter meant them to be read.
Picture friezeFlags(bool numbered) {
    Picture flags;
    const int order[] = {0, -1, 1, 2, -1, 3};
    for (int panel = 0; panel < 6; ++panel) {
        if (order[panel] < 0) continue;
        const double x = 50 + panel * 100.0;
        if (!numbered) {
            flags.stroke(line({x + 26, 10}, {x + 26, 44}), ink, 2)
                .fill(svg("M" + num(x + 26) + " 10h22v16h-22z"), paper.base);
            continue;
        }
        flags.text(std::to_string(order[panel] + 1), around({x + 37, 18}, 16), {.size = 14, .color = ink});
    }
    return flags;
}

// The nursery frieze: a procession of animals painted along a board, cut into six panels that were hung out of order.
// Four of the animals carry a little flag.
Picture friezePainting(const Code& code) {
    const Rect all{0, 0, 600, 100};
    Picture frieze;
    frieze.fill(box(all), downwards(all, nurseryBlue.light, nurseryBlue.base))
        .fill(box({0, 78, 600, 22}), painted(0x7AA05A).base);
    // Hills and the path the animals walk along.
    frieze.fill(svg("M0 80Q80 50 160 76T320 70T480 74T600 66V80H0z"), painted(0x8AB06A).base);
    const int order[] = {0, -1, 1, 2, -1, 3};
    for (int panel = 0; panel < 6; ++panel) {
        const double x = 50 + panel * 100.0;
        if (order[panel] < 0) {
            frieze.icon(panel == 1 ? "duck" : "sheep", around({x, 56}, 50), painted(0xE8E0C8));
            continue;
        }
        const int place = order[panel];
        frieze.fit(code.symbol(place), around({x, 54}, 56));
    }
    return frieze.add(friezeFlags(false));
}

// The board of the frieze on the nursery wall under the eaves. Its badge is on its left corner, clear of the rocking
// horse below the right one, on whose back it was taken for a thing lying there.
Prop friezeBoard(const Code& code) {
    Picture body;
    body.dropShadow(box({-236, -100, 472, 180}, 4), 6)
        .plate({-236, -100, 472, 180}, atticPine.darker(0.1), 4)
        .add(motifBadge(code.motif), {-210, 60}, 0.28);
    return {.body = body, .face = {-222, -86, 444, 120}, .cavity = around({0, 60}, 100, 40)};
}

Symbols friezePanels(const Code& code) {
    return cutUp(Picture().fit(friezePainting(code), {0, 0, 600, 100}), 6, 1, nurseryBlue);
}

// The nursery's old trunk, its lid painted with a rocking horse.
Prop nurseryTrunk() {
    return chest(atticPine, nightIron);
}

// The dormer window of the attic: a casement whose latch has four numbered dials. Opened, its sill outside holds
// what was hidden from the house.
Prop dormerWindow() {
    Picture body;
    body.fill(svg("M-236 166V-40L0-166L236-40V166z"), atticPine.darker(0.3).base)
        .add(planks({-236, -40, 472, 206}, 8, atticPine.darker(0.2), Run::Down))
        .fill(svg("M-150 30V-40Q-150-120 0-130Q150-120 150-40V30z"), rgb(0x141A30))
        .plate({-170, 30, 340, 14}, atticPine.lighter(0.05), 3);
    Picture night;
    night
        .fill(svg("M-150 30V-40Q-150-120 0-130Q150-120 150-40V30z"),
              downwards({0, -130, 1, 160}, rgb(0x1A1840), rgb(0x4A3A70)))
        .add(menus::moon(26, moonGlow), {70, -60})
        .plate({-150, -10, 300, 40}, slate.darker(0.2), 3);
    // A pair of casements meeting in the middle, each of two panes; unlatched by the lock set in the wall beneath
    // the sill, both swing in.
    const auto casement = [](double left) {
        Picture half;
        half.plate({left, -110, 150, 140}, atticPine, 4);
        for (const double y : {-102.0, -36.0})
            half.fill(box({left + 8, y, 134, 58}), downwards({0, y, 1, 58}, rgb(0x2A2A50), rgb(0x4A4A7A)));
        return half;
    };
    return {.body = body,
            .contents = night,
            .leaves = {swingingIn(casement(-150), Side::Left), swingingIn(casement(0), Side::Right)},
            .face = around({0, 104}, 300, 116),
            .faceOnLeaf = false,
            .cavity = around({0, 0}, 140, 40),
            .trim = nightIron};
}

// The doll's cradle under the eaves, with its blanket and a key left among the dolls' things.
Prop dollsCradle() {
    Picture body;
    body.contactShadow({0, 166}, 360)
        .solid(svg("M-180 40Q0 200 180 40V20H-180z"), atticPine.lighter(0.05), 2)
        .stroke(svg("M-200 150Q0 190 200 150"), atticPine.dark, 10)
        .add(draped(svg("M-170 20Q0 -10 170 20V50Q0 80-170 50z"), nurseryBlue, 5))
        .solid(svg("M-180 20V-100Q-180-140-140-140H-100V20z"), atticPine, 2)
        .icon("matryoshka-dolls", around({-60, -20}, 80), painted(0xC04A3A));
    return {.body = body, .face = around({60, 0}, 120, 60), .cavity = around({60, 0}, 120, 60)};
}

// A nursery rocking horse, dappled, on its bow rockers.
Picture rockingHorse() {
    const Material dapple = painted(0xD8D0C0);
    Picture horse;
    horse.contactShadow({0, 0}, 150)
        .stroke(svg("M-80-14Q0 14 80-14"), atticPine.dark, 12)
        .stroke(svg("M-80-14Q0 14 80-14"), atticPine.lighter(0.1).base, 8);
    for (const double x : {-50.0, -30.0, 30.0, 50.0}) horse.stroke(line({x, -4}, {x * 0.6, -50}), atticPine.dark, 7);
    horse.solid(ellipse(around({0, -62}, 110, 40)), dapple, 2)
        .solid(svg("M-10-72H30L22-98Q14-104 6-100z"), ruby.darker(0.2), 1.6)
        .add(Picture().icon("horse-head", around({}, 60), dapple), {58, -98})
        .stroke(svg("M-54-66Q-80-60-76-30"), painted(0x5A4030).base, 7);
    return horse;
}

// The maid's washstand: a jug in its basin on a marble top.
Picture washstand() {
    return Picture()
        .contactShadow({0, 0}, 110)
        .column(box({-46, -60, 10, 60}), towerOak, 1.4)
        .column(box({36, -60, 10, 60}), towerOak, 1.4)
        .plate({-54, -70, 108, 12}, marble, 3)
        .solid(ellipse(around({0, -72}, 80, 18)), paper, 1.6)
        .solid(svg("M-16-76Q-22-110-10-118H10Q22-110 16-76z"), paper, 1.6)
        .stroke(svg("M16-108Q30-104 18-86"), paper.dark, 3);
}

void drawAttic(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Planks, atticPine.darker(0.25)},
                  .floor = {Pattern::Boards, atticPine.darker(0.15)},
                  .ceiling = Ceiling::Attic,
                  .trim = atticPine.darker(0.4),
                  .table = atticPine,
                  .light = moonGlow,
                  .lamp = {359, 130},
                  .gloom = 0.82};
    room.leftWall.add(cobweb(80), {0, 170});
    room.rightWall.add(cobweb(60), {20, 170});
    room.lamps.add(lightShaft(220, {330, 470}, moonGlow), {359, 130});
    ScreenArt& scene = art.scene("main2", interior(room));
    scene.onWall("zoom9", {359, 124}, 126, Subject(dormerWindow(), dials(codes.dormer)).against(atticBackdrop()));
    // The nursery end: the frieze along the wall, the rocking horse and the cradle; dust sheets at the other end.
    scene.onWall("zoom7", {220, 250}, 150,
                 Subject(friezeBoard(codes.trunk),
                         tileBoard({.faces = friezePanels(codes.trunk),
                                    .columns = 6,
                                    .ground = nurseryBlue,
                                    .uncovers = Picture().hitArea(box({0, 0, 600, 100})).add(friezeFlags(true))}))
                     .against(atticBackdrop()));
    scene.add(rockingHorse(), {272, 352}, 0.8);
    scene.onFloor("zoom8", {420, 430}, 150, Subject(nurseryTrunk(), dials(codes.trunk)).against(atticBackdrop()));
    scene.onFloor("zoom10", {140, 440}, 116, Subject(dollsCradle()).against(atticBackdrop()));
    scene.add(coveredHeap(painted(0xB8B0A0)).closed(), {590, 350}, 0.55);
    scene.add(coveredHeap(painted(0xA8A090)).closed(), {530, 326}, 0.4);
    scene.add(Picture().icon("rocking-chair", around({}, 90), atticPine.lighter(0.1)), {555, 266});
    scene.add(chair(atticPine.darker(0.1), nurseryBlue).picture, {470, 330}, 0.6);
    scene.add(hangingLantern(40, firelight), {200, 150});
    scene.passage("main1", {620, 450}, Sign::Down, {570, 410, 100, 70});
}

// ---- The servants' rooms

// The footman's tin box at the foot of his bed, with its four number dials.
Prop tinBox() {
    return strongbox(painted(0x5A6A7A), steel);
}

// The butler's little writing desk by the stair, its slope up and the wages book left on it.
Prop writingSlope() {
    Picture body;
    body.contactShadow({0, 166}, 380);
    for (const double x : {-150.0, 130.0}) body.column(box({x, 40, 20, 126}, 3), towerOak, 1.6);
    body.plate({-170, 20, 340, 26}, towerOak.lighter(0.05), 4)
        .add(timber({-160, 46, 320, 40}, towerOak.darker(0.1), 2))
        .solid(svg("M-160 20L-150-50H150L160 20z"), towerOak.lighter(0.12), 2)
        .fill(box({-150, -48, 300, 10}), towerOak.dark)
        .add(Picture().icon("feather", around({}, 60), paper), {150, -70}, 1, 20)
        .solid(box({110, -60, 30, 16}, 3), ebony, 1.4);
    return {.body = body, .face = around({-20, -20}, 220, 70), .cavity = around({-20, -20}, 220, 70)};
}

// The maid's bedside stool, a candle and the almanac on it.
Prop bedsideStool() {
    Picture body;
    body.contactShadow({0, 166}, 260)
        .column(box({-100, 20, 24, 146}), towerOak, 1.6)
        .column(box({76, 20, 24, 146}), towerOak, 1.6)
        .stroke(line({-88, 110}, {88, 110}), towerOak.dark, 8)
        .plate({-130, 0, 260, 24}, towerOak.lighter(0.1), 4)
        .add(candles(), {-80, 0}, 1.4);
    return {.body = body, .face = around({40, -40}, 150, 80), .cavity = around({40, -40}, 150, 80)};
}

// The lamp shelf by the stair, where the boy trimmed the lamps and oiled the clock: a lamp, folded cloths and the can.
Prop lampShelf() {
    Picture body;
    body.dropShadow(box({-220, 40, 440, 22}, 3), 5)
        .plate({-220, 40, 440, 22}, towerOak, 3)
        .solid(svg("M-200 62L-170 130H-150L-180 62z"), towerOak.darker(0.2), 1.6)
        .solid(svg("M200 62L170 130H150L180 62z"), towerOak.darker(0.2), 1.6)
        .add(tableLamp(painted(0x6A8A6A)), {-150, 40}, 1.3)
        .plate({100, 10, 90, 30}, ticking, 3, 1.4)
        .plate({106, -14, 80, 24}, ticking.darker(0.1), 3, 1.4);
    return {.body = body, .face = around({0, 0}, 140, 80), .cavity = around({0, 0}, 140, 80)};
}

// The footman's boots on their mat by the door: the right one, tipped over, lets fall what was stuffed into its toe.
// It stands leaning on its toe, so top-heavy that it is seen to want only a touch to fall; fallen, it lies on the mat
// on the back of its leg, its toe up and its mouth by what fell out of it.
Prop bootRow() {
    Picture body;
    body.contactShadow({0, 160}, 400).plate({-200, 150, 400, 16}, painted(0x6A3A2A), 3);
    body.add(Picture().icon("leather-boot", around({}, 150), ebony.lighter(0.1)), {-100, 76});
    const Picture boot =
        Picture().add(Picture().icon("leather-boot", around({-75, -75}, 150), ebony.lighter(0.18)), {145, 151}, 1, 8);
    // A glint of brass shows at the mouth of the right one. It is the gear's, and goes with the gear when the boot is
    // tipped: left on the fallen boot it read as a ring to take, which no tap answered.
    const Picture glint = Picture()
                              .glow(around({56, 10}, 70, 30), gold.light.faded(0.6))
                              .stroke(svg("M40 14Q56 2 72 14"), clockBrass.base, 5);
    return {.body = body,
            .contents = Picture(),
            .leaves = {fading(glint), sliding(boot, {40, 24}, -98)},
            .face = around({70, 76}, 130, 150),
            .faceOnLeaf = false,
            .cavity = around({10, 130}, 80, 40)};
}

void drawServantsRooms(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Plaster, painted(0x9A9080)},
                  .floor = {Pattern::Boards, towerOak.lighter(0.1)},
                  .ceiling = Ceiling::Attic,
                  .dado = Finish{Pattern::Planks, servantsGrey.darker(0.3)},
                  .trim = towerOak,
                  .table = towerOak,
                  .light = firelight,
                  .lamp = {380, 150},
                  .gloom = 0.86,
                  .dressing = Picture().add(rug(painted(0x6A4A5A), paper).closed(), {380, 450}, 0.45)};
    room.leftWall.add(window({.width = 60, .height = 90, .frame = towerOak, .sky = Sky::Night}), {70, 200});
    room.rightWall.add(wallShelf(towerOak, 100).picture, {60, 200});
    room.rightWall.add(books(80, 5), {60, 198});
    ScreenArt& scene = art.scene("main3", interior(room));
    // Two narrow iron beds under the slope of the roof, the washstand and the pegs between them.
    scene.add(pegRail(), {380, 210}, 0.8);
    scene.add(washstand(), {380, 336}, 0.8);
    scene.add(bed(ticking, nightIron).picture, {250, 360}, 0.75);
    scene.add(bed(painted(0x7A6A8A), nightIron).picture, {520, 360}, 0.75);
    scene.onFloor("zoom11", {250, 446}, 100, Subject(tinBox(), dials(codes.box)).against(garretBackdrop()));
    scene.onFloor("zoom12", {110, 446}, 110, Subject(writingSlope()).against(garretBackdrop()));
    scene.onFloor("zoom13", {420, 400}, 70, Subject(bedsideStool()).against(garretBackdrop()));
    scene.onWall("zoom14", {520, 200}, 110, Subject(lampShelf()).against(garretBackdrop()));
    scene.onFloor("zoom15", {630, 456}, 110, Subject(bootRow()).against(garretBackdrop()));
    scene.add(hangingLantern(60, firelight), {300, 60});
    scene.passage("main1", {40, 320}, Sign::Left, {10, 260, 60, 120});
}

// ---- Inner views

// The wages book open at the last quarter: each servant's name and what was paid, and in the lord's hand four
// figures underlined.
Prop wagesPages(const Code& code) {
    return book(ledgerRed, gold).showing(clueRow(code)).opened();
}

// The almanac at the month he died, the same wire-bound pad as in the hand: four days ringed on its leaf, their dates
// in the almanac's Roman figures.
Prop almanacPages(const Code& code) {
    Picture body;
    body.dropShadow(box({-132, -150, 264, 300}, 4), 6).add(almanacBooklet(false), {0, 18}, 2.7);
    return Prop{.body = body, .face = around({0, 80}, 220, 140), .cavity = around({0, 80}, 220, 140)}.showing(
        clueRow(code));
}

// Silas's letter unfolded: his seal and a sketch of the family tomb in the churchyard, where he means to hide it.
Prop letterOpened() {
    Picture body;
    body.dropShadow(box({-170, -150, 340, 300}, 4), 6).add(sheet(box({-170, -150, 340, 300}, 4), vellum));
    body.add(handwriting({-140, -120, 280, 90}, 4, ink.faded(0.35)));
    Picture sketch;
    const auto pencil = ink.faded(0.55);
    sketch.stroke(svg("M-70 120V20L0-30L70 20V120M-92 120H92M-30 120V52Q0 26 30 52V120M0-30V-62M-14-50H14"), pencil, 4)
        .stroke(svg("M-120 120Q-132 60-112 20Q-96 60-104 120M112 120Q132 60 116 20Q98 60 104 120"), pencil, 3)
        .stroke(svg("M-30 120L-46 142M30 120L46 142"), pencil, 3)
        // The broken seal keeps to the sheet's corner, clear of the sketch, where a stranger looks for a signature.
        .ball({146, 130}, 16, plum, 1.6)
        .text("S", around({146, 130}, 20), {.size = 18, .color = gold.light});
    return {
        .body = body,
        .contents = sketch,
        .leaves = {fading(Picture()
                              .fill(box({-150, -10, 300, 150}), downwards({0, -10, 1, 150}, vellum.dark, vellum.base))
                              .stroke(line({-150, -10}, {150, -10}), vellum.dark.faded(0.8), 3)
                              .ball({0, 60}, 26, plum, 1.8)
                              .text("S", around({0, 60}, 34), {.size = 30, .color = gold.light}))},
        .face = around({0, 60}, 300, 160),
        .cavity = around({0, 60}, 300, 160)};
}

// The first move on a board of buttons: the row of its buttons, the pointing hand on the one to press, and the goal.
Picture firstPressHint(const std::vector<Material>& buttons, int first, const Picture& goal) {
    Picture row;
    const double left = -(std::ssize(buttons) - 1) * 60.0;
    row.recess(around({}, std::ssize(buttons) * 120.0, 120), ebony, 8);
    for (int button = 0; button < std::ssize(buttons); ++button)
        row.ball({left + button * 120, 0}, 34, buttons[button], 2.5)
            .icon("clockwise-rotation", around({left + button * 120, 0}, 40), white.faded(0.85));
    row.stroke(circle({left + first * 120, 0}, 46), rgb(0xF2EFE6), 6)
        .add(ui::pointingHand(1.2), {left + first * 120 + 30, 14});
    return inARow({row, lookHint(goal)});
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", wagesPages(codes.box));
    art.view("iner2", almanacPages(codes.dormer));
    art.view("iner3", letterOpened());
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.clockCase = art.code("zoom2", tools(6), icon("clockwork", clockBrass)),
                      .trunk = art.code("zoom8", animals(6), icon("paw", ruby)),
                      .dormer = art.code("zoom9", romanNumerals(12), icon("calendar", painted(0x6A7A9A))),
                      .box = art.code("zoom11", digits(10), icon("coins", gold))};
    drawChamber(art, codes);
    drawAttic(art, codes);
    drawServantsRooms(art, codes);
    drawInnerViews(art, codes);
    art.hint(2, firstPressHint({ruby, sapphire, amber, amethyst}, 0, art.goal("zoom5")));
    art.hint(13, firstPressHint({pinRuby, clockBrass, pinSteel}, 0, art.goal("zoom3")));
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level07

// The seventh night: up the steps from the cellar into the clock tower, whose clock stopped at the hour the lord died,
// and about the attic and the servants' rooms under its roof, until its works run again and give up Silas's letter.
#include "levels/hv/framework/art.h"

#include <cmath>
#include <string>

#include "art/clues.h"
#include "art/kit.h"
#include "art/menus/scenery.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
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

// The clock's pendulum: a long brass rod and its heavy bob.
Picture pendulumItem() {
    return Picture().add(pendulum(100, clockBrass), {0, -70}, 1.0);
}

// The oil can of the clockmaker, with a long thin spout.
Picture clockOilCan() {
    return Picture()
        .solid(svg("M-40 40H40V-6Q40-26 0-30Q-40-26-40-6z"), painted(0x3A6A4A), 2)
        .solid(svg("M-6-30L44-66L48-62L4-24z"), brass, 1.4)
        .stroke(svg("M40 0Q66 0 60 30"), nightIron.base, 6)
        .fill(box({-30, 6, 60, 16}), paper.base.faded(0.6))
        .icon("oil-drum", around({0, 14}, 14), ink);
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

// The servants' almanac: a paper-bound calendar for the year, a crescent on its cover.
Picture almanacBooklet() {
    return Picture()
        .solid(box({-44, -54, 88, 108}, 3), painted(0x6A7A9A), 2)
        .plate({-32, -40, 64, 56}, vellum, 3, 1.2)
        .icon("calendar", around({0, -12}, 44), ink)
        .stroke(line({-30, 32}, {30, 32}), vellum.base, 3);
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
    tagged.add(motifBadge(code.motif), {0, 90}, 0.3);
    return Prop{.body = body, .face = around({0, 0}, 400, 250), .cavity = around({0, 0}, 400, 250)}.showing(tagged);
}

// The clock case: a tall oak cupboard against the wall, glazed over its weights, where the winding key hangs.
Prop clockCase() {
    Prop cupboard = grandfatherClock(towerOak, clockBrass);
    cupboard.contents.add(Picture().add(windingCrank().silhouette(ink.faded(0.4)), {0, 0}, 0.9));
    return cupboard;
}

// The going train's three wheels, drawn behind the pins of the board: where the board puts them.
constexpr double trainRadius = 62;
constexpr double trainSpan = 107;  // between neighbouring wheels, so that two teeth of each mesh

// The clock's works in their iron frame: the going train, a row of empty arbors where four wheels were taken out, an
// oil cup and, under the frame, the drum where the striking work keeps what it was given.
Prop clockWorks() {
    Picture body;
    body.contactShadow({0, 166}, 470)
        .plate({-236, -166, 472, 320}, frameIron, 10)
        .plate({-222, -152, 444, 292}, ebony.lighter(0.05), 6);
    for (const double x : {-226.0, 226.0}) body.column(box({x - 10, -166, 20, 332}), frameIron.lighter(0.1), 1.8);
    for (int wheel = -1; wheel <= 1; ++wheel)
        body.add(greatGear(trainRadius + 14, clockBrass.darker(0.35), 24), {wheel * trainSpan, 14});
    // The row of arbors over the train, bare.
    body.plate({-200, -142, 400, 60}, frameIron.darker(0.2), 8);
    // The oil cup, and the drum under the frame.
    body.solid(svg("M-226 96H-180L-188 130H-218z"), clockBrass, 1.6);
    body.plate({60, 110, 160, 48}, frameIron.darker(0.1), 6).add(rivets({66, 114, 148, 40}, nightIron, 3));
    const Picture drumLid = Picture().plate({70, 114, 140, 40}, clockBrass.darker(0.2), 6).ball({140, 134}, 6, brass);
    return {.body = body,
            .contents = compartment({70, 114, 140, 40}, ebony),
            .leaves = {sliding(drumLid, {0, 44})},
            .face = {-222, -152, 444, 292},
            .faceOnLeaf = false,
            .cavity = around({140, 134}, 130, 40),
            .trim = clockBrass};
}

// The pins of the going train: ruby on the first wheel, gold on the middle one, steel on the last.
Symbols trainPins() {
    return counters(iconSymbols({"diamond-hard", "diamond-hard", "diamond-hard"}, {pinRuby, clockBrass, pinSteel}),
                    frameIron);
}

Fitting goingTrainBoard() {
    const auto ring = [](double x, Point button, const Material& colour) {
        return RingBoard::Ring{{x, 14}, trainRadius, 0, button, colour};
    };
    return Fitting(ringBoard({.faces = trainPins(),
                              .rings = {ring(-trainSpan, {-trainSpan, 110}, pinRuby), ring(0, {0, 110}, clockBrass),
                                        ring(trainSpan, {trainSpan, 110}, pinSteel)},
                              .size = 30}))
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
    // Once it swings, the bob beats to and fro behind the glass.
    const Picture swinging = Picture().add(pendulum(230, clockBrass), {0, -126}, 1, 0);
    return {.body = body, .contents = swinging, .face = around({0, 10}, 150, 260), .cavity = around({0, 10}, 150, 260)};
}

// The setting dials: a small dial for each of the tower's four faces, north, east, south and west, with a crank
// between each two that turns the pair of them by an hour, and one under the west dial that turns it alone.
Prop settingPanel() {
    Picture body;
    body.dropShadow(box({-230, -150, 460, 300}, 8), 6)
        .plate({-230, -150, 460, 300}, towerOak, 8)
        .plate({-214, -134, 428, 268}, frameIron, 6)
        .add(rivets({-220, -140, 440, 280}, clockBrass, 4));
    // The shafts that run from each dial to its face, out of the top of the panel.
    for (int face = 0; face < 4; ++face) body.add(tube(svg("M" + num(-150 + face * 100.0) + " -150V-40"), 8, steel));
    const char* const winds[] = {"N", "E", "S", "W"};
    for (int face = 0; face < 4; ++face)
        body.text(winds[face], around({-150 + face * 100.0, -112}, 30), {.size = 22, .color = clockBrass.light});
    return {.body = body, .face = {-214, -134, 428, 268}, .cavity = around({0, 100}, 120, 50)};
}

Fitting facesBoard() {
    return coupledBoard({.buttons = {{0.23, 0.86}, {0.45, 0.86}, {0.67, 0.86}, {0.85, 0.86}},
                         .dials = {{0.15, 0.45}, {0.38, 0.45}, {0.62, 0.45}, {0.85, 0.45}},
                         .size = 78,
                         .faces = clockHands(12)});
}

// The hatch to the attic in the boards over the chamber, and the winch on the wall that lets its ladder down. The
// winch's square arbor wants the winding key.
Prop ladderWinch() {
    Picture body;
    body.add(Picture().fill(box({-236, -166, 472, 110}), towerOak.darker(0.3).base))
        .add(planks({-236, -166, 472, 110}, 9, towerOak.darker(0.15), Run::Across))
        .fill(box({-170, -150, 160, 84}), rgb(0x0C0A10))
        .add(tube(svg("M-40-110V-20"), 5, steel))
        .plate({-40, 0, 220, 150}, violetStone.darker(0.1), 4)
        .solid(ellipse(around({70, 60}, 150, 90)), frameIron, 2)
        .roller(box({20, 40, 100, 40}, 10), nightIron.lighter(0.2), 1.6)
        .add(tube(svg("M20 50Q-40 40-40-20"), 5, steel))
        .solid(box({120, 48, 28, 24}, 3), nightIron.darker(0.2), 1.6)
        .fill(box({128, 54, 12, 12}), ink);
    const Picture shutFlap =
        Picture().plate({-170, -150, 160, 84}, towerOak.lighter(0.08), 4).ball({-30, -108}, 6, nightIron);
    Picture below;
    below.fill(box({-170, -150, 160, 84}), rgb(0x1A1420))
        .add(ladder(220, towerOak.lighter(0.1)), {-90, 70}, 0.8)
        .glow(around({-90, -110}, 160, 80), moonGlow.faded(0.45));
    return {.body = body,
            .contents = below,
            .leaves = {sliding(shutFlap, {170, 0})},
            .face = around({134, 60}, 90, 70),
            .faceOnLeaf = false,
            .cavity = around({-90, -108}, 150, 80)};
}

// The door from the chamber to the servants' rooms, low and iron-bound.
Prop servantsDoor() {
    Prop plain = door(towerOak, nightIron);
    return plain;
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
    room.rightWall.add(banner("raven", plum, 130), {80, 150});
    room.lamps.add(lightShaft(260, {359, 470}, moonGlow), {359, 150});
    ScreenArt& scene = art.scene("main1", interior(room));
    // The great dial fills the back wall, and the drive rods run from the works up to it.
    scene.add(dialFromBehind(96), {359, 150});
    scene.add(tube(svg("M359 246V300"), 8, steel));
    scene.add(greatGear(50, frameIron.lighter(0.1), 22), {240, 90});
    scene.add(greatGear(30, clockBrass.darker(0.3), 14), {470, 84});
    scene.add(tube(svg("M240 90H200V40"), 6, steel));
    scene.add(hangingLantern(60, firelight), {560, 44});
    // The clockmaker's bench on the left, with its tool board over it and its lamp.
    const auto bench = scene.add(workbench(towerOak.lighter(0.05), 190), {150, 360});
    scene.add(tableLamp(painted(0x3A4A6A)), {96, 254}, 0.6);
    scene.add(Picture().add(gearWheel(clockBrass.darker(0.2), 12), {}, 0.4), {190, 252});
    scene.onWall("zoom1", {150, 170}, 130, Subject(toolRack(codes.clockCase)).against(chamberBackdrop()));
    (void)bench;
    scene.onFloor("zoom2", {48, 440}, 150, Subject(clockCase(), dials(codes.clockCase)).against(chamberBackdrop()));
    scene.onFloor("zoom3", {359, 400}, 170,
                  Subject(clockWorks(), inlay(-30, 80).in(around({-203, 80}, 70, 50)),
                          Fitting(hollows({{0.14, 0.12}, {0.38, 0.12}, {0.62, 0.12}, {0.86, 0.12}}, 0, 50)).kept(),
                          goingTrainBoard())
                      .opensIn(4)
                      .against(chamberBackdrop()));
    scene.onFloor("zoom4", {500, 420}, 90,
                  Subject(pendulumShaft(), inlay(0, 200).in(around({0, 10}, 120, 240))).against(chamberBackdrop()));
    scene.onWall("zoom5", {540, 210}, 96, Subject(settingPanel(), facesBoard()).against(chamberBackdrop()));
    scene.onWall("zoom6", {240, 200}, 90, Subject(ladderWinch(), inlay(0, 90)).against(chamberBackdrop()));
    scene.onFloor("sdoor", {650, 336}, 120, {servantsDoor(), keyhole()});
    scene.passage("main3", {650, 270}, Sign::Right, {610, 200, 80, 130});
    scene.passage("main2", {230, 160}, Sign::Up, {190, 120, 80, 70});
    art.screen("zoom6").passage("main2", {250, 110}, Sign::Up, {130, 40, 230, 150});
}

// ---- The attic

// The nursery frieze: a procession of animals painted along a board, cut into six panels that were hung out of order.
// Four of the animals carry a little flag with a number.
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
        frieze.fit(code.symbol(place), around({x, 54}, 56))
            .stroke(line({x + 26, 10}, {x + 26, 44}), ink, 2)
            .fill(svg("M" + num(x + 26) + " 10h22v16h-22z"), paper.base)
            .text(std::to_string(place + 1), around({x + 37, 18}, 16), {.size = 14, .color = ink});
    }
    return frieze;
}

// The board of the frieze on the nursery wall under the eaves.
Prop friezeBoard(const Code& code) {
    Picture body;
    body.dropShadow(box({-236, -100, 472, 180}, 4), 6)
        .plate({-236, -100, 472, 180}, atticPine.darker(0.1), 4)
        .add(motifBadge(code.motif), {210, 60}, 0.28);
    return {.body = body, .face = {-222, -86, 444, 120}, .cavity = around({0, 60}, 100, 40)};
}

Symbols friezePanels(const Code& code) {
    return cutUp(Picture().fit(friezePainting(code), {0, 0, 600, 100}), 6, 1, nurseryBlue);
}

// The nursery's old trunk, its lid painted with a rocking horse.
Prop nurseryTrunk() {
    Prop trunk = chest(atticPine, nightIron);
    trunk.contents.add(Picture().add(pendulumItem().silhouette(ink.faded(0.35)), {0, 0}, 0.5, 90));
    return trunk;
}

// The dormer window of the attic: a casement whose latch has four numbered dials. Opened, its sill outside holds
// what was hidden from the house.
Prop dormerWindow() {
    Picture body;
    body.fill(svg("M-236 166V-40L0-166L236-40V166z"), atticPine.darker(0.3).base)
        .add(planks({-236, -40, 472, 206}, 8, atticPine.darker(0.2), Run::Down))
        .fill(svg("M-150 140V-40Q-150-120 0-130Q150-120 150-40V140z"), rgb(0x141A30));
    Picture night;
    night
        .fill(svg("M-150 140V-40Q-150-120 0-130Q150-120 150-40V140z"),
              downwards({0, -130, 1, 270}, rgb(0x1A1840), rgb(0x4A3A70)))
        .add(menus::moon(26, moonGlow), {70, -60})
        .plate({-150, 100, 300, 40}, slate.darker(0.2), 3);
    Picture casement;
    casement.plate({-150, -110, 300, 250}, atticPine, 4);
    for (const double x : {-140.0, 6.0})
        for (const double y : {-100.0, 20.0})
            casement.fill(box({x, y, 134, 110}), downwards({0, y, 1, 110}, rgb(0x2A2A50), rgb(0x4A4A7A)));
    casement.stroke(line({0, -110}, {0, 140}), atticPine.dark, 6);
    return {.body = body,
            .contents = night,
            .leaves = {swingingIn(casement, Side::Left)},
            .face = around({0, 20}, 250, 100),
            .faceOnLeaf = true,
            .cavity = around({0, 110}, 140, 40),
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

void drawAttic(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Planks, atticPine.darker(0.25)},
                  .floor = {Pattern::Boards, atticPine.darker(0.15)},
                  .ceiling = Ceiling::Attic,
                  .trim = atticPine.darker(0.4),
                  .table = atticPine,
                  .light = moonGlow,
                  .lamp = {359, 120},
                  .gloom = 0.82};
    room.leftWall.add(cobweb(80), {0, 170});
    room.rightWall.add(cobweb(60), {20, 170});
    room.lamps.add(lightShaft(200, {300, 470}, moonGlow), {359, 110});
    ScreenArt& scene = art.scene("main2", interior(room));
    scene.onWall("zoom9", {359, 112}, 96, Subject(dormerWindow(), dials(codes.dormer)));
    // The nursery end: the frieze along the wall, the rocking horse and the cradle; dust sheets at the other end.
    scene.onWall("zoom7", {220, 236}, 150,
                 Subject(friezeBoard(codes.trunk),
                         tileBoard({.faces = friezePanels(codes.trunk), .columns = 6, .ground = nurseryBlue})));
    scene.onFloor("zoom8", {400, 420}, 150, {nurseryTrunk(), dials(codes.trunk)});
    scene.onFloor("zoom10", {150, 430}, 110, dollsCradle());
    scene.add(coveredHeap(painted(0xB8B0A0)).closed(), {580, 360}, 0.55);
    scene.add(coveredHeap(painted(0xA8A090)).closed(), {520, 340}, 0.4);
    scene.add(Picture().icon("rocking-chair", around({}, 90), atticPine.lighter(0.1)), {560, 280});
    scene.add(hangingLantern(40, firelight), {200, 150});
    scene.passage("main1", {600, 450}, Sign::Down, {550, 410, 100, 70});
}

// ---- The servants' rooms

// The footman's tin box under his bed, with its four number dials.
Prop tinBox() {
    return strongbox(painted(0x5A6A7A), steel);
}

// The butler's writing slope on a chair, the wages book left on it.
Prop writingSlope() {
    Picture body;
    body.contactShadow({0, 166}, 340)
        .add(chair(towerOak, servantsGrey).picture, {0, 166}, 1.3)
        .solid(svg("M-150-30L150-60V20H-150z"), towerOak.lighter(0.1), 2);
    return {.body = body, .face = around({0, -20}, 200, 70), .cavity = around({0, -20}, 200, 70)};
}

// The maid's bedside stool, a candle and the almanac on it.
Prop bedsideStool() {
    Picture body;
    body.contactShadow({0, 166}, 260)
        .column(box({-100, 20, 24, 146}), towerOak, 1.6)
        .column(box({76, 20, 24, 146}), towerOak, 1.6)
        .plate({-130, 0, 260, 24}, towerOak.lighter(0.1), 4)
        .add(candles(), {-80, 0}, 1.4);
    return {.body = body, .face = around({40, -40}, 150, 80), .cavity = around({40, -40}, 150, 80)};
}

// The lamp room shelf, where the boy trimmed the lamps and oiled the clock: cloths, a lamp glass and the oil can.
Prop lampShelf() {
    Picture body;
    body.dropShadow(box({-220, 40, 440, 22}, 3), 5)
        .plate({-220, 40, 440, 22}, towerOak, 3)
        .add(hangingLantern(0, firelight), {-150, -20}, 1.2)
        .add(Picture().fill(box({-10, -6, 90, 46}), ticking.base).stroke(line({0, 10}, {76, 10}), ink.faded(0.4), 2),
             {100, 0});
    return {.body = body, .face = around({0, 0}, 140, 80), .cavity = around({0, 0}, 140, 80)};
}

// The footman's boots by the door: the right one, tipped, lets fall what was stuffed into its toe.
Prop bootRow() {
    Picture body;
    body.contactShadow({0, 166}, 400).plate({-200, 150, 400, 16}, towerOak, 3);
    body.add(Picture().icon("leather-boot", around({}, 140), ebony.lighter(0.1)), {-110, 90});
    const Picture boot = Picture().icon("leather-boot", around({}, 140), ebony.lighter(0.15));
    return {.body = body,
            .contents = Picture(),
            .leaves = {falling(boot, {60, 40}, 80)},
            .face = around({70, 90}, 120, 140),
            .faceOnLeaf = false,
            .cavity = around({40, 140}, 120, 40)};
}

void drawServantsRooms(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Limewash, servantsGrey.lighter(0.2)},
                  .floor = {Pattern::Boards, towerOak.lighter(0.1)},
                  .ceiling = Ceiling::Attic,
                  .dado = Finish{Pattern::Planks, servantsGrey.darker(0.3)},
                  .trim = towerOak,
                  .table = towerOak,
                  .light = firelight,
                  .lamp = {300, 200},
                  .gloom = 0.8};
    room.leftWall.add(window({.width = 60, .height = 90, .frame = towerOak, .sky = Sky::Night}), {70, 200});
    room.rightWall.add(wallShelf(towerOak, 100).picture, {60, 220});
    ScreenArt& scene = art.scene("main3", interior(room));
    // Two narrow iron beds under the slope of the roof, a washstand between them.
    scene.add(bed(ticking, nightIron).picture, {250, 360}, 0.75);
    scene.add(bed(painted(0x7A6A8A), nightIron).picture, {500, 360}, 0.75);
    scene.onFloor("zoom11", {250, 440}, 100, {tinBox(), dials(codes.box)});
    scene.onFloor("zoom12", {110, 440}, 110, writingSlope());
    scene.onFloor("zoom13", {380, 380}, 80, bedsideStool());
    scene.onWall("zoom14", {600, 220}, 100, lampShelf());
    scene.onFloor("zoom15", {620, 450}, 110, bootRow());
    scene.add(hangingLantern(60, firelight), {380, 60});
    scene.passage("main1", {40, 320}, Sign::Left, {10, 260, 60, 120});
}

// ---- Inner views

// The wages book open at the last quarter: each servant's name and what was paid, and in the lord's hand four
// figures underlined.
Prop wagesPages(const Code& code) {
    return book(ledgerRed, gold).showing(clueRow(code)).opened();
}

// The almanac open at the month he died: four days ringed, their dates in the almanac's Roman figures.
Prop almanacPages(const Code& code) {
    return book(painted(0x6A7A9A), vellum).showing(clueRow(code)).opened();
}

// Silas's letter unfolded: his seal and a sketch of the family tomb in the churchyard, where he means to hide it.
Prop letterOpened() {
    Picture body;
    body.dropShadow(box({-170, -150, 340, 300}, 4), 6).add(sheet(box({-170, -150, 340, 300}, 4), vellum));
    body.add(handwriting({-140, -120, 280, 90}, 4, ink.faded(0.35)));
    Picture sketch;
    sketch.icon("crypt-entrance", around({0, 50}, 130), ink.faded(0.2))
        .ball({120, 110}, 22, plum, 1.6)
        .text("S", around({120, 110}, 28), {.size = 24, .color = gold.light});
    return {.body = body,
            .contents = sketch,
            .leaves = {fading(Picture().plate({-150, -10, 300, 150}, vellum, 3, 1.2))},
            .face = around({0, 60}, 300, 160),
            .cavity = around({0, 60}, 300, 160)};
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
                      .trunk = art.code("zoom8", animals(6), icon("rocking-chair", atticPine)),
                      .dormer = art.code("zoom9", romanNumerals(12), icon("calendar", painted(0x6A7A9A))),
                      .box = art.code("zoom11", digits(10), icon("coins", gold))};
    drawChamber(art, codes);
    drawAttic(art, codes);
    drawServantsRooms(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level07

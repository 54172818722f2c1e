// A trawler of the ring stands in the dry dock. Prandel goes down to the drained dock floor, up the scaffold along
// her side and through a patch of new plates into her hold, where a false bottom keeps the ring's cargo.
#include "levels/pd/framework/art.h"

#include "levels/pd/level04/art.h"
#include "levels/pd/level04/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level04 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};
// The hook in the hold, under its hatch: where its copy hangs on the scene, and how large.
constexpr Point hookAt{359, 130};
constexpr double hookSize = 140;

struct Codes {
    Code hoist, toolbox, crate, bottom, valves;
};

// A pressure gauge for each value: its needle stands on the value's tick, counted from the left, and the ticks up
// to it are inked heavier, so that a reading can be counted as well as matched.
Symbols pressureGauges(int count = 8) {
    Symbols gauges;
    for (int value = 1; value <= count; ++value) {
        Picture dial;
        dial.ball({}, 46, brass, 2).solid(circle({}, 38), paper.lighter(0.4), 1.3);
        for (int tick = 0; tick < count; ++tick) {
            const double angle = -120 + tick * 240.0 / (count - 1);
            const bool reached = tick < value;
            dial.stroke(line(polar(reached ? 21 : 27, angle), polar(35, angle)), reached ? ink : ink.faded(0.35),
                        reached ? 6 : 2);
        }
        // Bold enough to be read on a dial a few fingers wide.
        const double needle = -120 + (value - 1) * 240.0 / (count - 1);
        dial.stroke(line({}, polar(33, needle)), ruby.dark, 9).ball({}, 8, steel, 1);
        gauges.push_back(dial);
    }
    return gauges;
}

// The marks that the ring paints on its crates, cut from tin in the stencils on the dock wall.
Symbols cargoMarks() {
    return iconSymbols({"anchor", "fish-bucket", "lighthouse", "seagull", "wave-crest", "cargo-crate"}, {ebony});
}

Codes codesOf(const LevelArt& art) {
    return {.hoist = art.code("zoom3", pressureGauges(), icon("valve", steel)),
            .toolbox = art.code("zoom7", numbers(9), icon("ship-bow", hullRed)),
            .crate = art.code("zoom14", cargoMarks(), icon("seagull", silver)),
            .bottom = art.code("zoom16", digits(), icon("notebook", paper)),
            .valves = sequenceOf(art, "zoom15", numbers(4), icon("flood", sapphire))};
}

// ---- Items

// A coiled air hose: loops of yellow rubber lying one on another, and its free end run out to a brass coupling.
Picture hosePicture() {
    const Material rubber = painted(0xD8B02A);
    Picture coil;
    for (int loop = 0; loop < 3; ++loop)
        coil.add(tube(ellipse(around({loop * 7.0 - 12, loop * 6.0 - 10}, 76, 54)), 10, rubber));
    coil.add(tube(svg("M14 20Q34 30 50 22"), 10, rubber));
    return coil.column(box({48, 14, 14, 16}, 2), brass, 1.4)
        .column(box({60, 17, 12, 10}, 2), brass.darker(), 1.2)
        .stroke(line({52, 14}, {52, 30}).append(line({57, 14}, {57, 30})), ink.faded(0.5), 1.2);
}

// A riveting hammer: a ribbed air cylinder over its grip, the rivet set held in its coiled spring at the front, and
// the stub of its air hose at the foot of the grip.
Picture rivetGunPicture() {
    Picture gun;
    gun.add(tube(svg("M-29 56Q-30 74-8 78"), 9, painted(0xD8B02A)))
        .column(box({-36, 46, 14, 12}, 2), brass, 1.2)
        .column(box({-40, 8, 22, 42}, 5), rubber, 1.5)
        .solid(svg("M-18 12Q-10 26-20 30"), steel, 1.4)
        .column(box({24, -7, 40, 10}, 2), steel, 1.4)
        .ball({66, -2}, 6, steel.darker(0.1), 1.2)
        .column(box({-44, -18, 70, 30}, 8), painted(0x4A6A7A), 1.6)
        .stroke(svg("M-20-18V12M-10-18V12M0-18V12"), ink.faded(0.45), 2)
        .stroke(svg("M28-12L32 8M34-12L38 8M40-12L44 8"), steel.light, 2.2)
        .column(box({-56, -12, 14, 18}, 3), brass, 1.2);
    return Picture().add(gun, {}, 1, -12);
}

Picture workOrderPicture() {
    Picture card;
    card.dropShadow(box(around({}, 70, 92))).solid(box(around({}, 70, 92), 2), paper, 1.4);
    card.fill(box({-35, -46, 70, 18}), hullRed.base).stroke(line({-24, -37}, {24, -37}), paper.light, 3);
    for (double y = -16; y < 36; y += 12) card.stroke(line({-24, y}, {24, y}), ink.faded(0.5), 2.5);
    return Picture().add(card, {}, 1, 8);
}

Picture blueprintPicture() {
    Picture roll;
    roll.solid(box({-46, -24, 92, 48}, 4), painted(0x2C5C9A), 1.5)
        .stroke(svg("M-34-10H30M-34 2H20M-34 14H26"), paper.base.faded(0.6), 2)
        .column(box({-52, -28, 14, 56}, 6), painted(0x3A6AAA), 1.4);
    return Picture().add(roll, {}, 1, -20);
}

void drawItems(LevelArt& art) {
    art.item(wrench, icon("spanner", steel));
    art.item(pumpLog, Picture().fit(book(painted(0x2F4A3A), brass).closed(), around({}, 96)));
    art.item(blueprint, blueprintPicture());
    art.item(hoistKey, key(steel, Bow::Ring));
    art.item(airHose, hosePicture());
    art.item(fuse, items::fuse(ruby));
    art.item(lantern, icon("old-lantern", brass));
    art.item(rivetGun, rivetGunPicture());
    art.item(workOrder, workOrderPicture());
    art.item(crowbar, icon("crowbar", ruby));
}

// ---- The trawler

// Her bow, as it stands over the dock floor: black above the waterline, red below, on keel blocks.
Picture trawlerBow() {
    Picture bow;
    const Path hull = svg("M0 40H420V330L360 336Q160 350 60 300Q10 200 0 40z");
    bow.solid(hull, hullBlack, 2.5)
        .within(hull,
                Picture().fill(box({0, 190, 420, 170}), downwards({0, 190, 420, 170}, hullRed.base, hullRed.dark)))
        .within(hull, Picture().stroke(line({0, 190}, {420, 190}), paper.base, 5));
    for (double y = 70; y < 330; y += 44)
        bow.within(hull, Picture().stroke(line({0, y}, {420, y}), ink.faded(0.35), 1.5));
    for (double x = 60; x < 420; x += 70)
        bow.within(hull, Picture().stroke(line({x, 40}, {x, 340}), ink.faded(0.25), 1.2));
    // Her name on the bow.
    bow.text("GULL", {150, 100, 200, 46}, {.size = 36, .color = paper.base.faded(0.85)});
    bow.within(hull, Picture().glow({-60, 40, 200, 300}, rgb(0xFFF1C8, 0.25)))
        .ball({90, 90}, 16, steel.darker(0.3), 2)
        .fill(circle({90, 90}, 10), rgb(0x08090C))
        .stroke(svg("M90 106Q96 150 88 186"), rgb(0x5A3A2A, 0.6), 5);
    bow.plate({-10, 20, 440, 24}, steel.darker(0.2), 2, 1.5);
    bow.add(railings(420, 50, steel.darker(0.1)), {210, 20});
    return bow;
}

Picture keelBlocks(double width) {
    Picture blocks;
    for (double x = 0; x < width; x += 110)
        blocks.plate({x, 0, 70, 44}, oak.darker(0.25), 2, 1.6).plate({x - 8, 44, 86, 20}, dockGranite, 2, 1.4);
    return blocks;
}

// Floodlights on a mast, and the pools of light that they throw.
Picture floodMast(double height) {
    Picture mast;
    mast.column(box({-6, -height, 12, height}), steel.darker(0.2), 1.4);
    for (const double x : {-26.0, 12.0})
        mast.plate({x, -height - 14, 22, 18}, steel, 2, 1.2).fill(box({x + 3, -height - 2, 16, 5}), floodlight);
    return mast.glow(around({0, -height}, 120, 70), rgb(0xFFF1C8, 0.35));
}

// The scaffold's guard rail: two poles on their uprights along the front of the planks.
Picture guardRail() {
    Picture rail;
    for (double x = 40; x < 718; x += 170) rail.column(box({x, 0, 12, 96}), scaffoldPine.darker(0.1), 1.4);
    rail.column(box({0, 10, 718, 10}, 4), scaffoldPine, 1.4).column(box({0, 50, 718, 10}, 4), scaffoldPine, 1.4);
    return rail;
}

// A dockyard crane against the night sky, beyond the dock's edge: a lattice tower and its jib.
Picture dockCrane() {
    const Color shade = rgb(0x141C28);
    Picture crane;
    crane.fill(box({-14, -220, 28, 220}), shade).fill(box({-150, -236, 260, 16}), shade);
    Path lattice;
    for (double y = -220; y < 0; y += 28)
        lattice.append(line({-14, y}, {14, y + 28})).append(line({14, y}, {-14, y + 28}));
    for (double x = -150; x < 110; x += 26) lattice.append(line({x, -236}, {x + 26, -220}));
    crane.stroke(lattice, rgb(0x28344A), 2)
        .fill(box({20, -250, 40, 30}), shade)
        .stroke(line({-130, -220}, {-130, -150}), rgb(0x28344A), 1.5)
        .fill(box({-138, -152, 16, 10}), shade)
        .fill(circle({-150, -230}, 4), rgb(0xFF5A4A));
    return crane;
}

// The stepped granite sides of the dock, down which the water has gone, with its tide line still wet on them.
Picture dockSteps(double width) {
    Picture steps;
    for (int step = 0; step < 3; ++step) {
        const double y = step * 16.0;
        steps.plate({0, y, width, 16}, dockGranite.darker(0.1 + step * 0.08), 0, 1.2);
    }
    return steps.fill(box({0, -40, width, 6}), rgb(0x2A4A3A, 0.6));
}

// The scaffold that stands along her side: uprights with their clamps, braces, and the planks of the deck above.
Picture scaffoldFrame() {
    Picture frame;
    for (const double x : {20.0, 250.0, 470.0, 690.0}) {
        frame.column(box({x - 8, 40, 16, 330}), scaffoldPine.darker(0.05), 1.4);
        for (const double y : {56.0, 300.0}) frame.plate({x - 12, y - 6, 24, 12}, steel, 2, 1.2);
    }
    frame.stroke(line({28, 300}, {242, 60}), scaffoldPine.dark.faded(0.8), 6)
        .stroke(line({478, 60}, {682, 300}), scaffoldPine.dark.faded(0.8), 6)
        .plate({0, 34, 718, 22}, scaffoldPine.darker(0.25), 0, 1.6)
        .add(planks({0, 34, 718, 22}, 1, scaffoldPine.darker(0.3)));
    return frame;
}

// ---- Subjects of this level's own

// The blocks on which her keel rests, with the wrench forgotten on one of them.
Prop keelBlockProp() {
    Picture body;
    body.plate({-220, 30, 140, 90}, oak.darker(0.25), 3, 2).plate({-236, 120, 172, 36}, dockGranite, 2, 1.6);
    body.plate({80, 30, 140, 90}, oak.darker(0.25), 3, 2).plate({64, 120, 172, 36}, dockGranite, 2, 1.6);
    body.solid(svg("M-240 30H240V-10Q0-60-240-10z"), hullRed, 2.5).stroke(line({-240, -6}, {240, -6}), ink, 2);
    body.add(rivetRow({-220, 10}, {220, 10}, 14, hullRed.lighter(0.2), 3));
    return {.body = body, .face = around({0, 80}, 140, 80), .cavity = around({0, 90}, 150, 70)};
}

// The pump house's cupboard, bolted shut against the weather. It wears no valve: that is the hoist's badge.
Prop pumpCupboard() {
    return wallCabinet(painted(0x3F5F6A), steel);
}

// The plate over the patch in her side, with fresh rivets.
Picture rivetedPatch() {
    Picture patch;
    patch.plate(around({}, 240, 140), hullRed.lighter(0.1), 4, 2);
    patch.add(rivets(around({}, 210, 110), steel.lighter(0.3), 7));
    patch.add(rivetRow({-100, 0}, {100, 0}, 7, steel.lighter(0.3), 6));
    return patch;
}

Prop hullPatch() {
    Picture body;
    body.plate(around({0, 0}, 420, 300), hullRed, 0, 2).add(rivets(around({}, 400, 280), hullRed.lighter(0.2), 5));
    for (double y = -100; y <= 100; y += 100) body.stroke(line({-210, y}, {210, y}), ink.faded(0.4), 2);
    Picture hole;
    hole.fill(box(around({0, 0}, 250, 150), 6), rgb(0x07090C)).glow(around({0, 40}, 200, 80), holdLight.faded(0.12));
    body.add(hole);
    return {.body = body, .face = around({0, 0}, 250, 150), .cavity = around({0, 0}, 240, 140)};
}

// A compressor on the scaffold: a fuse socket behind a window, and a coupling for a hose. Its one lamp lights when
// both are in: nothing on it reads as a dial.
Prop compressor() {
    Picture body;
    body.contactShadow({0, 150}, 360);
    body.roller(box({-180, 10, 260, 130}, 60), painted(0x2F6A4A), 2.5)
        .plate({80, -40, 110, 180}, painted(0x2F6A4A).darker(0.1), 8, 2)
        .plate({-160, 140, 40, 14}, iron, 2, 1.2)
        .plate({20, 140, 40, 14}, iron, 2, 1.2)
        .add(hazardStripes({-170, 120, 240, 12}));
    body.add(pilotLamp({135, -20}, 12, jade, false));
    body.recess({96, 10, 78, 56}, ebony, 4, 1.2).recess({96, 84, 78, 50}, ebony, 4, 1.2);
    Picture lit;
    lit.add(pilotLamp({135, -20}, 12, jade, true)).glow(around({135, -20}, 60), rgb(0x6AE08A, 0.5));
    return {.body = body, .contents = lit, .face = {96, 10, 78, 124}, .cavity = {-150, 30, 200, 90}};
}

Prop lanternHook() {
    Picture body;
    body.column(box({-14, -160, 28, 320}), scaffoldPine, 1.8).column(box({-180, -120, 360, 20}), scaffoldPine, 1.6);
    body.stroke(svg("M20-90Q60-90 60-60Q60-40 44-40"), ink, 6)
        .stroke(svg("M20-90Q60-90 60-60Q60-40 44-40"), iron.light, 3);
    return {.body = body, .face = around({50, -10}, 120, 110), .cavity = around({50, -10}, 130, 110)};
}

// The lantern as it hangs on the hook, lit the moment it is hung: its globe glows with the flame inside it, and the
// light spreads round it over the plate.
Jointed litLantern(LevelArt& art) {
    Picture lit;
    lit.glow(around({0, 4}, 190, 200), holdLight.faded(0.75))
        .add(art.picture(lantern))
        .fill(ellipse(around({0, 5}, 40, 52)), rgb(0xFFE4A4, 0.7))
        .fill(svg("M0-12Q8 0 6 9Q4 15 0 15Q-4 15-6 9Q-8 0 0-12z"), rgb(0xFFA83C))
        .fill(svg("M0-3Q4 4 3 9Q0 12-3 9Q-4 4 0-3z"), rgb(0xFFF8E0));
    return {.turning = lit};
}

// A hook under the hold's hatch, where a lantern belongs: its outline is chalked on the backing plate behind it.
Prop holdHook() {
    Picture body;
    const Rect backing{-72, -112, 144, 198};
    body.plate(backing, rust.darker(0.45), 6, 1.4);
    for (const Point bolt :
         {backing.at(0.12, 0.06), backing.at(0.88, 0.06), backing.at(0.12, 0.95), backing.at(0.88, 0.95)})
        body.ball(bolt, 4, steel.darker(0.2), 1);
    body.plate({-200, -150, 400, 40}, steel.darker(0.3), 2, 1.6)
        .add(rivetRow({-180, -130}, {180, -130}, 9, steel, 4))
        .stroke(svg("M0-110V-20Q0-4 14-4Q26-4 26-16"), ink, 7)
        .stroke(svg("M0-110V-20Q0-4 14-4Q26-4 26-16"), iron.light, 3);
    return {.body = body, .face = around({0, 18}, 120, 110), .cavity = around({0, 18}, 150, 120)};
}

// The boards of the hold's floor, under a puddle of bilge until the valves drain it; beneath lies the false bottom.
Prop falseBottom() {
    Prop floor = trapdoor(pine.darker(0.2), iron);
    floor.contents.add(contraband(), floor.cavity.centre(), 1.4);
    return floor;
}

// Behind the valves' panel the bilge runs away down the hold's drain once they are open. The drain pipe is plumbing:
// it comes down from the top of the box through a flange bolted to its back, is clamped to the back on its way, and
// pours into a slotted drain let into the box's floor, so that nothing of it stands free to be taken, and nothing
// round and spoked on the back reads as a wheel to be fitted.
Prop valvePanel() {
    Prop panel = puzzlePanel(steel.darker(0.2), brass);
    const Point drain = panel.cavity.centre() + Point{0, 20};
    // The top of the box's back, from the drain: the pipe goes up into the box's top there.
    const double top = panel.cavity.y - 18 - drain.y;
    const Color water = rgb(0x6AB0C0);
    const auto bolt = [](Picture& picture, Point at) { picture.ball(at, 4, iron.lighter(0.2), 1); };
    Picture drainage;
    drainage.within(box({-130, top, 260, 200}), tube(svg("M-86-200V-30Q-86 0-56 0H-26Q0 0 0 26V40"), 26, iron))
        .plate(around({-86, top + 7}, 50, 14), iron.darker(0.1), 2, 1.4)
        .plate(around({-86, -70}, 54, 12), iron.darker(0.1), 2, 1.2)
        .plate(around({0, 44}, 36, 10), iron.darker(0.1), 2, 1.2);
    for (const double x : {-106.0, -66.0}) {
        bolt(drainage, {x, top + 7});
        bolt(drainage, {x, -70});
    }
    // The bilge falls from the pipe's mouth into the drain in the floor, between the slots of its cover.
    const Rect cover = around({0, 108}, 150, 26);
    drainage.fill(ellipse(cover.inset(-5, -3)), iron.darker(0.2).base)
        .fill(ellipse(cover), rgb(0x0A1414))
        .stroke(svg("M-40 104Q0 96 40 104M-30 114Q4 120 34 112"), water.faded(0.7), 3);
    for (int slot = -3; slot <= 3; ++slot) drainage.stroke(line({slot * 18.0, 98}, {slot * 18.0, 118}), iron.light, 4);
    drainage.fill(svg("M-9 48Q-10 80-16 106H16Q10 80 9 48z"), water.faded(0.8))
        .stroke(svg("M-3 52Q-4 80-8 102"), rgb(0xD8F0F4, 0.7), 2);
    panel.contents.add(drainage, drain);
    return panel;
}

// A card screwed to the back of a box at its corners, in the margin around its tiles: it is part of the box, and not
// a thing to take.
Picture fixedCard(const Picture& card) {
    return Picture(card).add(screws(card.bounds().inset(12), steel, 7));
}

Prop steelToolbox() {
    return toolbox(painted(0x2F5F7A), steel);
}

Prop cargoCrate() {
    return crate(pine.darker(0.1), iron);
}

// ---- Scenes

void drawDockFloor(LevelArt& art, const Codes& codes) {
    Exterior dock{.sky = Sky::Night,
                  .distance = Distance::City,
                  .ground = {Pattern::Concrete, slate.darker(0.15)},
                  .facades = {{.finish = {Pattern::Ashlar, dockGranite},
                               .left = 0,
                               .right = 718,
                               .top = 110,
                               .roof = Roof::Coping,
                               .trim = dockGranite.lighter(0.1)}},
                  .light = floodlight,
                  .lamp = {250, 260},
                  .horizon = 350,
                  .behind = Picture().add(dockCrane(), {200, 110}),
                  .dressing = Picture()
                                  .add(dockSteps(718), {0, 302})
                                  .add(hazardStripes({0, 104, 718, 8}))
                                  .add(puddle(160), {300, 440})
                                  .add(puddle(110, moonlight, 3), {560, 470})
                                  .add(ladder(220, steel.darker(0.2)), {40, 130})
                                  .add(keelBlocks(300), {420, 328})
                                  .add(trawlerBow(), {400, 0}),
                  .lamps = Picture()
                               .add(floodMast(160), {300, 112})
                               .glow({120, 330, 360, 120}, rgb(0xFFF1C8, 0.22))
                               .glow({360, 20, 200, 260}, rgb(0xFFF1C8, 0.12)),
                  .seed = 4};
    ScreenArt& scene = art.scene("main1", exterior(dock));

    scene.onFloor("zoom3", {150, 350}, 170, {steelDoor(steel.darker(0.1), brass), keyhole(), dials(codes.hoist)});
    scene.passage("main2", {150, 290}, Sign::Up, {100, 210, 100, 130});
    art.screen("zoom3").passage("main2", {359, 300}, Sign::Up, {290, 140, 138, 240});
    scene.onWall("zoom2", {300, 168}, 78,
                 {pumpCupboard(), chalkedTool(art, Motion::Turn, wrench, bolts(painted(0x3F5F6A).darker(0.1)))});
    scene.onWall(
        "zoom4", {404, 240}, 72,
        {puzzlePanel(painted(0x4A4A3A), brass),
         pairBoard(iconSymbols({"cargo-crane", "boat-propeller", "life-buoy", "rope-coil"}, {amber, bronze, ruby, oak}),
                   4, icon("two-coins", brass), brass.darker(0.2))});
    scene.onWall("zoom6", {300, 272}, 70, poster(painted(0xC8B890)).showing(clueTiles(codes.crate, steel)));
    scene.onFloor("zoom1", {560, 392}, 110, keelBlockProp());
    scene.onFloor("zoom5", {300, 462}, 96, holder(Picture().add(bollard(), {0, -24}, 2.4)));
    scene.add(oilDrum(painted(0x2F5F7A)), {34, 470}, 0.9);
    scene.add(oilDrum(painted(0x7A3A2A)), {84, 478}, 0.9);
}

void drawScaffold(LevelArt& art, const Codes& codes) {
    Exterior side{
        .sky = Sky::Night,
        .distance = Distance::Sea,
        .ground = {Pattern::Boards, scaffoldPine.darker(0.2)},
        .facades = {{.finish = {Pattern::Riveted, hullBlack.lighter(0.1)},
                     .left = 0,
                     .right = 718,
                     .top = 60,
                     .roof = Roof::Coping,
                     .trim = steel.darker(0.2)}},
        .light = floodlight,
        .lamp = {420, 200},
        .horizon = 360,
        .dressing = Picture()
                        .fill(box({0, 304, 718, 56}), downwards({0, 304, 718, 56}, hullRed.base, hullRed.dark))
                        .fill(box({0, 298, 718, 8}), paper.base.faded(0.8))
                        .add(scaffoldFrame())
                        .add(guardRail(), {0, 372})
                        .add(rope({30, 90}, {690, 90}, 30)),
        .lamps = Picture()
                     .add(floodMast(40), {640, 120})
                     .glow({300, 60, 420, 300}, rgb(0xFFF1C8, 0.2))
                     .glow({0, 300, 718, 100}, rgb(0xFFF1C8, 0.08)),
        .seed = 2};
    ScreenArt& scene = art.scene("main2", exterior(side));

    TileBoard plates{.faces = cutUp(trawlerSide(), 3, 3, hullRed), .columns = 3, .ground = hullBlack};
    scene.onWall("zoom8", {200, 170}, 130,
                 {puzzlePanel(hullRed.darker(0.2), steel).showing(fixedCard(clueTiles(codes.toolbox, steel))),
                  tileBoard(plates)});
    scene.onWall("zoom9", {470, 180}, 130, {hullPatch(), chalkedTool(art, Motion::Strike, rivetGun, rivetedPatch())});
    scene.passage("main3", {470, 180}, Sign::Up, {420, 140, 100, 80});
    art.screen("zoom9").passage("main3", {359, 240}, Sign::Up, {260, 170, 200, 130});
    scene.onFloor("zoom10", {620, 400}, 130,
                  {compressor(), inlay(90, 70).in({96, 10, 78, 56}).kept(), inlay(0, 60).in({96, 84, 78, 50})});
    // The toolbox's dials keep to one row, as the code card writes them.
    scene.onFloor("zoom7", {340, 408}, 110, {steelToolbox(), dials(codes.toolbox, {.columns = 4})});
    scene.onFloor("zoom11", {120, 420}, 70, bucket(steel));
    scene.onWall("zoom12", {60, 240}, 80, lanternHook());
    scene.passage("main1", wayBack, Sign::Down);

    // Once the compressor runs, its hose carries air up to the patch, where the rivet gun is wanted.
    const Material hoseYellow = painted(0xD8B02A);
    scene.extras().put(tube(svg("M612 352Q560 330 566 270Q572 220 536 206"), 9, hoseYellow), "airline").untouchable();
    // In the patch's close-up it comes up from the compressor below, cut by the foot of the view.
    art.screen("zoom9")
        .extras()
        .put(Picture().within(box(viewRect), tube(svg("M640 500Q640 380 610 300Q590 240 560 226"), 22, hoseYellow)),
             "airline")
        .untouchable();
}

void drawHold(LevelArt& art, const Codes& codes) {
    // Her frames curve in towards the keel, as a hull's do.
    Picture ribs;
    for (const double x : {90.0, 210.0, 508.0, 628.0}) {
        const double bend = x < 359 ? 30 : -30;
        const std::string frame = "M" + std::to_string(x) + " 44Q" + std::to_string(x - bend * 0.4) + " 200 " +
                                  std::to_string(x + bend) + " 336";
        ribs.stroke(svg(frame), ink.faded(0.6), 22).stroke(svg(frame), rust.darker(0.25).base, 16);
    }
    // Where she was opened: the patch's hole high in her side, the floodlight falling in, and the ladder down.
    Picture way;
    way.fill(box({40, 70, 90, 60}, 6), rgb(0xFFF1C8, 0.85))
        .stroke(box({40, 70, 90, 60}, 6), rust.dark, 4)
        .add(lightShaft(80, {150, 300}, rgb(0xFFF1C8, 0.25)), {85, 100})
        .add(ladder(230, steel.darker(0.2)), {85, 130});
    Picture net;
    for (double x = 0; x <= 120; x += 15)
        net.stroke(svg("M" + std::to_string(x) + " 0Q" + std::to_string(x + 8) + " 60 " + std::to_string(x * 0.7 + 18) +
                       " 120"),
                   rgb(0x6A8A6A, 0.7), 1.5);
    for (double y = 10; y <= 110; y += 16)
        net.stroke(svg("M" + std::to_string(y * 0.15) + " " + std::to_string(y) + "Q60 " + std::to_string(y + 10) +
                       " " + std::to_string(120 - y * 0.3) + " " + std::to_string(y)),
                   rgb(0x6A8A6A, 0.7), 1.5);
    Interior hold{.wall = {Pattern::Riveted, rust.darker(0.35)},
                  .floor = {Pattern::Boards, pine.darker(0.35)},
                  .ceiling = Ceiling::Beams,
                  .trim = rust.darker(0.2),
                  .light = holdLight,
                  .gloom = 0.75,
                  .dressing = Picture()
                                  .add(ribs)
                                  .add(way)
                                  .add(net, {440, 60})
                                  .add(crateStack(pine.darker(0.3), 2).picture, {690, 380}, 0.8)
                                  .add(rope({200, 60}, {520, 60}, 24))
                                  .add(pipework({{560, 340}, {560, 200}, {700, 200}}, 14, iron.darker(0.1))),
                  .seed = 5};
    ScreenArt& scene = art.scene("main3", interior(hold));

    // The lantern settles on the hook and burns there from then on. Its outline is drawn within its edge, as large as
    // a bare hollow of it would be, so that the lantern once in covers its place to the rim.
    const Picture lamp = art.picture(lantern);
    const Rect edge = lamp.bounds();
    const Rect rim = hollowFor(lamp).bounds();
    const double filling = std::min(rim.w / edge.w, rim.h / edge.h);
    scene.onWall("zoom13", hookAt, hookSize, {holdHook(), inlay(litLantern(art), 0, 90 * filling, snugPlace(lamp))});
    art.screen("zoom13")
        .extras()
        .put(Picture().glow(around({359, 250}, 520, 380), holdLight.faded(0.35)), "glow")
        .untouchable();
    scene.onFloor("zoom14", {220, 420}, 120, {cargoCrate(), dials(codes.crate)});
    scene.onWall("zoom15", {590, 240}, 96, {valvePanel(), keyBoard(codes.valves, {.form = KeyBoard::Form::Round})});
    scene.onFloor(
        "zoom16", {430, 450}, 150,
        {falseBottom(), chalkedTool(art, Motion::Pry, crowbar, planks(pine.darker(0.15))), dials(codes.bottom)});
    scene.passage("main2", {640, 446}, Sign::Down);

    // The bilge stands over the boards until the valves have drained it.
    const Picture bilge =
        Picture().fill(svg("M300 420Q430 396 570 424Q600 470 430 478Q280 474 300 420z"), rgb(0x1A3A3A, 0.75));
    scene.extras().put(bilge, "bilge").untouchable();
    art.screen("zoom16")
        .extras()
        .put(Picture()
                 .fill(box({120, 150, 480, 250}, 40), rgb(0x1A3A3A, 0.7))
                 .stroke(svg("M150 200Q260 190 360 206T560 200"), white.faded(0.3), 2)
                 .stroke(svg("M170 260Q280 250 380 266T580 262"), white.faded(0.22), 2)
                 .stroke(svg("M160 330Q270 320 370 334T570 330"), white.faded(0.18), 2)
                 .fill(svg("M420 180Q470 172 520 184Q470 192 420 180z"), white.faded(0.25)),
             "bilge")
        .untouchable();
    // In the dark only the chalk of the lantern's outline, on the hook's own place for it, catches what little light
    // falls in.
    const Rect place = lanternPlace();
    scene.extras()
        .put(Picture()
                 .fill(box(viewRect), rgb(0x020406, 0.8))
                 .glow(around(place.centre(), 120), rgb(0xFFF1C8, 0.12))
                 .add(chalkedIcon("old-lantern"), place.centre(), place.h / 100),
             "dark")
        .untouchable();
    scene.extras().put(Picture().glow(around({359, 200}, 520, 360), holdLight.faded(0.4)), "glow").untouchable();
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(painted(0x2F4A3A), brass).showing(clueSlip(codes.hoist)).opened());
    art.view("iner2", note().showing(clueSlip(codes.bottom)));
    art.view("iner3", note(painted(0xC8D8EE)).showing(clueTrail(codes.valves)));
}

}  // namespace

Rect lanternPlace() {
    const Prop hook = holdHook();
    const Rect drawn = hook.closed().bounds();
    const double scale = hookSize / std::max(drawn.w, drawn.h);
    return around(hookAt + (hook.face.centre() - drawn.centre()) * scale, hook.face.h * scale);
}

Picture trawlerSide() {
    constexpr Rect frame{0, 0, 300, 300};
    Picture side;
    side.fill(box(frame), hullBlack.base).fill(box({0, 170, 300, 130}), hullRed.base);
    side.stroke(line({0, 170}, {300, 170}), paper.base, 8);
    side.text("GULL", {30, 50, 240, 70}, {.size = 56, .color = paper.light});
    side.icon("seagull", around({150, 140}, 50), paper.base.faded(0.8));
    for (int mark = 0; mark < 3; ++mark)
        side.stroke(line({20, 190 + mark * 36.0}, {44, 190 + mark * 36.0}), paper.base, 4);
    // A porthole aft, so that the plate there is not the bare plate at the bow turned round.
    side.fill(circle({250, 130}, 16), rgb(0x9AB8C8)).stroke(circle({250, 130}, 16), steel.base, 6);
    for (double y = 12; y < 300; y += 100) side.add(rivetRow({12, y}, {288, y}, 12, steel.darker(0.2), 4));
    return side.stroke(box(frame), ink, 3);
}

Picture contraband() {
    Picture cargo;
    cargo.plate(around({-20, 10}, 80, 56), pine.darker(0.1), 3, 1.5).plate(around({30, 18}, 70, 50), pine, 3, 1.5);
    cargo.icon("feather", around({-20, 10}, 40), paper).icon("feather", around({30, 18}, 36), paper);
    return cargo;
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawDockFloor(art, codes);
    drawScaffold(art, codes);
    drawHold(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::pd::level04

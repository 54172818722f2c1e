// The watermill by the race has stopped: its wheel hangs still over the pool and the stones are silent. Zik goes from
// the miller's parlour to the gear floor, up into the grain loft and down into the sluice vault, and puts six wheels
// back into the drive.
#include "levels/zik/framework/art.h"

#include <algorithm>
#include <cmath>

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level22/boards_art.h"
#include "levels/zik/level22/mill_art.h"
#include "levels/zik/level22/room.h"

namespace vantorels::levels::zik::level22 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code study, cabinet, bureau, chart, motor, locker, toolbox, cupboard, loftSafe, chest, strongbox, cellarLocker;
    Code twoKeys, threeKeys;
};

constexpr Material limewash = painted(0xC7AE82);
constexpr Material wornRed = painted(0x7A2C2A);
constexpr Color daylight = rgb(0xFFDDA6);
constexpr Color waterLight = rgb(0x9FD4CC);

// ---- Items

// The six wheels of the drive are alike: any of them fits any place.
Picture driveWheel() {
    return items::gearWheel(brass, 12);
}

// A note sealed in an envelope, its wax stamped with the emblem of what it tells; it is opened in its own view.
Picture sealedNote(const Material& envelope, const Material& wax, std::string_view emblem) {
    const Rect pocket = around({}, 96, 64);
    Picture note;
    note.dropShadow(box(pocket, 3), 3)
        .solid(box(pocket, 3), envelope, 1.6)
        .stroke(svg("M-47-31L0 8L47-31"), envelope.dark, 1.6)
        .ball({0, 8}, 15, wax, 1.4)
        .icon(emblem, around({0, 8}, 20), wax.light);
    return Picture().add(note, Point{}, 1, -6);
}

// The same envelope once opened in its view: its flap up over the note that stands out of it, the seal broken in two.
Picture openedNote(const Material& envelope, const Material& wax) {
    const Rect pocket = around({0, 14}, 96, 56);
    Picture note;
    note.dropShadow(box(pocket, 3), 3)
        .solid(polygon({{-48, -14}, {0, -48}, {48, -14}}), envelope.darker(0.15), 1.4)
        .solid(box({-36, -38, 72, 56}, 2), paper.lighter(0.3), 1.2);
    for (const double y : {-26.0, -16.0, -6.0}) note.stroke(line({-26, y}, {26, y}), ink.faded(0.55), 2.4);
    note.solid(svg("M-48-14L0 20L48-14V42H-48Z"), envelope, 1.6)
        .solid(svg("M-14-48A9 9 0 0 1-6-40L-10-36Z"), wax, 1)
        .solid(svg("M6-48A9 9 0 0 1 14-40L10-44Z"), wax, 1);
    return Picture().fit(Picture().add(note, Point{}, 1, -6), around({}, 100));
}

// The miller's pocket knife, shut: its tools folded into a red handle, their backs showing along its top. It is
// drawn at the size of its own view, its pivot at `knifePivot`.
constexpr Point knifePivot{40, 10};
const Rect knifeHandle{-230, -20, 300, 84};

// The backs of the blade along the handle's top, which go with the blade when it swings out.
Picture knifeBacks() {
    Picture backs;
    for (const double lift : {8.0, 14.0})
        backs.solid(box({knifeHandle.x + 30, knifeHandle.y - lift, knifeHandle.w - 60, 20}, 6), steel, 1.2);
    // The nick in the blade's back that a thumbnail opens it by.
    backs.fill(ellipse(around({-10, knifeHandle.y - 9}, 16, 6)), steel.dark);
    return backs;
}

Picture knifeFront() {
    Picture front;
    front.solid(box(knifeHandle, 42), ruby, 2.4)
        .stroke(box(knifeHandle.inset(8), 34), ruby.light.faded(0.5), 2)
        .fill(box(around({-120, 22}, 10, 30), 1.5), paper.light)
        .fill(box(around({-120, 22}, 30, 10), 1.5), paper.light);
    for (const Point rivet : {Point{-192, 22}, knifePivot}) front.ball(rivet, 8, steel, 1.2);
    return front;
}

// The knife's curved blade, pointing along +x from its pivot.
Picture knifeBlade() {
    Picture blade;
    blade.solid(svg("M-10-9H120Q172-10 196-34Q190 8 132 14H-10Z"), silver, 1.8)
        .stroke(svg("M24 6H128Q168 2 188-24"), steel.dark.faded(0.5), 1.4);
    return blade;
}

// The blade swung out of the handle, where it is taken from as the second knife.
Picture openBlade() {
    return Picture().add(knifeBlade(), posed(knifePivot, 1, 320));
}

// The blade as it is carried, 100 units across.
Picture loneBlade() {
    return Picture().fit(openBlade(), around({}, 100));
}

// Rope tied in a cross, with the blade's hollow laid along the knot's upper side, where it would go in: the knot
// says what cuts it from the first look. The blade is set down on its hollow, as large and as turned.
constexpr Pose bladeOnKnot = posed({0, -44}, 1, -45);
Fitting cutByTheBlade() {
    return tool(Motion::Cut, ropes().add(hollowFor(loneBlade()), bladeOnKnot), bladeOnKnot);
}

Picture shutKnife() {
    return Picture().dropShadow(box(knifeHandle, 42), 6).add(knifeBacks()).add(knifeFront());
}

// A tap opens the knife: the curved blade swings up out of the handle, and comes away from it as the second knife.
Prop pocketKnifeView() {
    // The blade that is taken lies just where it swung out to, as large as it is drawn on the handle.
    const Rect blade = openBlade().bounds();
    return {.body = Picture().dropShadow(box(knifeHandle, 42), 6),
            .face = around({}, 440, 300),
            .cavity = blade,
            .rewardScale = std::max(blade.w, blade.h) / 100};
}

Fitting bladeFoldsOut() {
    return [](Mount& mount) {
        const Pose folded = posed(knifePivot, 1, 180);
        const Pose out = posed(knifePivot, 1, 320);
        // The blade swings out, its backs leaving the handle's top with it, and stays there to be taken.
        mount.clip.put(knifeBacks()).until(mount.first);
        mount.clip.put(knifeBlade()).at(folded).move(mount.first, mount.end - 1, out).until(mount.end - 1);
        mount.clip.put(knifeFront());
        cueTap(mount, knifePivot + Point{-20, 20});
        mount.hint = tapHint(shutKnife());
    };
}

Picture handlePicture() {
    return items::crank(steel, oak);
}

Picture ladderPicture() {
    return icon("ladder", oak);
}

void drawItems(LevelArt& art) {
    art.item(key1, items::key(brass, Bow::Trefoil));
    art.item(key2, items::key(silver, Bow::Crown));
    art.item(cluePaper1, sealedNote(paper, ruby, "sunflower"));
    art.item(cluePaper2, sealedNote(paper.darker(0.1), sapphire, "compass"));
    art.laterLook(cluePaper1, openedNote(paper, ruby));
    art.laterLook(cluePaper2, openedNote(paper.darker(0.1), sapphire));
    art.item(accessCard, items::accessCard(sapphire));
    art.items({wheel1, wheel2, wheel3, wheel4, wheel5, wheel6}, driveWheel());
    art.item(handle, handlePicture());
    art.item(ladder, ladderPicture());
    art.item(manButton, items::looseButton(ruby));
    // The three buttons of the loft's panel each have a socket of their own shape.
    art.item(blueButton, items::tile(Outline::Round, sapphire, "water-drop"));
    art.item(greenButton, items::tile(Outline::Triangle, emerald, "wheat"));
    art.item(yellowButton, items::tile(Outline::Star, lemon, "sun"));
    art.item(scroll, icon("tied-scroll", paper));
    art.item(knife1, Picture().fit(Picture().add(shutKnife(), {}, 1, -24), around({}, 100)));
    art.item(knife2, loneBlade());
}

// ---- Places

Place parlour() {
    Interior room{.wall = {Pattern::Plaster, limewash},
                  .floor = {Pattern::Boards, oak},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::Panelling, millOak.darker(0.15)},
                  .trim = millOak.darker(0.35),
                  .light = lamplight,
                  .lamp = {359, 120},
                  .gloom = 0.7};
    const Rect glass = around({}, 130, 170);
    room.dressing.add(window({.kind = WindowKind::Sash,
                              .width = glass.w,
                              .height = glass.h,
                              .frame = millOak.darker(0.2),
                              .sky = Sky::Dusk,
                              .distance = Distance::Forest,
                              .curtains = painted(0x8C5A3A),
                              .outside = millRaceView(glass)}),
                      {359, 150});
    room.lamps.add(hangingLamp(70, painted(0x6B4A2A), lamplight), {359, 44});
    return interior(room);
}

Place gearFloor() {
    Interior room{.wall = {Pattern::Planks, millOak.darker(0.3)},
                  .floor = {Pattern::Boards, oak.darker(0.25)},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::RoughStone, wetStone},
                  .trim = millOak.darker(0.45),
                  .light = lamplight,
                  .lamp = {330, 120},
                  .gloom = 0.72,
                  .seed = 2};
    // The crown wheel up under the beams, which the upright shaft turns.
    room.dressing.add(greatGear(120, millOak.darker(0.35), 40), {359, -40});
    room.lamps.add(hangingLantern(40, lamplight), {150, 44});
    return interior(room);
}

Place grainLoft() {
    Interior room{.wall = {Pattern::Planks, pine.darker(0.3)},
                  .floor = {Pattern::Boards, oak.darker(0.2)},
                  .ceiling = Ceiling::Attic,
                  .trim = millOak.darker(0.35),
                  .light = daylight,
                  .lamp = {359, 110},
                  .gloom = 0.76,
                  .seed = 3};
    room.lamps.add(lightShaft(64, {-60, 300}, daylight), {359, 140});
    room.dressing.add(sackHoist(64), {452, 50})
        .add(window({.kind = WindowKind::Round,
                     .width = 80,
                     .frame = millOak.darker(0.2),
                     .sky = Sky::Dusk,
                     .distance = Distance::Forest}),
             {359, 110})
        .add(cobweb(60), {150, 172})
        .add(flourSacks(), {520, 336}, 0.75)
        .add(flourSacks(), {195, 336}, 0.6);
    return interior(room);
}

Place sluiceVault() {
    Interior room{.wall = {Pattern::RoughStone, wetStone.darker(0.2)},
                  .floor = {Pattern::Flagstones, stone.darker(0.3)},
                  .ceiling = Ceiling::Vault,
                  .trim = oak.darker(0.3),
                  .light = waterLight,
                  .lamp = {359, 260},
                  .gloom = 0.82,
                  .seed = 4};
    room.dressing.add(puddle(110, waterLight), {300, 372})
        .add(puddle(80, waterLight, 2), {470, 410})
        .add(cask(oak.darker(0.2)).picture, {628, 336}, 0.8);
    room.lamps.add(hangingLantern(60, lamplight), {470, 120});
    return interior(room);
}

// ---- Props of this level's own

// A sheet pinned flat, ruled under a ripple of the race: a clue is drawn on it.
Prop millSheet(const Picture& clue) {
    const Rect sheetArea = around({}, 300, 220);
    Prop note{.cavity = sheetArea.inset(24).inset(0, 10)};
    note.body.dropShadow(box(sheetArea)).solid(box(sheetArea, 4), paper.darker(0.05), 2);
    note.body.stroke(svg("M-60-88q10-6 20 0t20 0t20 0t20 0t20 0t20 0"), raceWater.dark.faded(0.5), 1.6)
        .stroke(line(sheetArea.at(0.1, 0.17), sheetArea.at(0.9, 0.17)), ink.faded(0.3), 1.2);
    for (const Point pin : {sheetArea.at(0.05, 0.06), sheetArea.at(0.95, 0.06)}) note.body.ball(pin, 6, wornRed, 1);
    return note.showing(clue);
}

// A timber wall that rises to the trap into the loft, high overhead; the floor's hatch lies in front of it.
Prop loftWall() {
    const Rect trap{-70, -336, 140, 70};
    Prop wall{.face = {-140, -272, 280, 264}, .cavity = trap};
    wall.body.add(planks({-150, -340, 300, 340}, 6, millOak.darker(0.25), Run::Down));
    wall.body.add(timber({-156, -344, 312, 26}, millOak.darker(0.4), 5));
    wall.body.recess(trap, ebony.darker(0.5), 2, 1.5).glow(trap.inset(-10), daylight.faded(0.35));
    for (const double y : {-300.0, -280.0}) wall.body.stroke(line({trap.x, y}, {trap.right(), y}), millOak.dark, 1.2);
    return wall;
}

Prop floorHatch() {
    return trapdoor(oak.darker(0.1), iron);
}

// The keys of a panel, with the order in which they are pressed on a card beside it once the panel is found.
Fitting withGoal(const Code& code) {
    return [code](Mount& mount) {
        keyBoard(code).draw()(mount);
        mount.goal = clueRow(code);
    };
}

// Two oak pegs driven into a batten that is bolted to the wall, where something long hangs. The batten casts its
// shadow on the planks and is held by iron straps at its ends, so that it reads as part of the wall, not a thing to
// take.
Prop wallPegs() {
    const Rect batten{-200, -24, 400, 34};
    Picture pegs;
    pegs.dropShadow(box(batten, 4), 8).plate(batten, millOak.darker(0.3), 4, 2);
    for (const double x : {-186.0, 186.0}) {
        pegs.plate({x - 11, -36, 22, 58}, iron.darker(0.2), 3, 1.2);
        for (const double y : {-28.0, 14.0}) pegs.ball({x, y}, 3.5, iron.lighter(0.2), 1);
    }
    for (const double x : {-80.0, 0.0, 80.0})
        pegs.ball({x, -7}, 5, iron, 1).stroke(line({x - 3, -10}, {x + 3, -4}), iron.dark, 1.4);
    for (const double x : {-160.0, 160.0}) {
        pegs.dropShadow(box({x - 4, -90, 20, 70}, 6), 5);
        pegs.roller(box({x - 10, -96, 20, 78}, 6), millOak.lighter(0.1), 2);
        // Where the peg goes into the batten.
        pegs.fill(ellipse(around({x, -20}, 28, 9)), millOak.dark.faded(0.7));
    }
    return {.body = pegs, .cavity = around({0, -80}, 380, 150)};
}

// A card laid over the board's corner and tacked at its top left, its bottom right corner curling up off the slate
// with the slate's shade under it: a loose thing on the board, with a grain of its own, never a hollow in it.
Picture looseCard() {
    const Rect card = around({}, 200, 150);
    const Material stock = painted(0xB8A47A);
    const Point corner = card.at(1, 1);
    const Point lifted = corner + Point{-46, -34};
    const Path flat = polygon(
        {card.at(0, 0), card.at(1, 0), {card.right(), corner.y - 46}, {corner.x - 62, card.bottom()}, card.at(0, 1)});
    Picture sheet;
    sheet.dropShadow(box(around({2, 3}, 200, 150), 6), 6);
    sheet.fill(flat, stock.base).stroke(flat, stock.dark, 2);
    // The fibres of the card: long faint streaks from edge to edge, as in pressed pulp.
    for (double y = card.y + 12; y < card.bottom() - 6; y += 11) {
        const double end = y > corner.y - 46 ? corner.x - 62 + (card.bottom() - y) * 16 / 46 : card.right();
        sheet.stroke(line({card.x + 3, y}, {end - 3, y + 1.5}), stock.dark.faded(0.82), 1.2);
    }
    // The curled corner: its underside, paler, turned back over the card, and the gap under it in shade.
    const Path curl = polygon({{card.right(), corner.y - 46}, lifted, {corner.x - 62, card.bottom()}});
    sheet.fill(polygon({{card.right(), corner.y - 46}, corner, {corner.x - 62, card.bottom()}}), ink.faded(0.7));
    sheet.fill(curl, stock.light).stroke(curl, stock.dark, 2);
    // The tack through the top left corner.
    const Point tack = card.at(0, 0) + Point{20, 20};
    sheet.fill(circle(tack + Point{2, 3}, 9), ink.faded(0.5)).ball(tack, 9, brass, 1.5);
    return sheet;
}

// ---- Scenes

void drawParlour(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", parlour());
    const auto desk = scene.add(art::desk(walnut, 260), {250, 392});
    const auto shelves = scene.add(bookcase(walnut, 130, 3), {575, 330}, 0.85);

    scene.onWall("zoom1", {190, 120}, 80, millSheet(cluePart(codes.cabinet, {0})));
    scene.onWall("zoom4", {90, 200}, 70, blackboard(millOak, painted(0x2E3A34)).showing(onCard(clueRow(codes.study))));
    scene.onWall("zoom6", {560, 100}, 64, millSheet(clueRow(codes.bureau)));
    scene.onWall("zoom16", {470, 210}, 96, {mazeBoard(), swipeMaze()});
    scene.onWall(
        "zoom9", {190, 210}, 74,
        {puzzlePanel(millOak.darker(0.2), brass).showing(cluePart(codes.cabinet, {1})),
         tileBoard({.faces = counters(iconSymbols({"corn", "sunflower", "chestnut-leaf"}, {amber, lemon, emerald})),
                    .places = {{0.2, 0.3}, {0.5, 0.3}, {0.8, 0.3}, {0.2, 0.72}, {0.5, 0.72}, {0.8, 0.72}},
                    .size = 62})});
    scene.onWall("zoom5", {90, 120}, 64,
                 {wallSafe(iron.darker(0.1), brass).showing(cluePart(codes.cabinet, {2})), dials(codes.study)});
    scene.on("zoom15", desk[0], 0.3, 80, {openLaptop(), dodgeGame(cluePart(codes.cabinet, {3}))});
    scene.on("zoom2", desk[0], 0.72, 50, tray(silver, wornRed));
    scene.on("zoom8", desk[0], 0.93, 44, folder());
    scene.on("zoom13", shelves[0], 0.5, 42, jewelBox(wornRed, gold));
    scene.on("zoom14", shelves[1], 0.5, 50, photoFrame(brass).showing(cluePart(codes.chest, {0})));
    scene.onFloor("zoom3", {90, 455}, 80, {chest(walnut, brass).showing(cluePart(codes.cabinet, {4})), keyhole()});
    scene.onFloor("zoom7", {400, 430}, 78, {cabinet(walnut, brass), dials(codes.bureau)});
    scene.onFloor("zoom10", {540, 440}, 84, {drawers(walnut, brass), dials(codes.cabinet)});
    scene.onWall("zoom11", {540, 426}, 44, {keypad(steel).showing(clueRow(codes.locker)), withGoal(codes.twoKeys)});
    scene.onFloor("zoom17", {250, 470}, 60, {floorSafe(), dials(codes.chart)});
    scene.onFloor("zoom12", {665, 410}, 130,
                  {door(millOak, iron), inlay(0, 90, snugPlace(items::accessCard(sapphire)))});
    scene.passage("main2", {665, 320}, Sign::Up, {630, 270, 70, 130});
}

// The generator's face: the red button is set into its left half and stays there, and the lock that it wakes beside
// it, in the right half.
constexpr Rect generatorButton{-216, -65, 140, 190};
constexpr Rect generatorLock{-76, -65, 140, 190};

void drawGearFloor(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", gearFloor());
    const auto bench = scene.add(workbench(millOak.darker(0.2), 230), {200, 395});
    scene.add(millstones(), {490, 405}, 0.72);
    scene.add(flourSacks(), {392, 352}, 0.8);

    scene.onWall("zoom32", {330, 160}, 200, {millDrive(), drivenByWater()});
    // The toolbox's code lies in four places: the two lockers by the door keep its last two symbols.
    scene.onWall("zoom19", {90, 110}, 62,
                 {wallCabinet(millOak, iron).showing(cluePart(codes.toolbox, {2})), dials(codes.motor)});
    scene.onWall("zoom20", {90, 205}, 62,
                 {locker(painted(0x4E6248)).showing(cluePart(codes.toolbox, {3})), dials(codes.locker)});
    scene.onWall("zoom28", {185, 92}, 56, millSheet(clueRow(codes.cellarLocker)));
    scene.onWall("zoom21", {490, 95}, 58, plaque(brass, walnut).showing(cluePart(codes.toolbox, {1})));
    scene.onWall("zoom34", {578, 95}, 58, plaque(silver, walnut).showing(clueRow(codes.motor)));
    scene.onWall("zoom22", {490, 185}, 66,
                 {blackboard(millOak).showing(cluePart(codes.toolbox, {0})), draggedOff(looseCard(), 200, {0, 150})});
    scene.onWall("zoom27", {578, 185}, 56, millSheet(cluePart(codes.chest, {1})));
    scene.onWall("zoom24", {180, 205}, 84, wallPegs());
    scene.on("zoom23", bench[0], 0.2, 64, {toolbox(), dials(codes.toolbox)});
    scene.on("zoom29", bench[0], 0.8, 60, {strongbox(iron, brass), dials(codes.cupboard)});
    scene.on("zoom31", bench[0], 0.5, 44, still(flourSacks()));
    scene.onFloor("zoom30", {90, 440}, 90,
                  {machine(painted(0x4E5A3A), brass).showing(clueRow(codes.chart)),
                   buttonSeat().in(generatorButton).kept(), keyhole().in(generatorLock)});
    scene.onFloor("zoom25", {620, 440}, 150, {loftWall(), inlay(0, 260, snugPlace(ladderPicture())).kept()});
    // The crank goes on the hatch's spindle by its square end and is wound round once, which lifts the hatch.
    art.screen("zoom25").onFloor("zoom26", {600, 440}, 110,
                                 {floorHatch(), inlay(Jointed{.turning = handlePicture(), .pivot = {-40, 26}}, 360)});
    // Up the ladder into the loft, and down through the open hatch into the vault, from close by as from the room.
    art.screen("zoom25").passage("main3", {359, 150}, Sign::Up, {300, 30, 118, 140});
    art.screen("zoom26").passage("main4", {359, 300}, Sign::ClimbDown, {270, 170, 178, 180});
    scene.passage("main3", {620, 250}, Sign::Up, {580, 200, 80, 90});
    scene.passage("main4", {520, 450}, Sign::ClimbDown, {480, 420, 80, 50});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawGrainLoft(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", grainLoft());
    scene.onFloor("zoom41", {359, 385}, 190, grainHopper());
    scene.onWall("zoom35", {100, 235}, 66, {wallSafe(iron, brass), dials(codes.loftSafe)});
    scene.onWall("zoom36", {205, 225}, 72,
                 {puzzlePanel(millOak.darker(0.2), brass),
                  hollows({{0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}}, 0, 105, {"water-drop", "wheat", "sun"})});
    scene.onWall("zoom37", {520, 215}, 56, millSheet(cluePart(codes.chest, {2})));
    scene.onWall("zoom40", {625, 225}, 56, millSheet(clueRow(codes.threeKeys)));
    scene.onFloor("zoom38", {120, 445}, 90, {chest(oak, brass), dials(codes.chest)});
    scene.onFloor("zoom39", {590, 445}, 90, {sack(painted(0xCDB88E)), cutByTheBlade()});
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawSluiceVault(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", sluiceVault());
    const auto shelf = scene.add(wallShelf(oak.darker(0.2), 150), {150, 262});
    scene.onFloor("zoom48", {359, 336}, 220, sluiceGate());
    scene.onWall("zoom43", {560, 160}, 58, millSheet(clueRow(codes.strongbox)));
    scene.onWall("zoom46", {150, 160}, 66, {keypad(iron), keyBoard(codes.threeKeys)});
    scene.on("zoom45", shelf[0], 0.5, 62, {strongbox(), dials(codes.strongbox)});
    scene.onFloor("zoom47", {90, 445}, 100, {locker(painted(0x4A3A3A)), dials(codes.cellarLocker)});
    scene.onFloor("zoom44", {560, 445}, 90, {crate(pine, iron), cutByTheBlade()});
    scene.onFloor("zoom42", {660, 452}, 60, bucket(copper));
    scene.passage("main2", {359, 446}, Sign::Up);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", envelope(paper, ruby).showing(art.goal("zoom9")));
    art.view("iner2", envelope(paper.darker(0.1), sapphire).showing(clueRow(codes.cupboard)));
    art.view("iner3", props::scroll().showing(clueRow(codes.loftSafe)));
    art.view("iner4", {pocketKnifeView(), bladeFoldsOut()});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .study = art.code("zoom5", moonPhases(8), icon("moon", silver)),
        .cabinet = art.code("zoom10", numbers(9), icon("water-mill", millOak)),
        .bureau = art.code("zoom7", zodiac(8), icon("sundial", brass)),
        .chart = art.code("zoom17", clockHands(12), icon("pocket-watch", gold)),
        .motor = art.code("zoom19", romanNumerals(12), icon("cog", iron)),
        .locker = art.code("zoom20", shapes(7), icon("cartwheel", oak)),
        .toolbox = art.code("zoom23", cardSuits(4), icon("spanner", steel)),
        .cupboard = art.code("zoom29", arrows(4), icon("compass", brass)),
        .loftSafe = art.code("zoom35", gems(6), icon("acorn", amber)),
        .chest = art.code("zoom38", numbers(11), icon("grain", amber)),
        .strongbox = art.code("zoom45", dicePips(5), icon("bread", amber)),
        .cellarLocker = art.code("zoom47", letters(8), icon("flour", paper)),
        .twoKeys = sequenceOf(art, "zoom11", iconSymbols({"sun", "moon"}), icon("key-card", sapphire)),
        .threeKeys = sequenceOf(art, "zoom46", iconSymbols({"barn-owl", "frog", "duck"}), icon("key", silver))};
    drawParlour(art, codes);
    drawGearFloor(art, codes);
    drawGrainLoft(art, codes);
    drawSluiceVault(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level22

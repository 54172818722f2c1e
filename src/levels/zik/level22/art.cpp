// The observatory on the mountain has gone dark: its dome will not turn. Zik climbs from the astronomer's study to the
// drive room, up into the telescope gallery and down into the plate vault, and puts six wheels back into the drive.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level22/boards_art.h"
#include "levels/zik/level22/room.h"

namespace vantorels::levels::zik::level22 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code study, cabinet, bureau, chart, motor, locker, toolbox, cupboard, starSafe, chest, strongbox, plateLocker;
    Code twoKeys, threeKeys;
};

constexpr Material nightBlue = painted(0x22345C);
constexpr Material plateGlass = painted(0x9FC4C8);

// ---- Items

// The six wheels of the dome's drive are alike: any of them fits any place.
Picture driveWheel() {
    return items::gearWheel(brass, 12);
}

void drawItems(LevelArt& art) {
    art.item(key1, items::key(brass, Bow::Trefoil));
    art.item(key2, items::key(silver, Bow::Crown));
    art.item(cluePaper1, items::paperScrap(paper, "star-formation"));
    art.item(cluePaper2, items::paperScrap(paper.darker(0.1), "ringed-planet"));
    art.item(accessCard, items::accessCard(sapphire));
    art.items({wheel1, wheel2, wheel3, wheel4, wheel5, wheel6}, driveWheel());
    art.item(handle, items::crank(steel, oak));
    art.item(ladder, icon("ladder", oak));
    art.item(manButton, items::looseButton(ruby));
    // The three buttons of the telescope's panel each have a socket of their own shape.
    art.item(blueButton, items::tile(Outline::Round, sapphire, "moon"));
    art.item(greenButton, items::tile(Outline::Triangle, emerald, "sun"));
    art.item(yellowButton, items::tile(Outline::Star, lemon, "comet-spark"));
    art.item(scroll, icon("tied-scroll", paper));
    art.item(knife1, icon("swiss-army-knife", ruby));
    art.item(knife2, icon("curvy-knife", silver));
}

// ---- Places

Place study() {
    Interior room{.wall = {Pattern::Panelling, nightBlue},
                  .floor = {Pattern::Parquet, walnut},
                  .ceiling = Ceiling::Beams,
                  .trim = walnut.darker(0.2),
                  .light = moonlight,
                  .lamp = {359, 120},
                  .gloom = 0.75};
    room.dressing.add(window({.kind = WindowKind::Arched,
                              .width = 130,
                              .height = 170,
                              .frame = walnut,
                              .sky = Sky::Night,
                              .distance = Distance::Mountains}),
                      {359, 150});
    room.lamps.add(hangingLamp(70, painted(0x2F5A48), lamplight), {359, 44});
    return interior(room);
}

Place driveRoom() {
    Interior room{.wall = {Pattern::Riveted, domeCopper.darker(0.35)},
                  .floor = {Pattern::TreadPlate, steel.darker(0.3)},
                  .ceiling = Ceiling::Pipes,
                  .trim = iron,
                  .light = lamplight,
                  .lamp = {300, 110},
                  .gloom = 0.7,
                  .seed = 2};
    room.dressing.add(greatGear(70, iron, 24), {200, 120}).add(greatGear(46, brass.darker(0.3), 16), {300, 96});
    return interior(room);
}

Place gallery() {
    Interior room{.wall = {Pattern::Ashlar, stone.darker(0.25)},
                  .floor = {Pattern::Boards, oak.darker(0.2)},
                  .ceiling = Ceiling::Vault,
                  .trim = domeCopper,
                  .light = moonlight,
                  .lamp = {359, 90},
                  .gloom = 0.8,
                  .seed = 3};
    // The slit of the dome, open to the stars.
    room.dressing.add(
        Picture().within(box({314, 44, 90, 150}, 12), landscape(Sky::Night, Distance::None, {314, 44, 90, 150})));
    return interior(room);
}

Place plateVault() {
    Interior room{.wall = {Pattern::Brick, painted(0x4A3A3A)},
                  .floor = {Pattern::Flagstones, stone.darker(0.2)},
                  .ceiling = Ceiling::Vault,
                  .trim = oak.darker(0.3),
                  .light = rgb(0xB8C8E8),
                  .lamp = {380, 130},
                  .gloom = 0.8,
                  .seed = 4};
    room.lamps.add(hangingLantern(60, lamplight), {380, 44});
    return interior(room);
}

// ---- Props of this level's own

Prop still(const Picture& picture) {
    return {.body = picture};
}

// A chart pinned flat: a clue is drawn on it.
Prop starChart(const Picture& clue) {
    const Rect sheetArea = around({}, 300, 220);
    Prop chart{.cavity = sheetArea.inset(24)};
    chart.body.dropShadow(box(sheetArea)).solid(box(sheetArea, 4), paper.darker(0.05), 2);
    chart.body.stroke(circle({}, 96), ink.faded(0.15), 2).stroke(circle({}, 60), ink.faded(0.15), 1.5);
    for (const Point pin : {sheetArea.at(0.05, 0.06), sheetArea.at(0.95, 0.06)}) chart.body.ball(pin, 6, ruby, 1);
    return chart.showing(clue);
}

// The great telescope of the gallery, on its iron pier.
Prop telescopeOnPier() {
    Picture body;
    body.column(svg("M-40 0L-28-120H28L40 0Z"), iron.darker(0.2))
        .add(Picture().roller(box(around({}, 300, 56), 20), domeCopper.lighter(0.1), 2), {0, -190}, 1, -28)
        .ball({0, -150}, 26, brass, 2);
    return {.body = body.hitArea(box({-150, -300, 300, 300}))};
}

// A rack of glass star plates, seen from the front.
Prop plateRack() {
    Picture rack;
    rack.plate({-150, -240, 300, 240}, oak.darker(0.2), 6, 2);
    for (int row = 0; row < 3; ++row)
        for (int plate = 0; plate < 6; ++plate)
            rack.plate({-136.0 + 46 * plate, -226.0 + 76 * row, 40, 64}, plateGlass, 3, 1.2);
    return {.body = rack};
}

// A high door into the gallery, with no stair up to it, and a hatch in the floor below.
Prop galleryWall() {
    const Rect doorway{-60, -330, 120, 140};
    Prop wall{.face = {-70, -180, 140, 170}, .cavity = doorway};
    wall.body.plate({-150, -340, 300, 340}, stone.darker(0.1), 4, 2).recess(doorway, ebony, 10, 1.5);
    wall.body.glow(doorway, moonlight.faded(0.4)).plate({-80, -192, 160, 12}, iron, 3, 1.5);
    return wall;
}

Prop smallBoxProp() {
    return jewelBox(nightBlue, gold);
}

Prop floorHatch() {
    Prop hatch = trapdoor(oak.darker(0.1), iron);
    return hatch;
}

// The keys of a panel, with the order in which they are pressed on a card beside it once the panel is found.
Fitting withGoal(const Code& code) {
    return [code](Mount& mount) {
        keyBoard(code).draw()(mount);
        mount.goal = clueRow(code);
    };
}

// A bracket on the wall, where something long hangs.
Prop wallBracket() {
    Picture bracket;
    bracket.plate({-120, -16, 240, 22}, iron, 4, 1.5);
    for (const double x : {-96.0, 96.0}) bracket.roller(box({x - 7, -60, 14, 50}, 4), iron.lighter(0.1), 1.5);
    return {.body = bracket, .cavity = around({0, -40}, 220, 90)};
}

// ---- Scenes

void drawStudy(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", study());
    const auto desk = scene.add(art::desk(walnut, 260), {250, 392});
    const auto shelves = scene.add(bookcase(walnut, 130, 3), {575, 330}, 0.85);

    scene.onWall("zoom1", {190, 120}, 80, starChart(cluePart(codes.cabinet, {0})));
    scene.onWall("zoom4", {90, 200}, 70, blackboard(pine, painted(0x27423A)).showing(clueRow(codes.study)));
    scene.onWall("zoom6", {560, 100}, 64, starChart(clueRow(codes.bureau)));
    scene.onWall("zoom16", {470, 210}, 96, {mazeBoard(), swipeMaze()});
    scene.onWall("zoom9", {190, 210}, 74,
                 {puzzlePanel(domeCopper, brass).showing(cluePart(codes.cabinet, {1})),
                  tileBoard({.faces = counters(iconSymbols({"moon", "ringed-planet", "sun"}, {silver, amber, lemon})),
                             .places = {{0.2, 0.3}, {0.5, 0.3}, {0.8, 0.3}, {0.2, 0.72}, {0.5, 0.72}, {0.8, 0.72}},
                             .size = 62})});
    scene.onWall("zoom5", {90, 120}, 64,
                 {wallSafe(nightBlue.darker(), brass).showing(cluePart(codes.cabinet, {2})), dials(codes.study)});
    scene.on("zoom15", desk[0], 0.3, 80, {openLaptop(), dodgeGame(cluePart(codes.cabinet, {3}))});
    scene.on("zoom2", desk[0], 0.72, 50, tray(silver, painted(0x22345C)));
    scene.on("zoom8", desk[0], 0.93, 44, folder());
    scene.on("zoom13", shelves[0], 0.5, 42, smallBoxProp());
    scene.on("zoom14", shelves[1], 0.5, 50, photoFrame(brass).showing(cluePart(codes.chest, {0})));
    scene.onFloor("zoom3", {90, 455}, 80, {chest(walnut, brass).showing(cluePart(codes.cabinet, {4})), keyhole()});
    scene.onFloor("zoom7", {400, 430}, 78, {cabinet(walnut, brass), dials(codes.bureau)});
    scene.onFloor("zoom10", {540, 440}, 84, {drawers(walnut, brass), dials(codes.cabinet)});
    scene.onWall("zoom11", {540, 405}, 52, {keypad(steel).showing(clueRow(codes.locker)), withGoal(codes.twoKeys)});
    scene.onFloor("zoom17", {250, 470}, 60, {floorSafe(), dials(codes.chart)});
    scene.onFloor("zoom12", {665, 410}, 130, {steelDoor(steel, brass), inlay(0, 90)});
    scene.passage("main2", {665, 320}, Sign::Up, {630, 270, 70, 130});
}

void drawDriveRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", driveRoom());
    const auto bench = scene.add(workbench(pine.darker(0.2), 230), {200, 395});

    scene.onWall("zoom32", {359, 170}, 130, {machine(domeCopper, brass), hollows()});
    scene.onWall("zoom19", {90, 120}, 62, {fuseBox(), dials(codes.motor)});
    scene.onWall("zoom20", {90, 215}, 62, {locker(nightBlue), dials(codes.locker)});
    scene.onWall("zoom21", {470, 110}, 58, plaque(brass, walnut).showing(cluePart(codes.toolbox, {1})));
    scene.onWall("zoom34", {560, 110}, 58, plaque(silver, walnut).showing(clueRow(codes.motor)));
    scene.onWall("zoom22", {470, 200}, 70,
                 {blackboard().showing(cluePart(codes.toolbox, {0})),
                  draggedOff(Picture().plate(around({}, 200, 150), painted(0x7C8B6A), 10, 2), 200, {0, 150})});
    scene.onWall("zoom27", {560, 200}, 58, starChart(cluePart(codes.chest, {1})));
    scene.onWall("zoom28", {250, 110}, 60, starChart(clueRow(codes.plateLocker)));
    scene.on("zoom23", bench[0], 0.25, 64, {toolbox(), dials(codes.toolbox)});
    scene.on("zoom29", bench[0], 0.75, 60, {strongbox(iron, brass), dials(codes.cupboard)});
    scene.on("zoom31", bench[0], 0.5, 40, still(greatGear(40, brass.darker(0.2), 14)));
    scene.onFloor("zoom30", {90, 440}, 90, {machine(iron, brass).showing(clueRow(codes.chart)), inlay(), keyhole()});
    scene.onWall("zoom24", {420, 300}, 90, wallBracket());
    scene.onFloor("zoom25", {620, 440}, 150, {galleryWall(), inlay(0, 150)});
    art.screen("zoom25").onFloor("zoom26", {359, 440}, 110, {floorHatch(), inlay()});
    scene.passage("main3", {620, 250}, Sign::Up, {580, 200, 80, 90});
    scene.passage("main4", {520, 450}, Sign::Down, {480, 420, 80, 50});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawGallery(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", gallery());
    // The astronomer's chair and star globe stand beside the telescope, where the observing is done.
    scene.add(chair(oak.darker(0.2), painted(0x5A2A3A)).picture, {520, 420}, 0.9);
    scene.add(roundTable(walnut, 90).picture, {240, 420}, 0.9);
    scene.add(Picture()
                  .column(svg("M-6 0L-4-40H4L6 0Z"), brass)
                  .ball({0, -62}, 26, nightBlue, 2)
                  .stroke(ellipse(around({0, -62}, 70, 18)), brass.base, 3),
              {240, 330});
    scene.onFloor("zoom41", {359, 380}, 200, telescopeOnPier());
    scene.onWall("zoom35", {90, 150}, 66, {wallSafe(domeCopper, brass), dials(codes.starSafe)});
    scene.onWall("zoom36", {200, 160}, 72, {puzzlePanel(iron, brass), hollows({{0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}})});
    scene.onWall("zoom37", {520, 140}, 60, starChart(cluePart(codes.chest, {2})));
    scene.onWall("zoom40", {630, 140}, 60, starChart(clueRow(codes.threeKeys)));
    scene.onFloor("zoom38", {120, 440}, 90, {chest(oak, brass), dials(codes.chest)});
    scene.onFloor("zoom39", {590, 440}, 90, {props::scroll(paper, ruby), tool(Motion::Cut, ropes())});
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawPlateVault(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", plateVault());
    const auto shelf = scene.add(wallShelf(oak.darker(0.2), 170), {200, 250});
    scene.onFloor("zoom48", {359, 330}, 150, plateRack());
    scene.onWall("zoom43", {560, 130}, 58, starChart(clueRow(codes.strongbox)));
    scene.onWall("zoom46", {150, 140}, 66, {keypad(iron), keyBoard(codes.threeKeys)});
    scene.on("zoom45", shelf[0], 0.7, 62, {strongbox(), dials(codes.strongbox)});
    scene.onFloor("zoom47", {90, 440}, 100, {locker(painted(0x4A3A3A)), dials(codes.plateLocker)});
    scene.onFloor("zoom44", {560, 440}, 90, {crate(pine, iron), tool(Motion::Cut, ropes())});
    scene.onFloor("zoom42", {660, 450}, 60, bucket(copper));
    scene.passage("main2", {359, 446}, Sign::Up);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", envelope(paper, ruby).showing(art.goal("zoom9")));
    art.view("iner2", envelope(paper.darker(0.1), sapphire).showing(clueRow(codes.cupboard)));
    art.view("iner3", props::scroll().showing(clueRow(codes.starSafe)));
    art.view("iner4",
             Prop{.body = Picture().icon("swiss-army-knife", around({}, 260), ruby), .cavity = around({120, 0}, 140)});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .study = art.code("zoom5", moonPhases(8), icon("moon", silver)),
        .cabinet = art.code("zoom10", numbers(9), icon("telescope", brass)),
        .bureau = art.code("zoom7", zodiac(8), icon("sextant", brass)),
        .chart = art.code("zoom17", clockHands(12), icon("pocket-watch", gold)),
        .motor = art.code("zoom19", romanNumerals(12), icon("cog", iron)),
        .locker = art.code("zoom20", shapes(7), icon("satellite", silver)),
        .toolbox = art.code("zoom23", cardSuits(4), icon("spanner", steel)),
        .cupboard = art.code("zoom29", arrows(4), icon("compass", brass)),
        .starSafe = art.code("zoom35", gems(6), icon("falling-star", lemon)),
        .chest = art.code("zoom38", numbers(11), icon("ringed-planet", amber)),
        .strongbox = art.code("zoom45", dicePips(5), icon("comet-spark", silver)),
        .plateLocker = art.code("zoom47", letters(8), icon("photo-camera", silver)),
        .twoKeys = sequenceOf(art, "zoom11", iconSymbols({"sun", "moon"}), icon("key-card", sapphire)),
        .threeKeys = sequenceOf(art, "zoom46", iconSymbols({"comet-spark", "ringed-planet", "falling-star"}),
                                icon("key", silver))};
    drawStudy(art, codes);
    drawDriveRoom(art, codes);
    drawGallery(art, codes);
    drawPlateVault(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level22

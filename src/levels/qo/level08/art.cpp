// The mint's gold bars ring dull: somebody has swapped them for gilded lead. Qo follows the gold from the press hall
// through the assay laboratory to the strongroom, and lays the true bar on the hall's great balance.
#include "levels/qo/level08/art.h"

#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/jump_rule.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/peg_jump.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level08/room.h"
#include "levels/qo/level08/tray.h"

namespace vantorels::levels::qo::level08 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};
constexpr Rect wideRoom{36, 44, 646, 286};

// The coin faces of the year, as the pattern book shows them and the chemical cabinet's dials turn them.
Symbols coinFaces() {
    Symbols faces;
    for (const std::string_view emblem : {"eagle-emblem", "oak-leaf", "harp", "wheat", "swan"})
        faces.push_back(Picture()
                            .solid(circle({}, 46), gold, 2)
                            .stroke(circle({}, 39), gold.dark.faded(0.6), 2)
                            .icon(emblem, around({}, 58), gold.darker(0.45)));
    return faces;
}

// The marks that the mint strikes into a bar of fine gold.
Symbols hallmarks() {
    return iconSymbols({"lion", "anchor", "crown", "acorn", "castle", "rose"}, {gold, steel, gold, oak, stone, ruby});
}

// The assayer's brass weights, by their number of grams.
Symbols brassWeights() {
    Symbols weights;
    for (const std::string_view grams : {"10", "20", "50", "100"})
        weights.push_back(Picture().add(weight(brass, grams), {}, 1.3));
    return weights;
}

// Each is named after the thing that it opens.
struct Codes {
    Code desk, clockBox, cabinet, weights, cashBox, safe;
};

Codes codesOf(const LevelArt& art) {
    return {.desk = art.code("zoom2", digits(), icon("factory", steel)),
            .clockBox = art.code("zoom6", clockHands(12), icon("alarm-clock", brass)),
            .cabinet = art.code("zoom12", coinFaces(), icon("open-book", sapphire)),
            .weights = sequenceOf(art, "zoom16", brassWeights(), icon("weight", brass)),
            .cashBox = art.code("zoom18", tallies(5), icon("gold-bar", gold)),
            .safe = art.code("zoom21", hallmarks(), icon("lion", gold))};
}

// The night shift's board: the number of the shift, in painted figures.
Prop shiftNotice(const Code& code) {
    Prop board = plaque(steel, mintBlue);
    board.body.icon("factory", around({-112, -50}, 34), mintBlue.darker(0.2));
    return badged(board.showing(clueRow(code)), code, {120, -50}, 30);
}

// The clock card of the night shift, on the wall by the time clock: the three hours at which the presses stop.
Prop clockCard(const Code& code) {
    return badged(note(painted(0xEEDFB0)).showing(clueRow(code)), code, {-150, -60}, 40);
}

Prop mintPoster() {
    Prop bill = poster(mintBlue);
    bill.body.add(coin(gold, "eagle-emblem"), {-50, -10}, 1.3)
        .add(barPicture(), {56, 0}, 1.3)
        .icon("gold-stack", around({0, 50}, 40), gold);
    return bill;
}

// A close-up of the hall's floor, the press's foot behind it.
Subject onTheHallFloor(Prop prop) {
    Picture room = texture({Pattern::Brick, painted(0x7A4A3A)}, viewRect);
    room.add(floorInPerspective({Pattern::TreadPlate, iron}, {359, 120}, 330, 1));
    return Subject(std::move(prop)).against(room.overlay(vignette()));
}

// The die rack beside the press: nine dies in a steel frame, behind a shutter that rises once the rack's drive has
// its master die. The drive's cover is bolted down.
constexpr Rect rackBoard{-225, -160, 330, 320};
constexpr Rect rackDrive{124, -110, 96, 220};

Symbols numberedDies() {
    Symbols dies;
    for (int number = 1; number <= 9; ++number)
        dies.push_back(Picture()
                           .plate(around({}, 94, 94), iron.darker(0.2), 10, 2)
                           .solid(circle({}, 40), steel, 2)
                           .solid(circle({}, 30), steel.lighter(0.2), 1)
                           .text(std::to_string(number), {-24, -24, 48, 48}, {.size = 40, .color = ink}));
    return dies;
}

Prop dieRackProp() {
    const Rect frame = around({0, 0}, 480, 350);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, mintBlue.darker(0.2), 6, 3).add(rivets(frame.inset(14), steel));
    body.plate(rackDrive.inset(-6), iron, 6, 2);
    Picture shutter = Picture().plate(rackBoard, steel.darker(0.3), 4, 2);
    for (double y = rackBoard.y + 20; y < rackBoard.bottom(); y += 28)
        shutter.stroke(line({rackBoard.x + 8, y}, {rackBoard.right() - 8, y}), ink.faded(0.5), 3);
    return {.body = body,
            .contents = compartment(rackBoard, iron.darker(0.4)),
            .leaves = {fading(shutter)},
            .face = rackBoard.inset(10),
            .cavity = rackBoard.inset(70),
            .trim = steel};
}

// ---- The assayer's tray: coins in twelve hollows

Picture trayPlace(TrayPlace place) {
    if (place == Coin)
        return Picture()
            .ball({}, 42, gold, 2)
            .stroke(circle({}, 32), gold.dark.faded(0.6), 2)
            .icon("eagle-emblem", around({}, 44), gold.darker(0.4));
    return Picture().fill(circle({}, 34), ebony.dark.faded(0.7)).stroke(circle({}, 34), assayGreen.light, 2);
}

std::vector<Point> trayPlaces() {
    std::vector<Point> places;
    for (int row = 0; row < trayRows; ++row)
        for (int column = 0; column < trayColumns; ++column) places.push_back({0.14 + 0.24 * column, 0.2 + 0.3 * row});
    return places;
}

Picture trayGoal() {
    Picture goal = Picture().plate(around({0, 60}, 300, 330), assayGreen.darker(0.3), 12, 2);
    for (int place = 0; place < trayColumns * trayRows; ++place)
        goal.add(trayPlace(place == 0 ? Coin : Hollow),
                 {-99.0 + 66 * (place % trayColumns), -40.0 + 60 * (place / trayColumns)}, 0.5);
    return goal.add(jumpRule(trayPlace(Coin), trayPlace(Hollow), assayGreen.lighter(0.4)), {0, 190}, 1.3);
}

Fitting trayBoard() {
    return [](Mount& mount) {
        tileBoard({.faces = {trayPlace(Coin), trayPlace(Hollow)},
                   .places = trayPlaces(),
                   .size = mount.area.w * 0.1,
                   .ground = assayGreen.darker(0.35)})
            .draw()(mount);
        mount.goal = mount.hint = trayGoal();
    };
}

Prop trayProp() {
    const Rect slab = around({}, 470, 330);
    const Rect face = slab.inset(26);
    Picture body;
    body.dropShadow(box(slab, 14), 8).plate(slab, walnut, 14, 2.5).add(moulding(slab.inset(8), 10, brass));
    body.plate(face, assayGreen.darker(0.2), 6, 1.5);
    return {.body = body, .face = face, .cavity = around(face.centre(), 160, 120), .trim = brass};
}

// The hallmarked bar on the strongroom's table, seen from above: the one true bar left in the room, its stamp struck
// too finely to read without the loupe.
Subject hallmarkedBar(const Code& code) {
    const Path bar = svg("M-200 100L-160-100H160L200 100z");
    const Rect top = around({0, 0}, 300, 150);
    Picture body;
    body.dropShadow(bar, 8)
        .solid(bar, gold.darker(0.1), 2.5)
        .plate(top, gold, 10, 1.5)
        .add(sheen(box(top)))
        .add(finelyEngraved(), top.centre());
    const Prop stamped{.body = body, .face = top, .cavity = top.inset(20, 14)};
    return Subject(badged(stamped, code, {-118, -54}, 30), magnified(clueRow(code)));
}

// The great balance of the hall, with a place for a bar on its base; once the true bar lies there the beam levels
// and the base opens on the two bars side by side, the false one's lead showing.
Prop greatBalance() {
    Prop balance = scales(brass, walnut);
    balance.contents.add(barPicture(true), balance.face.at(0.27, 0.6), 1.3)
        .glow(around(balance.face.at(0.73, 0.6), 120), rgb(0xFFE27A, 0.5))
        .add(barPicture(), balance.face.at(0.73, 0.6), 1.3);
    return balance;
}

// ---- Scenes

// The old screw press at the back of the hall, in which coins were struck by hand: an iron arch, the screw through
// its crown and the long balance bar across the top with a ball at each end. Dim, it reads as the hall, not as a prop.
Picture backPress() {
    const Material metal = iron.darker(0.35);
    Picture press;
    press
        .add(padded(svg("M-110 60V-150Q-110-200-60-200H60Q110-200 110-150V60H70V-150Q70-160 60-160H-60Q-70-160-70-150"
                        "V60z"),
                    metal))
        .plate(around({0, 66}, 260, 24), metal.darker(0.2), 4, 2)
        .column(box(around({0, -190}, 26, 120), 4), metal.lighter(0.1), 1.5)
        .plate(around({0, -250}, 330, 14), metal, 5, 1.5)
        .ball({-170, -250}, 24, metal)
        .ball({170, -250}, 24, metal)
        .plate(around({0, -50}, 70, 30), metal.lighter(0.1), 4, 1.5);
    return press;
}

void drawPressHall(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(backPress(), {359, 300}, 0.9);
    dressing.add(banner("eagle-emblem", mintBlue, 120), {150, 60})
        .add(banner("eagle-emblem", mintBlue, 120), {570, 60});
    Picture lamps;
    lamps.add(hangingLamp(60, iron, lamplight), {250, 0}).add(hangingLamp(60, iron, lamplight), {470, 0});
    ScreenArt& scene = art.scene("main1", interior({.wall = {Pattern::Brick, painted(0x7A4A3A)},
                                                    .floor = {Pattern::TreadPlate, iron},
                                                    .ceiling = Ceiling::Lamps,
                                                    .trim = iron,
                                                    .table = oak,
                                                    .gloom = 0.6,
                                                    .back = wideRoom,
                                                    .dressing = dressing,
                                                    .lamps = lamps}));

    scene.onFloor("zoom8", {96, 334}, 168, {door(assayGreen, brass), keyhole()});
    scene.passage("main2", {96, 276}, Sign::Left, {54, 190, 84, 140});
    scene.onFloor("zoom9", {624, 334}, 168, {steelDoor(steel, gold), keyhole()});
    scene.passage("main3", {624, 276}, Sign::Right, {582, 190, 84, 140});
    scene.add(doorSign("fizzing-flask", assayGreen), {96, 150}).add(doorSign("gold-bar", mintBlue), {624, 150});

    scene.onWall("zoom1", {440, 250}, 62, shiftNotice(codes.desk));
    scene.onFloor("zoom2", {440, 474}, 110,
                  {badged(drawers(oak, steel), codes.desk, {0, -150}, 56), dials(codes.desk)});
    scene.onWall("zoom5", {200, 112}, 64, clockCard(codes.clockBox));
    scene.onWall("zoom6", {200, 220}, 72, {wallCabinet(mintBlue, brass), dials(codes.clockBox)});
    scene.onWall("zoom22", {282, 150}, 62, mintPoster());
    scene.onWall("zoom7", {476, 150}, 74, {hatch(iron, brass), inlay(0, 90)});
    scene.onWall("zoom11", {359, 196}, 90,
                 {dieRackProp(), chalkedTool(art, Motion::Turn, spanner, bolts(iron)).in(rackDrive),
                  inlay(0, 80).in(rackDrive).kept(), shiftBoard(numberedDies())});
    scene.onFloor("zoom10", {300, 474}, 120, {greatBalance(), inlay(0, 90).in(Rect{20, -10, 110, 80})});
    scene.onFloor("zoom3", {170, 474}, 104, onTheHallFloor(holder(Furniture(table(oak, 200)).picture)));
    scene.onFloor("zoom4", {570, 474}, 100, onTheHallFloor(holder(sacks(mintBlue.lighter(0.3)))));
    say(scene, "pop1", "qo8_hall", {359, 112});
}

// The furnace's brick hood and flue, glowing where the fire is, behind the furnace itself.
Picture furnaceHood() {
    Picture hood;
    hood.add(texture({Pattern::Brick, painted(0x8A4A36)}, around({0, -120}, 200, 260)))
        .stroke(box(around({0, -120}, 200, 260)), ink.faded(0.6), 3)
        .plate(around({0, -260}, 230, 24), stone, 4, 2)
        .add(pipework({{0, -272}, {0, -420}}, 26, iron.darker(0.2)))
        .glow(around({0, -40}, 260), rgb(0xFF8A3A, 0.35));
    return hood;
}

// Shelves of crucibles and cupels along the back wall, out of reach and plain.
Picture crucibleShelf() {
    Picture shelf;
    shelf.plate(around({0, 0}, 200, 12), oak.darker(0.2), 2, 1.5);
    for (int at = 0; at < 5; ++at)
        shelf.add(Picture().solid(svg("M-14-34H14L10 0H-10z"), at % 2 ? clay : stone.lighter(0.2), 1.5),
                  {-80.0 + 40 * at, -6});
    return shelf;
}

// The annealing furnace: its firebox glows with embers behind the door that the tongs reach through.
Prop furnace() {
    Prop oven = boiler(furnaceRed, brass);
    const Rect fire = boilerFireboxDoor.inset(12);
    const Picture embers = Picture()
                               .glow(around({}, fire.w * 1.2), rgb(0xFF7A2A, 0.55))
                               .fill(svg("M-50 30Q-30 4-10 24Q4-8 20 22Q36 2 50 30z"), rgb(0xE0501E, 0.85));
    oven.contents.add(embers, fire.centre());
    return oven;
}

void drawLaboratory(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(furnaceHood(), {620, 340}).add(crucibleShelf(), {250, 150}).add(crucibleShelf(), {250, 230});
    ScreenArt& scene =
        art.scene("main2", interior({.wall = {Pattern::Tiles, painted(0xD9CDAE)},
                                     .floor = {Pattern::Chequer, {rgb(0x9A8A70), rgb(0x6A5A48), rgb(0x3A3028)}},
                                     .ceiling = Ceiling::Pipes,
                                     .dado = Finish{Pattern::Tiles, assayGreen},
                                     .trim = walnut,
                                     .table = walnut,
                                     .light = rgb(0xFFE2B0),
                                     .gloom = 0.55,
                                     .back = wideRoom,
                                     .dressing = dressing,
                                     .seed = 2}));
    const auto bench = scene.add(labBench(assayGreen, 300), {380, 470});

    scene.onFloor("zoom12", {104, 420}, 170,
                  {badged(cabinet(assayGreen, brass), codes.cabinet, {0, -190}, 56), dials(codes.cabinet)});
    scene.onFloor("zoom13", {620, 470}, 150, {furnace(), chalkedTool(art, Motion::Reach, tongs).in(boilerFireboxDoor)});
    scene.on("zoom14", bench[0], 0.55, 80, {trayProp(), trayBoard()});
    scene.onWall("zoom15", {420, 140}, 90, blackboard(pine).showing(clueRow(codes.weights)));
    scene.on("zoom16", bench[0], 0.15, 64,
             {badged(puzzleBox(walnut, brass), codes.weights, {0, -190}, 56), keyBoard(codes.weights, {.columns = 2})});
    scene.passage("main1", wayBack, Sign::Down);
}

void drawStrongroom(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.glow(around({470, 300}, 360), rgb(0xFFD870, 0.18));
    // Racks of the false bars along the back wall, behind a locked mesh: the strongroom's stock, fixed in place.
    for (const double x : {140.0, 600.0}) {
        const Rect rack = around({x, 200}, 150, 170);
        dressing.plate(rack, iron.darker(0.3), 4, 2);
        for (int shelf = 0; shelf < 3; ++shelf) {
            const double y = rack.y + 50 + 52 * shelf;
            dressing.plate({rack.x + 6, y, rack.w - 12, 8}, iron, 2, 1);
            for (int bar = 0; bar < 4; ++bar) dressing.add(barPicture(), {rack.x + 28 + 32 * bar, y - 12}, 0.42);
        }
        for (double at = rack.x + 10; at < rack.right(); at += 14)
            dressing.stroke(line({at, rack.y}, {at, rack.bottom()}), iron.darker(0.1).base, 2);
        for (double at = rack.y + 10; at < rack.bottom(); at += 14)
            dressing.stroke(line({rack.x, at}, {rack.right(), at}), iron.darker(0.1).base, 2);
    }
    ScreenArt& scene = art.scene("main3", interior({.wall = {Pattern::Ashlar, painted(0x6A5E50)},
                                                    .floor = {Pattern::Flagstones, stone.darker(0.2)},
                                                    .ceiling = Ceiling::Vault,
                                                    .trim = iron,
                                                    .table = walnut,
                                                    .light = rgb(0xFFE0A0),
                                                    .gloom = 0.6,
                                                    .back = wideRoom,
                                                    .dressing = dressing}));
    const auto top = scene.add(table(walnut, 220), {175, 470});

    // The false bars, strapped down on their pallet: the lead shows through the scratches.
    Picture stack;
    stack.plate(around({0, 14}, 190, 22), oak.darker(0.2), 3, 1.5);
    for (int row = 0; row < 3; ++row)
        for (int bar = 0; bar < 4 - row; ++bar)
            stack.add(barPicture(true), {-54.0 + 36 * bar + 18 * row, -28.0 * row}, 0.8);
    stack.stroke(line({-30, -80}, {-30, 4}), iron.base, 5).stroke(line({30, -80}, {30, 4}), iron.base, 5);
    scene.onFloor("zoom17", {620, 470}, 100, holder(stack));
    scene.on("zoom18", top[0], 0.75, 66, {strongbox(iron, gold), dials(codes.cashBox)});
    scene.on("zoom20", top[0], 0.25, 60, hallmarkedBar(codes.safe));
    scene.onFloor("zoom19", {420, 396}, 190, {gate(iron, stone), keyhole()});
    scene.onFloor("zoom21", {420, 396}, 190, {floorSafe(steel, gold), dials(codes.safe)});
    scene.passage("main1", wayBack, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(mintBlue, gold).showing(clueRow(codes.cabinet)).opened());
    // The whole model gives way to the broken one, with the hollow in which the key lay.
    Prop model = holder(modelPicture(true));
    model.leaves = {fading(holder(modelPicture(false)).body)};
    art.view("iner2", {model, chalkedTool(art, Motion::Strike, mallet)});
    art.view("iner3", book(assayGreen, gold).showing(clueRow(codes.cashBox)).opened());
    art.view("iner4", jewelBox(mintBlue, gold));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawPressHall(art, codes);
    drawLaboratory(art, codes);
    drawStrongroom(art, codes);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level08

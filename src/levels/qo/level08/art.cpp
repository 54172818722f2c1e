// The mint's gold bars ring dull: somebody has swapped them for gilded lead. Qo looks through the press hall, the
// strongroom and the watchman's lodge, climbs down into the assay laboratory, and weighs a false bar against the true
// one on the strongroom's great balance.
#include "levels/qo/level08/art.h"

#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level08/room.h"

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
                            .icon(emblem, around({}, 66), gold.darker(0.7)));
    return faces;
}

// The marks that the mint strikes into a bar of fine gold.
Symbols hallmarks() {
    return iconSymbols({"lion", "anchor", "crown", "acorn", "castle", "rose"}, {gold, steel, gold, oak, stone, ruby});
}

// Each is named after the thing that it opens.
struct Codes {
    Code desk, clockBox, cabinet, cashBox, safe, sampleCase;
};

Codes codesOf(const LevelArt& art) {
    return {.desk = art.code("zoom2", digits(), icon("factory", steel)),
            .clockBox = art.code("zoom6", clockHands(12), icon("alarm-clock", brass)),
            .cabinet = art.code("zoom12", coinFaces(), icon("open-book", sapphire)),
            .cashBox = art.code("zoom18", tallies(5), icon("gold-bar", gold)),
            .safe = art.code("zoom21", hallmarks(), icon("lion", gold)),
            .sampleCase = art.code("zoom24", romanNumerals(6), icon("notebook", painted(0xB04030)))};
}

// The night shift's board: the number of the shift, in painted figures.
Prop shiftNotice(const Code& code) {
    // Its badge stands on the crest of the board's frame, clear of the figures and of the scroll over them.
    return badged(plaque(steel, mintBlue).showing(clueRow(code)), code, {0, -116}, 30);
}

// The watchman's clock card: the hours of his rounds, pencilled too small to read without the loupe.
Subject clockCardView(const Code& code) {
    Picture body = note(painted(0xEEDFB0)).body;
    for (int row = 0; row < 5; ++row)
        for (int mark = 0; mark < 22; ++mark)
            body.stroke(line({-130.0 + 12 * mark, -46.0 + 26 * row}, {-124.0 + 12 * mark, -48.0 + 26 * row}),
                        ink.faded(0.45), 1.2);
    const Prop card{.body = body, .face = around({0, 10}, 300, 150), .cavity = around({0, 10}, 280, 130)};
    return Subject(badged(card, code, {-150, -110}, 40), magnified(clueRow(code)));
}

Prop mintPoster() {
    Prop bill = poster(mintBlue);
    bill.body.add(coin(gold, "eagle-emblem"), {-50, -10}, 1.3)
        .add(barPicture(), {56, 0}, 1.3)
        .icon("gold-stack", around({0, 50}, 40), gold);
    return bill;
}

// A plain table with a lamp at one end, and what lies on it standing on its top beside the lamp.
Prop tableTop(const Picture& lamp) {
    Picture table = Furniture(art::table(oak, 200)).picture;
    table.add(lamp, {-70, -100});
    Prop top = holder(table);
    top.cavity = {-30, -60, 120, 60};
    return top;
}

// A close-up of the hall's floor, the press's foot behind it.
Subject onTheHallFloor(const Subject& subject) {
    Picture room = texture({Pattern::Brick, painted(0x7A4A3A)}, viewRect);
    room.add(floorInPerspective({Pattern::TreadPlate, iron}, {359, 120}, 330, 1));
    return subject.against(room.overlay(vignette()));
}

// The coin sample case: blank coin flans, set in two framed cards, and between them under the glass the bed of the
// mint's check weight, which lies there until the case is opened. The flans are plain, so that nothing on them reads
// as a code.
Prop sampleCase() {
    Prop display = glassCase(walnut, brass, 140);
    const Point bed = display.cavity.centre();
    for (int side = 0; side < 2; ++side) {
        const Rect card = around({bed.x + (side == 0 ? -122 : 122), bed.y}, 46, 92);
        display.body.plate(card.inset(-5), walnut.darker(0.2), 4, 1.5).plate(card, paper.darker(0.05), 3, 1);
        for (int row = 0; row < 2; ++row) {
            const Point at{card.centre().x, card.y + 24 + 44 * row};
            display.body.ball(at, 16, gold, 1.5).stroke(circle(at, 12), gold.dark.faded(0.5), 1.5);
        }
    }
    return display;
}

// The watchman's greatcoat on its peg, the book of his rounds in its pocket.
constexpr Rect coatPocket{40, 30, 110, 90};

Prop greatcoat() {
    const Material cloth = painted(0x3E4A3A);
    const Path coat = svg("M-30-150Q-60-144-120-110L-146 180H146L120-110Q60-144 30-150L0-100z");
    Picture body;
    body.plate(around({0, -166}, 140, 22), oak.darker(0.2), 4, 1.5).ball({0, -158}, 12, brass);
    body.dropShadow(coat, 8).solid(coat, cloth, 2.5);
    // The collar turned up round the peg, and the lapels down to the first button.
    body.solid(svg("M-30-150L0-100L30-150L40-124L14-40L0-70L-14-40L-40-124z"), cloth.darker(0.25), 2)
        .stroke(line({0, -70}, {0, 180}), cloth.darker(0.45).base, 2.5);
    for (int button = 0; button < 4; ++button) body.ball({-16, -30.0 + 50 * button}, 8, brass, 1.2);
    // The sleeves hang down the sides, the cuffs turned back.
    for (const double side : {-1.0, 1.0}) {
        const auto x = [side](double at) { return std::to_string(side * at); };
        body.solid(svg("M" + x(120) + " -110L" + x(170) + " 120L" + x(124) + " 136L" + x(96) + " -40z"),
                   cloth.darker(0.1), 2)
            .solid(svg("M" + x(162) + " 92L" + x(170) + " 120L" + x(124) + " 136L" + x(118) + " 108z"),
                   cloth.darker(0.3), 1.5);
    }
    // The patch pocket, stitched on, its mouth open at the top.
    const Rect patch = coatPocket.inset(-10, -6);
    body.solid(box(patch, 14), cloth.lighter(0.05), 2)
        .stroke(box(patch.inset(7), 16), cloth.light.faded(0.45), 1.5)
        .fill(box(Rect{patch.x + 8, patch.y + 4, patch.w - 16, 12}, 5), cloth.darker(0.6).base);
    return {.body = body, .face = coatPocket, .cavity = coatPocket};
}

// ---- The press's feed plate: six trial coins round a turning plate

// The trial coins, by their value, as the feed plate carries them and its card shows them.
Symbols trialCoins() {
    Symbols coins;
    for (const std::string_view value : {"1", "2", "5", "10", "20", "50"})
        coins.push_back(
            Picture()
                .ball({}, 46, gold, 2)
                .stroke(circle({}, 38), gold.dark.faded(0.6), 2)
                .text(std::string(value), {-38, -30, 76, 60}, {.size = 46, .color = gold.darker(0.8).base}));
    return coins;
}

// The plate's coins lie round it clockwise from the gate, where the press's die comes down; the left lever turns the
// plate, the right one trades the two coins under the gate.
Fitting feedPlateBoard() {
    std::vector<Point> places;
    for (int place = 0; place < 6; ++place) places.push_back(polar(96, -90.0 + 60 * place));
    return ringBoard({.faces = trialCoins(),
                      .rings = {{.button = {-170, 100}, .colour = steel}, {.button = {170, 100}, .colour = brass}},
                      .places = places,
                      .size = 40});
}

// The feed table at the foot of the press: an iron slab, its round plate let into it, and the inspector's drawer
// below, which opens once the coins have been struck.
Prop feedTable() {
    const Rect slab = around({}, 470, 330);
    const Rect face = slab.inset(26);
    Picture body;
    body.dropShadow(box(slab, 14), 8).plate(slab, iron, 14, 2.5).add(rivets(slab.inset(12), steel));
    body.plate(face, mintBlue.darker(0.3), 6, 1.5).solid(circle(face.centre(), 140), steel.darker(0.2), 2);
    return {.body = body, .face = face, .cavity = around(face.centre(), 160, 120), .trim = steel};
}

// ---- The die rack beside the press: nine dies in a steel frame, behind a shutter that rises once its drive has
// the master die.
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

// The die's place in the rack's drive: its hollow with the star of its top chalked in, so that it reads as the
// die's and not as the loupe's, which is as round.
Picture diePlace(const Picture& die) {
    return hollowFor(die).add(chalkedLines(star({0, -34}, 8, 19, 5), 3));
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

// The false bars, strapped down on their pallet: the lead shows through the scratches. The pallet runs on past the
// stack, and what lies there lies loose on its bare boards, clear of the straps.
Prop falseBars() {
    Picture stack;
    stack.plate(around({40, 14}, 270, 22), oak.darker(0.2), 3, 1.5);
    for (int row = 0; row < 3; ++row)
        for (int bar = 0; bar < 4 - row; ++bar)
            stack.add(barPicture(true), {-54.0 + 36 * bar + 18 * row, -28.0 * row}, 0.8);
    stack.stroke(line({-30, -80}, {-30, 4}), iron.base, 5).stroke(line({30, -80}, {30, 4}), iron.base, 5);
    Prop pallet = holder(stack);
    pallet.cavity = {84, 60, 92, 84};
    return pallet;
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

// The false bar's place on the balance: its hollow, with its scratched patch chalked in, so that the two bars' places
// differ by more than the pan they are on.
Picture leadBarPlace() {
    return hollowFor(barPicture(true))
        .stroke(ragged(around({6, -2}, 46, 16), 3, 4u), chalkWhite, 2)
        .stroke(line({-12, -4}, {22, 0}), chalkWhite, 1.5);
}

// The great balance of the strongroom, a hollow for a bar on each pan: the false one goes on the left, and once the
// true one lies on the right the beam drops to the gold, the two bars riding down and up on their pans.
constexpr double tipped = 10;

Prop greatBalance() {
    return scales(brass, walnut, {.beam = tipped, .right = Picture().glow(around({}, 100, 24), rgb(0xFFE27A, 0.5))});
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
        .ball({170, -250}, 24, metal);
    return press;
}

void drawPressHall(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(backPress(), {359, 300}, 0.9);
    dressing.add(banner("eagle-emblem", mintBlue, 120), {150, 60})
        .add(banner("eagle-emblem", mintBlue, 120), {570, 60});
    dressing.add(doorway(iron, 84, 150, rgb(0xFFD870)), {624, 270});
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

    // The lodge's door takes a worker's check token in the slot of its latch.
    scene.onFloor("zoom8", {96, 334}, 168, {door(painted(0x6A4A2E), brass), inlay(0, 90)});
    scene.passage("main4", {96, 276}, Sign::Left, {54, 190, 84, 140});
    scene.passage("main3", {624, 276}, Sign::Right, {582, 190, 84, 140});
    // The strongroom's sign shows its great balance; no badge of the level wears it.
    scene.add(doorSign("lantern-flame", painted(0x6A4A2E)), {96, 150}).add(doorSign("scales", mintBlue), {624, 150});

    scene.onWall("zoom1", {440, 250}, 62, shiftNotice(codes.desk));
    scene.onWall("zoom22", {282, 150}, 62, mintPoster());
    scene.onWall(
        "zoom11", {359, 196}, 90,
        {dieRackProp(), inlay(0, 80, diePlace(art.picture(die))).in(rackDrive).kept(), shiftBoard(numberedDies())});
    scene.onFloor("zoom14", {380, 474}, 120, {feedTable(), feedPlateBoard()});
    scene.onFloor("zoom3", {170, 474}, 130, onTheHallFloor(tableTop(tableLamp(painted(0x3E6A58)))));
    scene.onFloor("zoom24", {560, 474}, 110, onTheHallFloor(Subject(sampleCase(), dials(codes.sampleCase))));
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

// The assayer's weighing case: its gauges behind frosted glass, and above them the bed of its check weight, without
// which the glass stays down. Weighed true, the glass and its gauges lift away on the slip behind them; the weight
// stands on in its bed.
constexpr double weightBed = 64;
constexpr Rect weightSocket{-30, -133, 60, weightBed - 8};
constexpr Rect gaugePane{-150, -137 + weightBed, 300, 280 - weightBed};

Prop weighingCase() {
    Prop weighing = puzzleBox(walnut, brass);
    weighing.contents = compartment(gaugePane, painted(0x2B3F7A));
    weighing.leaves = {fading(Picture()
                                  .plate(gaugePane, glass.darker(0.3), 4, 2)
                                  .fill(box(gaugePane.inset(6), 3), rgb(0xD8E4EA, 0.3))
                                  .add(sheen(box(gaugePane.inset(6), 3))))};
    weighing.cavity = gaugePane.inset(50, 30);
    return weighing;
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
    // The iron ladder up to the strongroom's hatch.
    dressing.add(Picture().icon("ladder", around({0, 0}, 150), iron.lighter(0.2)), {430, 150});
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

    scene.onFloor(
        "zoom12", {104, 420}, 170,
        {badged(cabinet(assayGreen, brass, CabinetFace::Below), codes.cabinet, {0, -190}, 56), dials(codes.cabinet)});
    scene.onFloor("zoom13", {620, 470}, 150, {furnace(), chalkedTool(art, Motion::Reach, tongs).in(boilerFireboxDoor)});
    scene.on("zoom16", bench[0], 0.3, 80,
             {weighingCase(), inlay(0, 60).in(weightSocket).onBody().kept(),
              coupledBoard({.buttons = {{0.2, 0.82}, {0.5, 0.82}, {0.8, 0.82}},
                            .dials = {{0.2, 0.25}, {0.5, 0.25}, {0.8, 0.25}}})
                  .in(gaugePane)});
    scene.on("zoom21", bench[0], 0.75, 70, {wallSafe(steel, gold), dials(codes.safe)});
    scene.passage("main3", {430, 120}, Sign::Up, {380, 70, 100, 140});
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

    scene.onFloor("zoom17", {640, 360}, 110, falseBars());
    scene.on("zoom18", top[0], 0.75, 66, {strongbox(iron, gold), dials(codes.cashBox)});
    scene.on("zoom20", top[0], 0.25, 60, hallmarkedBar(codes.safe));
    // The balance stands in the cage and rises above its gate: what the level is for is in sight from the first.
    constexpr Point balanceFoot{420, 396};
    constexpr double balanceSize = 250;
    scene.add(greatBalance().closed(), {balanceFoot.x, balanceFoot.y - 170 * balanceSize / 440}, balanceSize / 440);
    scene.onFloor("zoom19", balanceFoot, 190, {gate(iron, stone), keyhole()});
    scene.onFloor("zoom10", balanceFoot, balanceSize,
                  {greatBalance(), inlay(0, 90, leadBarPlace()).in(scalesPan(-1, {.beam = tipped})).kept(),
                   inlay(0, 90).in(scalesPan(1, {.beam = tipped}))});
    scene.onFloor("zoom7", {610, 490}, 120,
                  {trapdoor(oak, iron), chalkedTool(art, Motion::Turn, spanner, bolts(iron)), inlay(0, 100)});
    scene.passage("main2", {610, 446}, Sign::ClimbDown, {560, 410, 100, 70});
    scene.passage("main1", {80, 446}, Sign::Left);
}

// The rack of clock cards by the lodge's door: a board with three empty pockets and the watchman's own.
Picture cardRack() {
    Picture rack = Picture().plate(around({}, 220, 170), oak.darker(0.3), 8, 2);
    for (int pocket = 0; pocket < 2; ++pocket)
        rack.plate(around({0, -40.0 + 80 * pocket}, 180, 22), oak.darker(0.5), 3, 1.5);
    return rack.icon("alarm-clock", around({-80, -62}, 26), brass);
}

void drawLodge(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(window({.kind = WindowKind::Barred, .width = 100, .height = 120, .frame = oak}), {560, 170});
    dressing.add(framedView(Distance::Mountains, Sky::Dusk, 90, 66), {250, 110});
    Picture lamps;
    lamps.add(hangingLantern(70, lamplight), {330, 0});
    ScreenArt& scene = art.scene("main4", interior({.wall = {Pattern::Planks, painted(0x6A5440)},
                                                    .floor = {Pattern::Planks, oak.darker(0.2)},
                                                    .ceiling = Ceiling::Beams,
                                                    .trim = oak,
                                                    .table = oak,
                                                    .light = rgb(0xFFD8A0),
                                                    .gloom = 0.65,
                                                    .back = wideRoom,
                                                    .dressing = dressing,
                                                    .lamps = lamps,
                                                    .seed = 3}));
    scene.add(carpet(painted(0x6A3A2A), 330, 70), {450, 456});
    scene.add(chair(oak, painted(0x6A3A2A)), {410, 474}, 0.8);
    // The watchman's cot under the window, a grey army blanket on it.
    scene.add(bed(painted(0x5A5E62), oak), {610, 430}, 0.75);
    scene.onFloor("zoom2", {190, 474}, 110,
                  {badged(drawers(oak, steel), codes.desk, {0, -150}, 56), dials(codes.desk)});
    scene.onFloor("zoom4", {480, 474}, 104, tableTop(candles()));
    scene.onWall("zoom5", {340, 170}, 84, holder(cardRack()));
    scene.onWall("zoom6", {160, 200}, 72, {wallCabinet(mintBlue, brass), dials(codes.clockBox)});
    scene.onWall("zoom23", {450, 196}, 84, greatcoat());
    scene.passage("main1", wayBack, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(mintBlue, gold).showing(clueRow(codes.cabinet)).opened());
    art.view("iner3", clockCardView(codes.clockBox));
    art.view("iner5", badged(book(ebony.lighter(0.2), painted(0xB04030)), codes.sampleCase, {-150, -120}, 40)
                          .showing(clueRow(codes.sampleCase))
                          .opened());
    // The assayer's slip: his own tally of the bars, in the strokes of the cash box's dials.
    art.view("iner6", badged(note(paper), codes.cashBox, {-150, -110}, 40).showing(clueRow(codes.cashBox)));
    art.view("iner4", {jewelBox(mintBlue, gold), chalkedTool(art, Motion::Strike, mallet)});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawPressHall(art, codes);
    drawLaboratory(art, codes);
    drawStrongroom(art, codes);
    drawLodge(art, codes);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level08

// Inside the manor every candle is out and the servants have gone. The detective lights the great hall, learns from
// the bells which rooms the lord rang for on the night he died, and finds the key of the servants' stair.
#include "levels/hv/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/hv/level02/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::hv::level02 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material violetDamask = painted(0x3A2452);
constexpr Material willow = painted(0x35508C);
constexpr Material spiceEnamel = painted(0x5A3A2A);
constexpr Material ledgerBinding = painted(0x6A2A3A);

constexpr people::Person lady{.sex = people::Sex::Woman,
                              .hair = people::Hair::Bun,
                              .hairColor = painted(0x3A2A22),
                              .coat = people::Coat::Dress,
                              .coatColor = painted(0x5A2A5A),
                              .trim = gold};

struct Codes {
    Code clock, sideboard, dresser, spices, bells;
};

// ---- Items

Picture candleStub() {
    Picture candle;
    candle.column(box({-14, -30, 28, 64}, 3), paper, 1.8)
        .fill(svg("M-14-26Q-6-18 0-26T14-26V-20Q6-12 0-20T-14-20z"), paper.light)
        .stroke(svg("M0-30Q-3-38 1-44"), ink, 2.4);
    return candle;
}

Picture walkingCane() {
    Picture cane;
    cane.stroke(svg("M-40 46L30-34Q38-46 28-50Q16-52 14-40"), ink, 10)
        .stroke(svg("M-40 46L30-34Q38-46 28-50Q16-52 14-40"), ebony.light, 6)
        .ball({-40, 46}, 5, silver, 1.2);
    return cane;
}

// The bar of the oven door, with a post at each end.
Picture ovenBar() {
    Picture bar;
    for (const double x : {-36.0, 36.0}) bar.column(box({x - 6, -4, 12, 26}, 3), iron, 1.5);
    return bar.roller(box({-50, -16, 100, 14}, 7), brass, 1.8);
}

void drawItems(LevelArt& art) {
    art.items({candle1, candle2, candle3}, candleStub());
    art.item(walkingStick, walkingCane());
    art.item(kitchenKey, key(iron, Bow::Square));
    art.item(bellKey, key(brass, Bow::Trefoil));
    // Each as its own view shows it once opened there.
    art.item(spiceBox, Picture().fit(jewelBox(spiceEnamel, brass).closed(), around({}, 96)));
    art.item(ovenHandle, ovenBar());
    art.item(ledger, Picture().fit(book(ledgerBinding, gold).closed(), around({}, 96)));
    art.item(stairKey, key(silver, Bow::Heart));
}

// ---- Subjects of this level's own

// A branched candlestick with three empty cups.
Prop candelabrum() {
    Picture stand;
    stand.contactShadow({0, 150}, 160)
        .solid(svg("M-50 150Q-50 120 0 112Q50 120 50 150z"), silver, 2)
        .column(box({-8, -40, 16, 156}), silver, 1.8)
        .stroke(svg("M-110-40Q-110 20 0 20Q110 20 110-40"), ink, 13)
        .stroke(svg("M-110-40Q-110 20 0 20Q110 20 110-40"), silver.base, 9);
    Picture flames;
    for (const double x : {-110.0, 0.0, 110.0}) {
        stand.solid(box({x - 24, -52, 48, 16}, 5), silver, 1.8);
        const Point tip{x, -121};
        flames.glow(around(tip, 120), lamplight.faded(0.5))
            .outlined(svg("M0-24Q10-8 8 2Q6 12 0 12Q-6 12-8 2Q-10-8 0-24z").transformed({1, 0, 0, 1, tip.x, tip.y}),
                      radial(tip + Point{0, 4}, 18, rgb(0xFFF6C0), rgb(0xF09A36)), 1.2);
    }
    return {.body = stand,
            .contents = flames,
            .face = {-165, -120, 330, 80},
            .cavity = around({0, 80}, 120, 60),
            .trim = silver};
}

// A high shelf with a key lying out of reach at the back.
Prop highShelf() {
    Picture shelf;
    shelf.plate({-220, 20, 440, 18}, walnut, 2).solid(svg("M-200 38L-180 90H-170L-186 38z"), walnut.darker(), 1.5);
    shelf.solid(svg("M200 38L180 90H170L186 38z"), walnut.darker(), 1.5);
    // Deep-glazed vases, apart, so that each stands as a thing of its own and a tap's ring shows on it.
    for (const double x : {-178.0, -92.0, 158.0}) shelf.add(props::vase(willow, marble).closed(), {x, -30}, 0.32);
    return {.body = shelf, .face = around({40, -20}, 200, 80), .cavity = around({40, -10}, 90, 60)};
}

// A brass stand by the door, for sticks and umbrellas.
Prop stickStand() {
    Picture stand;
    stand.contactShadow({0, 150}, 150)
        .column(svg("M-60-60H60L52 146H-52z"), brass, 2)
        .stroke(line({-58, -30}, {58, -30}), brass.dark, 3)
        .stroke(line({-54, 110}, {54, 110}), brass.dark, 3)
        .solid(ellipse(around({0, -60}, 120, 24)), brass.darker(0.4), 2);
    return {.body = stand, .face = around({0, 40}, 100, 120), .cavity = around({0, -120}, 200, 130)};
}

// A rail of plates on the dining room's wall. Once the plates are in order the rail swings back like a door, into a
// niche in the wall.
Prop plateRack() {
    Picture rack;
    rack.plate(around({}, 440, 300), walnut, 8);
    for (const double y : {-8.0, 136.0}) rack.plate({-210, y, 420, 12}, walnut.lighter(0.1), 3);
    rack.add(flourish({0, -128}, 120, brass));
    Picture niche;
    niche.recess(around({}, 420, 280), walnut.darker(0.6), 6).plate({-180, 70, 360, 12}, walnut.darker(0.2), 3);
    return {
        .body = Picture().dropShadow(box(around({}, 452, 312), 10), 6).plate(around({}, 452, 312), walnut.darker(), 10),
        .contents = niche,
        .leaves = {swingingIn(rack, Side::Left)},
        .face = around({}, 400, 250),
        .cavity = around({}, 160)};
}

Subject bellBoard(const Code& bells) {
    Prop board = puzzlePanel(painted(0x2A1E3C), brass);
    return Subject(board, keyhole(), keyBoard(bells, {.form = KeyBoard::Form::Round, .columns = 3}));
}

// The raven of the flue plates, perched on a bough under the stars. Each plate holds a thing of its own besides its
// part of the bird, so that no two plates look alike and a plate out of place shows.
Picture ravenOnBough() {
    Picture plate;
    plate.fill(box({0, 0, 300, 300}), radial({150, 150}, 220, copper.light, copper.dark))
        .icon("old-lantern", around({50, 50}, 70), gold)
        .icon("round-star", around({256, 40}, 40), gold)
        .icon("round-star", around({220, 78}, 24), gold)
        .icon("acorn", around({48, 150}, 62), oak)
        .icon("feather", around({254, 152}, 66), paper)
        .stroke(svg("M8 250Q120 236 292 262"), ink, 14)
        .stroke(svg("M8 250Q120 236 292 262"), walnut.base, 9)
        .icon("cat", around({254, 222}, 50), ink)
        .icon("curled-leaf", around({54, 270}, 46), emerald)
        .icon("raven", around({150, 150}, 180), ink);
    return plate;
}

Subject range() {
    return Subject(stove(iron, brass), inlay(0, 90),
                   tileBoard({.faces = cutUp(ravenOnBough(), 3, 3, copper), .columns = 3}));
}

// A thing to read with a clue on it, as a picture that another prop can hold.
Picture readable(const Prop& page, const Picture& clue) {
    return page.showing(clue).opened().body;
}

// A plain card around a clue, with a narrow margin, so that the clue fills whatever holds it.
Picture card(const Picture& clue) {
    const Rect bounds = clue.bounds();
    const Rect paperRect{bounds.x - 24, bounds.y - 20, bounds.w + 48, bounds.h + 40};
    return Picture().dropShadow(box(paperRect, 6), 4).solid(box(paperRect, 6), paper, 2).add(clue);
}

// ---- Scenes

void drawHall(LevelArt& art, const Codes& codes) {
    Interior hall{.wall = {Pattern::Damask, violetDamask},
                  .floor = {Pattern::Parquet, oak.darker(0.2)},
                  .ceiling = Ceiling::Coffered,
                  .dado = Finish{Pattern::Panelling, walnut.darker(0.2)},
                  .trim = walnut,
                  .table = mahogany,
                  .light = moonlight,
                  .gloom = 0.8,
                  .dressing = Picture().add(carpet(plum, 300, 70), {359, 420})};
    hall.rightWall.add(
        window(
            {.kind = WindowKind::Arched, .width = 60, .height = 120, .distance = Distance::Forest, .curtains = plum}),
        {70, 170});
    ScreenArt& scene = art.scene("main1", interior(hall));
    scene.add(doorway(walnut, 90, 190, rgb(0x2A1E3C)), {90, 340});
    scene.passage("main2", {90, 270}, Sign::Left, {40, 160, 100, 170});
    scene.onFloor("zoom2", {230, 334}, 190, {grandfatherClock(mahogany, gold), dials(codes.clock)});
    const auto hallTable = scene.add(table(mahogany, 170), {380, 420});
    scene.on("zoom3", hallTable[0], 0.5, 80, candelabrum());
    // The lady's portrait swings aside from the plate that gives the rest of the sideboard's fruit.
    scene.onWall("zoom4", {400, 140}, 90,
                 painting(familyPortrait(lady, people::Mood::Calm), gold)
                     .showing(readable(plaque(brass, walnut), cluePart(codes.sideboard, {2, 3}))));
    scene.onFloor("kdoor", {560, 340}, 170, {door(oak, iron), keyhole()});
    scene.passage("main3", {560, 270}, Sign::Up, {510, 180, 100, 150});
    scene.onFloor("zoom1", {660, 440}, 100, stickStand());
}

void drawDiningRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", interior({.wall = {Pattern::Stripes, plum},
                                                    .floor = {Pattern::Parquet, walnut},
                                                    .ceiling = Ceiling::Coffered,
                                                    .dado = Finish{Pattern::Panelling, walnut.darker(0.2)},
                                                    .trim = walnut,
                                                    .table = walnut,
                                                    .light = moonlight,
                                                    .gloom = 0.75,
                                                    .leftWall = Picture().add(window({.kind = WindowKind::Arched,
                                                                                      .width = 60,
                                                                                      .height = 120,
                                                                                      .distance = Distance::Forest,
                                                                                      .curtains = plum}),
                                                                              {70, 170})}));
    for (const double x : {250.0, 470.0}) scene.add(chair(walnut, plum), {x, 408}, 0.8);
    const auto longTable = scene.add(table(walnut, 300), {359, 430});
    const auto low = scene.add(sideboard(walnut, 170), {590, 352});

    scene.onWall("zoom8", {470, 110}, 100, highShelf());
    scene.on("zoom5", low[0], 0.66, 70, {drawers(walnut), dials(codes.sideboard)});
    scene.on("zoom6", low[0], 0.2, 52, photoFrame(gold).showing(cluePart(codes.sideboard, {0, 1})));
    const Symbols plates =
        counters(iconSymbols({"rose", "raven", "moon", "bat", "candle-light", "skeleton-key"}, {willow}), silver);
    scene.onWall("zoom7", {200, 160}, 120, {plateRack(), tileBoard({.faces = plates, .columns = 3})});
    scene.on("zoom9", longTable[0], 0.3, 54, note(paper).showing(cluePart(codes.clock, {0, 1})));
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawKitchen(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", kitchen({.accent = painted(0x4A3A6A), .light = lamplight}));
    const auto work = scene.add(table(oak, 180), {400, 420});
    scene.onFloor("zoom12", {170, 380}, 130, range());
    scene.onWall("zoom10", {330, 130}, 90, bellBoard(codes.bells));
    scene.onWall("zoom14", {460, 140}, 70, blackboard(oak).showing(clueRow(codes.bells)));
    scene.onWall("zoom11", {560, 130}, 70, plaque(brass, oak).showing(clueRow(codes.spices)));
    scene.onFloor("zoom13", {590, 400}, 130, {cabinet(oak, brass), dials(codes.dresser)});
    // The lord's last supper came back untouched, with the second half of its menu card.
    scene.on("zoom16", work[0], 0.4, 70, tray(silver, painted(0x7A1F33)).showing(card(cluePart(codes.clock, {2, 3}))));
    // The servants' stair climbs towards the rooms above, where a lamp burns on the wall.
    Prop stairDoor = door(oak.darker(0.3), iron);
    const Rect doorway{-112, -138, 224, 302};
    const Picture flight = Picture()
                               .fill(box(doorway), rgb(0x1A1226))
                               .glow(around({60, -100}, 200), lamplight.faded(0.5))
                               .add(stairs(oak, 7).picture, {90, 164}, 1.1)
                               .add(sconce(lamplight), {-50, -60}, 1.3);
    stairDoor.contents = Picture().within(box(doorway), flight);
    scene.onFloor("zoom15", {60, 340}, 150, {stairDoor, keyhole()});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {jewelBox(spiceEnamel, brass), dials(codes.spices, {.form = DialStyle::Form::Knob})});
    art.view("iner2", book(ledgerBinding, gold).showing(clueRow(codes.dresser)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Symbols rooms = iconSymbols({"bookshelf", "quill-ink", "bed", "church", "knife-fork", "stairs"});
    const Codes codes{
        .clock = art.code("zoom2", clockHands(12), icon("pocket-watch", gold)),
        .sideboard = art.code("zoom5", fruit(6), icon("fruit-bowl", silver)),
        .dresser = art.code("zoom13", numbers(9), icon("crown", gold)),
        .spices = art.code("iner1", iconSymbols({"garlic", "chili-pepper", "carrot", "mushroom-gills", "wheat"}),
                           icon("cooking-pot", copper)),
        .bells = sequenceOf(art, "zoom10", rooms, icon("ringing-bell", brass))};
    drawHall(art, codes);
    drawDiningRoom(art, codes);
    drawKitchen(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level02

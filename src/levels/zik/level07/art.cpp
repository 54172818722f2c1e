// The beekeeper has not come to market, and her hives have gone quiet. Zik gets in by her apiary, searches the honey
// house, goes down into the wax cellar and opens the honey store, where a rival dealer has shut her in.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level07/room.h"

namespace vantorels::levels::zik::level07 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person beekeeper{.sex = people::Sex::Woman,
                                   .build = people::Build::Broad,
                                   .hair = people::Hair::Bun,
                                   .hairColor = stone,
                                   .hat = people::Hat::WideBrim,
                                   .hatColor = marble,
                                   .coat = people::Coat::Overcoat,
                                   .coatColor = marble.darker(0.1),
                                   .trousers = painted(0x6B5A3A),
                                   .trim = lemon};

constexpr Material hivePaint = painted(0xE9DDB8);
constexpr Material honeyWall = painted(0xB9853A);
constexpr Material wax = painted(0xE8B53A);
constexpr Material storePaint = painted(0x3E5A3A);

struct Codes {
    Code hiveLid, jarCabinet, cashBox, drawers, combSafe, dance;
};

// ---- Pictures of the level's own

// Rows of six-sided cells over the area, filled with honey.
Picture honeycomb(const Rect& area, double cell = 16) {
    Picture comb;
    comb.fill(box(area), wax.dark);
    const double dx = cell * 1.73;
    int row = 0;
    for (double y = area.y; y < area.bottom() + cell; y += cell * 1.5, ++row) {
        for (double x = area.x + (row % 2 ? dx / 2 : 0); x < area.right() + dx; x += dx)
            comb.fill(regularPolygon({x, y}, cell * 0.86, 6, 30), wax.base)
                .stroke(regularPolygon({x, y}, cell * 0.86, 6, 30), wax.light, 1.5);
    }
    return Picture().within(box(area), comb);
}

Picture waxBee() {
    return tile(Outline::Hexagon, lemon, "bee");
}

Picture hiveToolPicture() {
    Picture bar;
    bar.roller(svg("M-60-9H34L56-18V18L34 9H-60Z"), steel, 1.8).roller(box({-70, -12, 44, 24}, 8), ruby, 1.5);
    return Picture().add(bar, {}, 1, -30);
}

Picture jarPicture() {
    return icon("honey-jar", amber);
}

// A hive of two boxes under a gabled roof. Its upper box has a front board that comes away, to show the comb.
Prop hive(const Material& paint, const Material& trim) {
    const Rect upper{-160, -108, 320, 158};
    Prop prop{.face = upper.inset(12), .cavity = upper.inset(22), .trim = trim};
    prop.body.contactShadow({0, 168}, 360);
    for (const double x : {-130.0, 116.0}) prop.body.column(box({x, 128, 14, 40}), oak.darker(0.2), 1.5);
    prop.body.plate({-172, 118, 344, 12}, oak, 3, 1.5)
        .plate({-160, 52, 320, 66}, paint, 4)
        .recess({-70, 100, 140, 10}, ebony, 3)
        .plate(upper, paint, 4)
        .solid(svg("M-190-104L0-166L190-104V-92H-190Z"), painted(0x7A4A32), 2);
    prop.contents = honeycomb(upper.inset(8));
    const Picture board = Picture()
                              .plate(upper.inset(6), paint.darker(0.05), 3)
                              .stroke(svg("M-150-62H150M-150-14H150M-150 30H150"), paint.dark.faded(0.4), 1.5);
    prop.leaves = {falling(board, {40, 220}, 14)};
    return prop;
}

// A jar of the market's honey: squat and lidded, unlike the beekeeper's own pot in the side bar.
Picture marketJar() {
    return Picture()
        .roller(box(around({0, 8}, 58, 66), 14), amber, 1.8)
        .plate({-25, -34, 50, 14}, steel.darker(0.2), 3, 1.5)
        .plate({-18, -2, 36, 24}, paper, 3, 1);
}

// The honey for market, locked behind glass: jars on the upper shelf and frames of comb stood on the lower, every
// place on both filled, so that nothing on it looks as if it wanted something put there.
Prop jarShelf() {
    const Rect front{-220, -130, 440, 260};
    Picture shelf;
    shelf.dropShadow(box(front), 6).plate(front, pine.darker(0.2), 6);
    for (const double y : {-20.0, 110.0}) shelf.plate({-214, y, 428, 14}, oak, 2, 1.5);
    for (int index = 0; index < 5; ++index) shelf.add(marketJar(), {-170.0 + 85 * index, -60});
    for (int index = 0; index < 4; ++index) {
        const Rect frame{-196.0 + 100 * index, 4, 92, 106};
        shelf.plate(frame, pine, 3, 1.5).add(honeycomb(frame.inset(7), 9));
    }
    shelf.fill(box(front.inset(8), 4), glass.base.faded(0.25))
        .stroke(svg("M-190 100L-120-110M-150 100L-80-110M120 100L170-30"), white.faded(0.35), 6)
        .stroke(box(front.inset(8), 4), pine.dark, 4);
    return still(shelf);
}

Prop portrait() {
    const Rect area = around({}, 300, 210);
    Picture scene;
    scene.within(box(area), landscape(Sky::Day, Distance::Forest, area, 2))
        .add(hive(hivePaint, brass).closed(), {80, 50}, 0.3)
        .add(people::figure(beekeeper, {.stance = people::Stance::Holding, .mood = people::Mood::Happy}), {-50, 104},
             0.4);
    return photoFrame(silver).showing(scene);
}

Prop candleShelf() {
    Picture shelf;
    shelf.dropShadow(box({-200, -90, 400, 180}), 5)
        .plate({-200, -90, 400, 180}, walnut, 5)
        .plate({-194, 64, 388, 14}, oak);
    for (const double x : {-130.0, 0.0, 130.0}) shelf.add(candles(), {x, 64}, 1.8);
    return still(shelf);
}

Prop jarWithLabel() {
    Picture jar;
    jar.icon("honey-jar", around({}, 360), amber);
    Prop prop{.body = jar, .cavity = around({0, 40}, 190, 110)};
    prop.body.plate(prop.cavity.inset(-8), paper, 8);
    return prop;
}

// Eight numbered candles and the empty mould.
Symbols numbersAndGap() {
    Symbols faces = numbers(8);
    faces.push_back(Picture());
    return faces;
}

// The shed's painted board: a bee over a flower, cut into nine squares.
Picture beeOverFlower() {
    const Rect area{0, 0, 300, 300};
    Picture board;
    board.fill(box(area), sapphire.light)
        .icon("sunflower", around({150, 210}, 190), lemon)
        .icon("bee", around({150, 80}, 130), amber)
        .stroke(svg("M20 290Q150 240 280 290"), emerald.base, 10);
    // Each piece of sky has a thing of its own, so that no two pieces of the board look alike.
    board.icon("sun", around({48, 48}, 64), amber)
        .fill(ellipse(around({238, 54}, 58, 26)), paper.light)
        .fill(ellipse(around({262, 44}, 42, 30)), paper.light)
        .icon("butterfly", around({46, 150}, 58), ruby)
        .icon("daisy", around({254, 152}, 54), paper);
    return board;
}

// The harvest hours, two hours apart, so that no two hands on a dial are a small turn from each other.
Symbols harvestHours() {
    const Symbols hours = clockHands(12);
    Symbols everyOther = hours;
    everyOther.clear();
    for (std::size_t index = 1; index < hours.size(); index += 2) everyOther.push_back(hours[index]);
    return everyOther;
}

// ---- Items

void drawItems(LevelArt& art) {
    art.item(hiveTool, hiveToolPicture());
    art.item(honeyJar, jarPicture());
    art.item(doorKey, key(iron, Bow::Ring));
    art.items({bee1, bee2, bee3}, waxBee());
    art.item(notebook, icon("notebook", leather));
    art.item(crank, items::crank(steel, oak));
    art.item(brassKey, key(brass, Bow::Heart));
    art.item(scroll, icon("tied-scroll", paper));
    art.item(hammer, icon("claw-hammer", steel));
    art.item(storeKey, key(silver, Bow::Crown));
}

// ---- The apiary

Place apiary() {
    return exterior({.sky = Sky::Day,
                     .distance = Distance::Forest,
                     .ground = {Pattern::Grass, turf},
                     .facades = {{.finish = {Pattern::Planks, honeyWall},
                                  .left = 360,
                                  .right = 800,
                                  .top = 150,
                                  .roof = Roof::Tiled,
                                  .trim = oak}},
                     .light = rgb(0xFFF1C8),
                     .lamp = {300, 200},
                     .horizon = 330,
                     .openGround = true,
                     .seed = 7});
}

void drawApiary(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", apiary());
    scene.add(tree(foliage, 3), {230, 345}, 0.75).add(picketFence(330, driftwood, 60), {175, 345});
    // The yellow-flowered bush stands by the honey house, clear of the hives, so that a tap on it opens nothing.
    scene.add(bush(foliage, 90, lemon.base), {672, 354})
        .add(bush(foliage, 80, rose.base), {330, 350})
        .add(bush(foliage, 70, marble.base), {190, 356});
    scene.onWall("zoom3", {430, 210}, 70, poster(emerald.darker(0.2)).showing(clueRow(codes.hiveLid)));
    scene.onWall("zoom7", {430, 290}, 50, portrait());
    scene.onFloor("zoom6", {560, 340}, 150, {door(painted(0x6B4A2A), brass), keyhole()});
    scene.passage("main2", {560, 290}, Sign::Up, {515, 200, 90, 140});
    art.screen("zoom6").passage("main2", {359, 300}, Sign::Up, {290, 130, 138, 260});
    scene.onWall("zoom5", {670, 220}, 80,
                 {puzzlePanel(oak, brass), tileBoard({.faces = cutUp(beeOverFlower(), 3, 3), .columns = 3})});
    scene.onFloor("zoom2", {110, 420}, 120, {hive(hivePaint, brass), tool(Motion::Pry, planks(pine))});
    scene.onFloor("zoom4", {260, 440}, 120,
                  {hive(lemon.lighter(0.2), wax), dials(codes.hiveLid, {.form = DialStyle::Form::Cell})});
    scene.onFloor("zoom1", {410, 455}, 70, bucket(steel));
}

// ---- The honey house

// Frames of comb hung up to drain, on a rail along the back wall.
Picture drainingFrames() {
    std::vector<Picture> frames;
    for (int index = 0; index < 2; ++index)
        frames.push_back(Picture().plate({-20, 0, 40, 56}, pine, 2, 1.5).add(honeycomb({-16, 4, 32, 48}, 6)));
    return strung({560, 236}, {660, 236}, 3, 50, frames);
}

// An old straw hive, kept for show.
Picture skep() {
    Picture dome;
    dome.solid(svg("M-40 0Q-44-56 0-62Q44-56 40 0Z"), sandstone, 2);
    for (double y = -52; y < 0; y += 10) dome.stroke(line({-42, y}, {42, y}), sandstone.dark, 2);
    return Picture().within(svg("M-40 0Q-44-56 0-62Q44-56 40 0Z"), dome).recess({-8, -14, 16, 12}, ebony, 6);
}

Place honeyHouse() {
    Picture skeps;
    skeps.plate({0, 222, 110, 10}, oak, 2, 1.5).add(skep(), {30, 222}, 0.6).add(skep(), {80, 222}, 0.6);
    Picture dressing;
    dressing
        .add(window({.kind = WindowKind::Sash,
                     .width = 120,
                     .height = 96,
                     .sky = Sky::Day,
                     .distance = Distance::Forest,
                     .seed = 2}),
             {470, 258})
        .add(inShade(drainingFrames()));
    return interior({.wall = {Pattern::Planks, honeyWall.darker(0.1)},
                     .floor = {Pattern::Boards, oak},
                     .ceiling = Ceiling::Beams,
                     .trim = walnut,
                     .table = pine,
                     .light = rgb(0xFFD98A),
                     .lamp = {360, 170},
                     .gloom = 0.6,
                     .leftWall = inShade(skeps),
                     .rightWall = inShade(skeps),
                     .dressing = dressing,
                     .seed = 2});
}

void drawHoneyHouse(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", honeyHouse());
    scene.onWall("zoom8", {160, 150}, 84, {wallCabinet(pine, brass), dials(codes.jarCabinet)});
    scene.onWall("zoom9", {285, 150}, 86, {puzzlePanel(oak, gold), keyBoard(codes.dance, {.columns = 3})});
    scene.onWall("zoom10", {405, 145}, 74, poster(amber.darker(0.2)).showing(clueTiles(codes.cashBox)));
    scene.onWall("zoom14", {545, 150}, 104, jarShelf());
    const auto bench = scene.add(workbench(pine.darker(0.2), 190), {175, 372});
    scene.on("zoom11", bench[0], 0.5, 84, {strongbox(iron, steel), dials(codes.cashBox)});
    scene.onFloor("zoom12", {350, 440}, 130, {machine(steel, brass), inlay()});
    scene.flat("zoom13", {530, 424}, 150, {trapdoor(oak, iron), hollows()});
    scene.passage("main3", {530, 440}, Sign::Down, {480, 410, 100, 60});
    art.screen("zoom13").passage("main3", {359, 330}, Sign::Down, {260, 200, 200, 200});
    scene.passage("main1", {30, 320}, Sign::Left);
}

// ---- The wax cellar

Place waxCellar() {
    return cellar({.wall = wax.darker(0.55), .light = firelight, .seed = 3});
}

void drawCellar(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", waxCellar());
    std::vector<Picture> dipped(7, Picture().roller(box({-5, 0, 10, 46}, 4), paper.darker(0.05), 1.2));
    scene.add(inShade(strung({150, 70}, {570, 70}, 14, 60, dipped)));
    for (const Point at : {Point{80, 440}, Point{212, 470}, Point{520, 452}}) scene.add(candles(), at, 1.2);
    scene.onWall("zoom15", {135, 160}, 70, note(paper).showing(cluePart(codes.combSafe, {0, 1})));
    scene.onWall("zoom16", {245, 160}, 76,
                 {plaque(brass, walnut).showing(cluePart(codes.combSafe, {2, 3})), knockedLoose(iron)});
    scene.onWall("zoom17", {365, 150}, 92,
                 {puzzlePanel(walnut, brass), tileBoard({.faces = counters(numbersAndGap(), wax), .columns = 3})});
    scene.onWall("zoom20", {490, 160}, 84,
                 {wallSafe(iron, wax), dials(codes.combSafe, {.form = DialStyle::Form::Cell})});
    scene.onFloor("zoom18", {140, 450}, 100, {chest(oak, brass), keyhole()});
    scene.onFloor("zoom19", {290, 440}, 90, {drawers(walnut, brass), dials(codes.drawers)});
    scene.onFloor("zoom22", {430, 450}, 80, candleShelf());
    scene.onFloor("zoom21", {610, 420}, 160, {door(storePaint, iron), keyhole()});
    scene.passage("main2", {359, 446}, Sign::Down);
}

// ---- The honey store: the beekeeper, free

// The beekeeper, tied to her chair, is freed: the ropes drop to the floor, she gets up and steps aside with her arms
// raised, and the chair stays where it stood, empty.
Subject freeingTheKeeper() {
    using enum people::Stance;
    return Subject(
        wholeCloseUp(),
        closingScene(
            {freedFromChair(beekeeper, {470, 440}, 28, 0.72, 90),
             {.look = people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}),
              .at = {220, 440},
              .enters = posed({40, 440}, 0.9)}},
            {{"rescued", {440, 40, 260, 90}, {540, 220}, 48}, {"mystery_solved", {60, 40, 240, 70}, {200, 160}, 56}}));
}

// Pails of stolen honey stacked along the walls.
Place honeyStore() {
    Picture dressing;
    for (int index = 0; index < 4; ++index) {
        dressing.add(inShade(Picture().icon("full-wood-bucket", around({}, 90), oak)), {110.0 + 40 * index, 330});
        dressing.add(inShade(marketJar()), {560.0 + 36 * index, 320}, 0.6);
    }
    return interior({.wall = {Pattern::Limewash, paper.darker(0.3)},
                     .floor = {Pattern::Flagstones, stone},
                     .ceiling = Ceiling::Vault,
                     .trim = oak,
                     .light = rgb(0xFFE8B0),
                     .lamp = {360, 160},
                     .gloom = 0.6,
                     .dressing = dressing,
                     .seed = 4});
}

void drawHoneyStore(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", honeyStore());
    scene.onFloor("keeper", {359, 460}, 598, freeingTheKeeper());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", jarWithLabel().showing(clueRow(codes.jarCabinet)));
    art.view("iner2", note(paper).showing(clueTrail(codes.dance)));
    art.view("iner3", props::scroll().showing(clueRow(codes.drawers)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .hiveLid = art.code("zoom4", fruit(6), icon("beehive", wax)),
        .jarCabinet = art.code("zoom8", digits(), icon("honey-jar", amber)),
        .cashBox = art.code("zoom11", harvestHours(), icon("calendar", ruby)),
        .drawers = art.code("zoom19", moonPhases(8), icon("tied-scroll", paper)),
        .combSafe = art.code("zoom20", shapes(6), icon("honeycomb", wax)),
        .dance = sequenceOf(art, "zoom9",
                            iconSymbols({"sunflower", "daisy", "clover", "rose", "dandelion-flower", "lotus-flower"},
                                        {lemon, marble, emerald, ruby, amber, rose}),
                            icon("bee", lemon))};
    drawApiary(art, codes);
    drawHoneyHouse(art, codes);
    drawCellar(art, codes);
    drawHoneyStore(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level07

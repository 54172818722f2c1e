// A golden idol has gone from an explorer's lodge. Zik follows the thief into the temple behind it, and finds him shut
// in the sanctum.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level29/room.h"
#include "levels/zik/level29/subjects_art.h"

namespace vantorels::levels::zik::level29 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material bamboo = painted(0xB3924A);
constexpr Material mossyStone = painted(0x7F8A6A);

struct Codes {
    Code fruitCrate, jewelBox, strongbox, radio, reliquary, serpentPanel;
};

// ---- Items

Picture ripeMango() {
    return Picture()
        .outlined(svg("M6-34C44-36 52 8 22 34C4 48-30 50-40 34C-44 24-28 18-26 0C-24-20-12-33 6-34z"),
                  gradient({24, -30}, {-24, 40}, ruby.base, lemon.base))
        .stroke(svg("M-12-8q2-12 14-16"), white.faded(0.6), 4)
        .solid(svg("M12-36Q-6-58-34-42Q-12-26 12-36z"), emerald, 1.5)
        .stroke(line({10, -32}, {16, -46}), walnut.base, 4);
}

Picture jamJar() {
    return Picture()
        .column(box({-32, -30, 64, 78}, 14), painted(0xA81E48))
        .solid(svg("M-28-48H28L38-22L22-27L11-19L0-27L-11-19L-22-27L-38-22z"), marble)
        .stroke(line({-31, -36}, {31, -36}), ruby.base, 4)
        .solid(box(around({0, 14}, 46, 38), 6), paper, 1)
        .icon("strawberry", around({0, 14}, 30), ruby);
}

Picture dogBone() {
    const Path outline = svg("M-28-8H28A12 12 0 1 1 46 0A12 12 0 1 1 28 8H-28A12 12 0 1 1-46 0A12 12 0 1 1-28-8z");
    return Picture().add(Picture().solid(outline, marble), {}, 1, -40);
}

// The seven pieces of the animal board, of which the player brings the first three.
Symbols animalPieces() {
    return {tile(Outline::Round, emerald, "frog"),      tile(Outline::Round, jade, "turtle"),
            tile(Outline::Round, lemon, "toucan"),      tile(Outline::Round, ruby, "monkey"),
            tile(Outline::Round, sapphire, "gecko"),    tile(Outline::Round, amber, "tiger-head"),
            tile(Outline::Round, amethyst, "butterfly")};
}

void drawItems(LevelArt& art) {
    const Symbols animals = animalPieces();
    art.item(frogSymbol, animals[0]);
    art.item(turtleSymbol, animals[1]);
    art.item(toucanSymbol, animals[2]);
    art.items({battery1, battery2}, battery());
    // The coin and the mask are drawn out to their rims, which would stand past a slot's edge at full size.
    art.items({serpentDisc1, serpentDisc2}, Picture().add(coin(silver, "snake"), {}, 0.86));
    art.item(doorKey, key(brass, Bow::Diamond));
    art.item(trunkKey, key(silver, Bow::Square));
    art.item(lever, items::lever(oak));
    art.item(handle, Picture().add(pullHandle(), {}, 1, 45));
    art.item(woodenMask, icon("tribal-mask", amber));
    art.item(jadeMask, Picture().add(icon("ceremonial-mask", jade), {}, 0.86));
    art.item(greenStatue, statuette(emerald, "colombian-statue"));
    art.item(blueStatue, statuette(sapphire, "elephant"));
    art.item(fan, icon("handheld-fan", ruby));
    art.item(scroll, icon("tied-scroll", paper));
    art.item(deadRemote, items::remote(steel).icon("battery-0", around({32, 32}, 38), ruby));
    art.item(remote, items::remote(steel).icon("battery-100", around({32, 32}, 38), emerald));
    art.item(ball, items::ball(sapphire));
    art.item(mango, ripeMango());
    art.item(jam, jamJar());
    art.item(bone, dogBone());
    art.item(greenTriangle, tile(Outline::Triangle, emerald, "vine-leaf"));
    art.item(blueTriangle, tile(Outline::Triangle, sapphire, "drop"));
    art.item(orangeTriangle, tile(Outline::Triangle, amber, "fire"));
    art.item(stick, items::stick(pine));
    art.item(wheel, valveWheel(bronze.lighter(), 6));
    art.item(sunSymbol, icon("aztec-calendar-sun", gold));
}

// ---- Props

// The case the idol was taken from: red velvet behind the glass, and the idol's place on its plinth marked in gold,
// so that from across the room it reads as a museum's case and not as a screen.
Prop emptyVitrine() {
    const Rect pane{-166, -136, 332, 190};
    Prop prop = glassCase();
    prop.body.add(compartment(pane, painted(0x7A2430)))
        .add(padded(box({-124, 24, 248, 32}, 15), gold.darker(0.2)))
        .add(goldenIdol().silhouette(lemon.base.faded(0.2)), {0, -34}, 1.3);
    return prop;
}

// ---- Places

Place clearing() {
    Exterior outside{.sky = Sky::Day,
                     .distance = Distance::Jungle,
                     .ground = {Pattern::Grass, turf},
                     .facades = {{{Pattern::Bamboo, bamboo}, 290, 620, 140, Roof::Gable, pine}}};
    outside.behind.add(stepPyramid(mossyStone.towards(glass.base, 0.25)), {165, 331}, 0.9);
    outside.dressing.add(palmTree(), {40, 400}, 1.25).add(palmTree(foliage, 2), Pose{700, 370, -1.1, 1.1});
    outside.dressing.add(bush(foliage, 130, ruby.base), {650, 352});
    outside.dressing.add(fern(), {20, 480}, 1.3).add(fern(foliage, 2), {700, 482}, 1.3);
    return exterior(outside);
}

// The kit's temple has pillars and braziers where this one needs every stretch of wall and floor.
Place templeHall() {
    Interior hall{.wall = {Pattern::Ashlar, painted(0x48584A)},
                  .floor = {Pattern::Flagstones, painted(0x55543F)},
                  .trim = fieldstone,
                  .table = fieldstone};
    hall.leftWall.add(wallTorch(), {50, 150});
    hall.rightWall.add(stoneArchway(mossyStone, 84), {64, 330});
    hall.dressing.add(ivy(150, 60), {150, 36}).add(ivy(130, 70, foliage, 2), {590, 36});
    hall.lamps.add(lightShaft(130, {20, 430}, lamplight), {350, 0});
    return interior(hall);
}

Place terrace() {
    Exterior outside{.sky = Sky::Dusk,
                     .distance = Distance::Jungle,
                     .ground = {Pattern::Flagstones, fieldstone},
                     .facades = {{{Pattern::RoughStone, yellowBrick}, 130, 718, 178, Roof::Ruined}},
                     .skyline = 120};
    outside.behind.add(stepPyramid(clay.darker(0.25)), {365, 240}, 0.9);
    outside.dressing.add(palmTree(foliage.darker()), {60, 330}).add(ivy(170, 80), {620, 182});
    outside.dressing.add(fern(), {705, 484}, 1.3);
    return exterior(outside);
}

// ---- Scenes

void drawClearing(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", clearing());
    scene.add(litWindow(walnut, 52, 64), {572, 222});
    const auto stumpTop = scene.add(stump(), {575, 440});

    scene.onWall("zoom1", {338, 225}, 72, poster(emerald).showing(clueRow(codes.fruitCrate)));
    scene.onFloor("zoom5", {456, 334}, 175, {door(painted(0x2F7A6E)), keyhole()});
    scene.passage("main2", {456, 285}, Sign::Up, {405, 180, 102, 150});
    scene.onFloor("zoom4", {200, 385}, 140, {handPump(), inlay(jointedLever(oak), 70)});
    scene.onFloor("zoom2", {365, 450}, 112, {crate(), dials(codes.fruitCrate)});
    scene.onFloor("zoom3", stumpTop[0].at(0.5), 70, bucket());
}

void drawLodge(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", cabin({.wall = bamboo.darker(0.2),
                                                 .wallPattern = Pattern::Bamboo,
                                                 .accent = painted(0x2F7A6E),
                                                 .sky = Sky::Day,
                                                 .distance = Distance::Jungle}));
    scene.add(doorway(walnut, 84, 200, rgb(0xB8E08A)), {580, 331});
    const auto shelf = scene.add(wallShelf(walnut, 150), {425, 180});
    const auto deskTop = scene.add(desk(oak, 200), {195, 372});

    const Picture explorer = Picture()
                                 .add(people::bust(people::professor, {.mood = people::Mood::Happy}), {-70, 0})
                                 .add(goldenIdol(), {140, -100}, 2);
    const Picture thief = people::bust(people::burglar, {.mood = people::Mood::Sly});
    const Picture ruins =
        landscape(Sky::Dusk, Distance::Jungle, around({}, 280, 200)).add(stepPyramid(), {0, 100}, 0.75);

    scene.onWall("zoom10", {140, 135}, 84, painting(ruins).showing(cluePart(codes.jewelBox, {0})));
    scene.onWall("zoom11", {245, 135}, 92, treasureMap().showing(cluePart(codes.jewelBox, {1})));
    scene.onWall("zoom42", {490, 240}, 58, poster().showing(thief));
    scene.on("zoom7", shelf[0], 0.25, 66, tray(copper, painted(0x2F7A6E)));
    scene.on("zoom32", shelf[0], 0.77, 56, photoFrame(brass).showing(explorer));
    scene.on("zoom12", deskTop[0], 0.25, 72, {jewelBox(painted(0x7A2430)), dials(codes.jewelBox)});
    scene.on("zoom14", deskTop[0], 0.76, 72, emptyVitrine());
    scene.onFloor("zoom9", {375, 342}, 122,
                  {cabinet(mahogany, brass, CabinetFace::Below), hollows({{0.5, 0.5}, {0.17, 0.5}, {0.83, 0.5}})});
    scene.passage("main3", {580, 270}, Sign::Up, {538, 135, 84, 195});
    scene.onFloor("zoom6", {545, 452}, 118, {drawers(), inlay()});
    scene.onFloor("zoom8", {90, 465}, 88, basket());
    scene.flat("zoom13", {245, 420}, 86, book(painted(0x4F6A34)).showing(clueTrail(codes.radio)));
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawTemple(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", templeHall());
    scene.add(bedSheet(false).closed(), {205, 150}, 0.25);

    scene.onWall("zoom38", {205, 150}, 114, bedSheet(true).showing(clueRow(codes.reliquary)));
    scene.onWall("zoom24", {359, 108}, 104, serpentPanel(codes.serpentPanel));
    scene.onWall("zoom22", {500, 145}, 82, mosaic());
    scene.onWall("zoom26", {595, 150}, 58, wallHook(mossyStone, gold));
    scene.onWall("zoom28", {600, 232}, 62, looseBricks(mossyStone));
    scene.onWall("zoom15", {112, 150}, 58, plaque(sandstone, mossyStone).showing(cluePart(codes.jewelBox, {2})));
    scene.onFloor("zoom29", {359, 334}, 195, sanctumDoor());
    scene.onFloor("zoom23", {518, 340}, 112, {facelessGod(), inlay()});

    const auto campTable = scene.add(table(driftwood, 170), {165, 372});
    scene.on("zoom20", campTable[0], 0.76, 68, {projector(), inlay(-90, 90)});
    scene.on("zoom17", campTable[0], 0.25, 66, {radio(), dials(codes.radio)});
    scene.onFloor("zoom19", {75, 465}, 104, {suitcase(), keyhole()});
    scene.onFloor("zoom16", {185, 455}, 80, {strongbox(painted(0x5A6238), brass), dials(codes.strongbox)});
    scene.onFloor("zoom18", {275, 410}, 62, sack());
    scene.onFloor("zoom21", {455, 432}, 96, {stoneChest(sandstone, gold), dials(codes.reliquary)});
    scene.onFloor("zoom27", {615, 380}, 84, props::urn());
    scene.onFloor("zoom25", {575, 468}, 90, animalBox(animalPieces()));
    scene.passage("main4", {684, 270}, Sign::Right, {655, 140, 60, 190});
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawTerrace(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", terrace());

    Symbols gemstones = gems(6);
    gemstones.emplace_back();
    const std::vector<Point> paths{{0.13, 0.36}, {0.37, 0.52}, {0.22, 0.85}, {0.5, 0.14},
                                   {0.63, 0.52}, {0.78, 0.85}, {0.87, 0.36}};
    const Symbols offerings{art.picture(bone), art.picture(jam), art.picture(mango), art.picture(ball)};
    const auto stele = [&](const std::vector<int>& part) {
        return stoneTablet().showing(cluePart(codes.serpentPanel, part));
    };
    const auto relief = [](const Picture& before, const Picture& after) {
        return plaque(sandstone, clay).showing(inARow({before, arrows()[1], after}));
    };

    scene.onWall(
        "zoom33", {235, 262}, 84,
        {carvedPanel(mossyStone), tileBoard({.faces = counters(gemstones, gold), .places = paths, .size = 60})});
    scene.onWall("zoom36", {365, 262}, 112, offeringTable(offerings));
    scene.onWall("zoom41", {482, 236}, 64, relief(art.picture(wheel), icon("well", stone)));
    scene.onWall("zoom44", {482, 290}, 64, relief(art.picture(sunSymbol), goldenIdol()));
    scene.onFloor("zoom31", {85, 372}, 165, {treeHollow(), tool(Motion::Reach, icon("rattlesnake", amber))});
    scene.onFloor("zoom37", {560, 345}, 56, stele({0, 1}));
    scene.onFloor("zoom39", {620, 345}, 56, stele({2, 3, 4}));
    scene.onFloor("zoom40", {680, 345}, 56, stele({5, 6}));
    scene.onFloor("zoom34", {225, 440}, 125, {stoneChest(), hollows()});
    scene.onFloor("zoom35", {500, 462}, 150, {well(stone, clay, false), inlay(360, 64)});
    scene.onFloor("zoom30", {635, 450}, 78, holder(fern().add(boulder(slate, 84).picture)));
    scene.flat("zoom43", {85, 440}, 70, note().showing(inARow({goldenIdol(), arrows()[1], stepPyramid()})));
    scene.passage("main3", {350, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", props::scroll(paper, jade).showing(clueStairs(codes.strongbox)));
    art.view("iner2", foldingFan(cluePart(codes.jewelBox, {3})));
    art.view("iner3", remoteControl());
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Symbols beasts = iconSymbols({"gecko", "toucan", "monkey", "frog", "scarab-beetle", "tiger-head"});
    const Symbols faces = iconSymbols({"moai", "tribal-mask", "totem-head", "bird-mask", "totem-mask", "skull-mask"});
    const Codes codes{.fruitCrate = art.code("zoom2", letters(10), icon("palm-tree", emerald)),
                      .jewelBox = art.code("zoom12", beasts, icon("compass", ruby)),
                      .strongbox = art.code("zoom16", moonPhases(6), icon("moon", sapphire)),
                      .radio = art.code("zoom17", fruit(6), icon("musical-notes", amethyst)),
                      .reliquary = art.code("zoom21", faces, icon("film-strip", iron)),
                      .serpentPanel = art.code("zoom24", dicePips(6), Picture())};
    drawClearing(art, codes);
    drawLodge(art, codes);
    drawTemple(art, codes);
    drawTerrace(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level29

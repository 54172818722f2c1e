// A rockfall has shut a prospector in his mine. The charge is laid; Zik mends the blasting box, brings it power from
// the engine house and arms it from the assay office.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/zik/level33/blasting_art.h"
#include "levels/zik/level33/boards_art.h"
#include "levels/zik/level33/places_art.h"
#include "levels/zik/level33/room.h"

namespace vantorels::levels::zik::level33 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code crate, cupboard, hatch, scales, toolbox, wallSafe, firingDesk, fuseBox, switchCabinet, strongbox;
};

// ---- Items

Picture spade() {
    Picture upright;
    upright.add(tube(svg("M0-44L-10-54V-62H10V-54z"), 4, iron)).column(box({-4, -46, 8, 66}), pine, 1.5);
    upright.solid(svg("M-19 14H19V40Q17 56 0 64Q-17 56-19 40z"), silver, 1.5).column(box({-5, 4, 10, 26}, 4), steel, 1);
    return Picture().add(upright, {}, 1, 42);
}

Picture wireCutter() {
    const Picture half = Picture()
                             .solid(svg("M-7 0Q-20-22-3-46L-1-14L9 8L3 14z"), silver, 1.5)
                             .add(tube(svg("M6 10Q22 28 16 56"), 9, ruby));
    return Picture().add(bothSides(half).ball({0, -4}, 7, steel), {}, 1, 35);
}

Picture punchedCard(const Material& colour, std::string_view emblem) {
    Picture card;
    card.solid(svg("M-50-34H38L50-22V34H-50z"), colour).icon(emblem, around({-22, 0}, 44), paper);
    for (const int hole : {0, 2, 4, 5, 6, 10, 11})
        card.fill(box(Rect{6, -22, 38, 48}.cell(hole, 3, 4).inset(3, 2.5)), ink);
    return card;
}

Picture locomotive() {
    Picture engine;
    engine.fill(svg("M-32-24H-4V-19H-8V-8H14L10-26H26L22-8H28V8L36 18H-28V-19H-32z"), white);
    engine.fill(box({-23, -17, 10, 10}), sapphire.dark);
    for (const Point hub : {Point{-16, 17}, Point{4, 20}, Point{20, 20}})
        engine.fill(circle(hub, 29 - hub.y), sapphire.dark).fill(circle(hub, 26.5 - hub.y), white);
    return engine;
}

Prop buriedTin() {
    return strongbox(painted(0x3F9A8A), brass);
}

void drawItems(LevelArt& art) {
    art.item(copperBall, items::ball(copper).icon("sun", around({}, 56), copper.dark));
    art.item(turquoiseBall, items::ball(jade).icon("moon", around({}, 52), jade.dark));
    art.items({wagon1, wagon2, wagon3}, tile(Outline::Round, amber).icon("mine-wagon", around({}, 62), ink));
    art.items({engine1, engine2, engine3}, tile(Outline::Square, sapphire).add(locomotive()));
    art.item(shovel, spade());
    art.item(cutter, wireCutter());
    art.item(tape, tapeRoll());
    art.item(letter, envelope().closed());
    art.item(bearings, icon("tied-scroll", paper));
    art.item(map, icon("treasure-map", sandstone.lighter()));
    art.item(safeKey, key(gold, Bow::Crown));
    art.item(doorKey, key(steel, Bow::Square));
    art.item(redCard, punchedCard(ruby, "fire"));
    art.item(greenCard, punchedCard(emerald, "key"));
    art.item(buriedBox, buriedTin().closed());
}

// ---- Scenes

Picture cross() {
    return tube(svg("M-50-26L50 26M50-26L-50 26"), 14, marble);
}

// It is dug where it lies, so the box must be large enough to tap there.
Subject markedMound() {
    Prop mound = dirtMound(painted(0x8E5630));
    mound.leaves[0].picture.add(cross(), {0, 70});
    mound.cavity = around({0, 70}, 150);
    return {mound, tool(Motion::Pry)};
}

void drawCamp(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", camp());
    const Picture portrait = people::bust(prospector, {.mood = people::Mood::Happy});
    const Picture digHere = inARow({art.picture(shovel), arrows()[1], Picture().add(cross(), {}, 0.9)});

    scene.passage("main2", {54, 250}, Sign::Up, {22, 165, 64, 135});
    scene.onWall("zoom7", {134, 180}, 58, poster().showing(clueRow(codes.cupboard)));
    scene.onWall("zoom4", {134, 250}, 56, poster(painted(0x6A4A2E)).showing(portrait));
    scene.onWall("zoom1", {200, 176}, 58, wallHook());
    scene.onWall(
        "zoom8", {200, 250}, 62,
        {wallCabinet(painted(0x2F5A48)), dials(codes.cupboard, {.listsFaces = DialStyle::Listing::OverDials})});
    scene.onWall("zoom9", {368, 120}, 78, Subject(plaque().showing(clueRow(codes.wallSafe))).against(cliffWall()));
    scene.onFloor("zoom5", {368, 306}, 186, Subject(blockedMine()).against(mineMouth().backdrop));
    scene.onWall("zoom12", {543, 178}, 78, oreSorter().against(tinWall()));
    scene.onWall("zoom13", {543, 252}, 72,
                 Subject(hatch(painted(0xB8862C)).showing(clueCounted(codes.strongbox, "stone-block", amber, 1)),
                         dials(codes.hatch))
                     .against(tinWall()));
    scene.onFloor("zoom11", {652, 303}, 138, Subject(steelDoor(rust, steel), keyhole()).against(tinWall()));
    scene.passage("main3", {652, 255}, Sign::Up, {615, 170, 78, 130});
    art.screen("zoom11").passage("main3", {359, 300}, Sign::Up, {290, 130, 138, 260});

    scene.onFloor("zoom14", {620, 392}, 112, oreCart());
    scene.onFloor("zoom6", {205, 392}, 92, {crate(), dials(codes.crate)});
    scene.onFloor("zoom3", {492, 388}, 66, signpost().showing(digHere));
    scene.onFloor("zoom10", {352, 446}, 122, blastingBox(codes.fuseBox));
    scene.onFloor("zoom2", {84, 456}, 140, wheelbarrow());
    scene.onFloor("puz4", {548, 472}, 150, markedMound());
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", assayOffice());
    const auto top = scene.add(counter(mahogany, 270), {222, 378});
    const Picture butte = Picture().within(box(around({}, 280, 200)), camp().backdrop, posed({-150, -100}, 0.42));

    scene.onWall("zoom16", {130, 122}, 80, painting(butte));
    scene.onWall("zoom23", {230, 120}, 84, signalBoard(codes.scales));
    scene.onWall("zoom19", {365, 130}, 132, shuntingYard());
    scene.onWall("zoom27", {500, 120}, 76, {wallSafe().showing(clueSlip(codes.switchCabinet)), dials(codes.wallSafe)});
    scene.onWall("zoom29", {596, 122}, 76, {fuseBox(), dials(codes.fuseBox)});
    scene.onWall("zoom18", {476, 200}, 70, pegboard());
    scene.on("zoom24", top[0], 0.15, 92, {scales(), dials(codes.scales)});
    // The cart's disc lies towards the tray's rim, off its middle: round in the middle of the round dish, it read as a
    // place made for a disc.
    Prop dish = tray(copper, painted(0x3A332F));
    dish.cavity = {16, 14, 120, 104};
    scene.on("zoom17", top[0], 0.51, 76, dish);
    scene.on("zoom21", top[0], 0.85, 76, compassChest());
    scene.onFloor("zoom22", {425, 346}, 100, {floorSafe(painted(0x2A3450)), keyhole()});
    scene.onFloor("zoom28", {570, 352}, 134, firingDesk(codes.firingDesk));
    scene.onFloor("zoom15", {90, 464}, 88, sack());
    scene.onFloor("zoom25", {545, 460}, 104, {toolbox(), dials(codes.toolbox)});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawEngineHouse(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", engineHouse());
    const auto crates = scene.add(crateStack(pine.darker(0.2), 2), {545, 466});
    const Picture find = Picture()
                             .add(people::bust(prospector, {.mood = people::Mood::Happy}), {-80, 0})
                             .add(nugget(), {150, -100}, 1.8);

    scene.onWall("zoom31", {168, 128}, 104, blackboard(pine, painted(0x24406E)).showing(wiringDiagram()));
    scene.onWall("zoom30", {272, 122}, 76, note().showing(mineSection()));
    scene.onWall("zoom36", {364, 124}, 80, blackboard().showing(clueShuffled(codes.hatch)));
    scene.onWall("zoom33", {572, 160}, 128,
                 {wallCabinet(painted(0x8E3A2C), steel).showing(switchboardAtRest()), dials(codes.switchCabinet)});
    scene.onWall("zoom34", {572, 163}, 76, switchboard());
    scene.onFloor("zoom37", {280, 366}, 268, steamEngine());
    scene.onFloor("zoom35", {555, 346}, 96, {strongbox(), dials(codes.strongbox)});
    scene.onFloor("zoom20", {130, 462}, 100, birdcage());
    scene.on("zoom26", crates.front(), 0.5, 54, photoFrame(brass).showing(find));
    scene.on("zoom32", crates.back(), 0.5, 78, tray(steel, painted(0x23603C)).showing(clueCards(codes.toolbox)));
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawEnding(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", mineMouth());
    scene.onFloor("blast", {400, 410}, 300, blast());
    // The plaque still hangs over the mouth of the mine.
    const Prop board = plaque().showing(clueRow(codes.wallSafe));
    scene.extras().put(Picture().fit(Picture(board.closed()).add(board.shown), around({400, 86}, 150, 66)));
    scene.extras()
        .put(people::figure(people::zik, {.stance = people::Stance::Pointing, .mood = people::Mood::Happy}))
        .at(Point{110, 470});
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", envelope().showing(clueRow(codes.crate)));
    art.view("iner3", props::scroll().showing(compassClue(art.declared("zoom21").fixtures.front())));
    art.view("iner4", treasureMap().showing(clueTrail(codes.firingDesk)));
    art.view("iner5", buriedTin());
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Symbols gear = iconSymbols({"anvil", "old-lantern", "war-pick", "horseshoe", "mining-helmet", "barrel"});
    const Symbols wildlife = iconSymbols({"horse-head", "scorpion", "vulture", "cactus", "rattlesnake", "wolf-howl"});
    const Symbols landmarks =
        iconSymbols({"pine-tree", "mountains", "camping-tent", "well", "animal-skull", "windmill"},
                    {emerald, sapphire, amber, steel, sandstone, ruby});
    const Codes codes{.crate = art.code("zoom6", gear, icon("envelope", ruby)),
                      .cupboard = art.code("zoom8", letters("AOPRSU"), icon("cowboy-boot", leather)),  // SPURS
                      .hatch = art.code("zoom13", gems(6), icon("minerals", amethyst)),
                      .scales = art.code("zoom24", wildlife, icon("scales", gold)),
                      .toolbox = art.code("zoom25", cardSuits(), icon("toolbox", ruby)),
                      .wallSafe = art.code("zoom27", romanNumerals(6), icon("mining", steel)),
                      .firingDesk = art.code("zoom28", landmarks, icon("treasure-map", emerald.dark)),
                      .fuseBox = art.code("zoom29", digits(), icon("power-lightning", sapphire)),
                      .switchCabinet = art.code("zoom33", clockHands(8), powerMotif()),
                      .strongbox = art.code("zoom35", numbers(6), icon("gold-bar", gold))};
    drawCamp(art, codes);
    drawOffice(art, codes);
    drawEngineHouse(art, codes);
    drawEnding(art, codes);
    // The fuse box must be opened, to kill the cable, before the tape will go on.
    art.hint(4, Picture()
                    .fit(inARow({art.picture(copperBall), art.picture(turquoiseBall), art.picture(cutter)}),
                         {0, 0, 350, 100})
                    .fit(inARow({fuseBox().opened().closed(), arrows()[1], art.picture(tape)}), {0, 120, 350, 100}));
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level33

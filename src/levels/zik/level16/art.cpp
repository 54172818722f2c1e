// The attendant of a lonely filling station has gone, and the night's takings with him. Zik works from the forecourt
// at dusk through the shop to the tyre yard behind, and digs up the cash box that was buried in the sand.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/zik/level16/board_art.h"
#include "levels/zik/level16/room.h"
#include "levels/zik/level16/station_art.h"

namespace vantorels::levels::zik::level16 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

// Each lock's code, by the thing it locks.
struct Codes {
    Code fuseBox, register_, cupboard, floorSafe, locker, jukebox, pump, wallSafe, toolbox, newspaperBox, mailbox;
};

// A clue on a card, for a dark place.
Picture card(const Picture& clue, const Rect& area) {
    return Picture().plate(area, paper, 6, 1.5).fit(clue, area.inset(8));
}

// The pump's button fills the can that stands under its nozzle: the empty can stays there until the pump has run.
Fitting pumpButton(const Picture& can, const Rect& canPlace) {
    return [can, canPlace](Mount& mount) {
        bigButton(emerald).draw()(mount);
        const double scale = std::min({canPlace.w * 0.92, canPlace.h * 0.92, 110.0}) / 100;
        mount.clip.put(can).at(posed(canPlace.centre(), scale)).until(mount.acted);
    };
}

// The oily sacking that covers the drum's plate: square, frayed and brown, nothing like the cloth that cleans.
Picture sacking() {
    const Material burlap = painted(0x7A6040);
    Picture rag = Picture().solid(ragged(around({}, 96, 84), 3, 7), burlap, 2.5);
    for (int thread = -3; thread <= 3; ++thread) {
        rag.stroke(line({-40, thread * 11.0}, {40, thread * 11.0 + 3}), burlap.darker(0.3).base, 1.2);
        rag.stroke(line({thread * 12.0, -36}, {thread * 12.0 - 3, 36}), burlap.darker(0.3).base, 1.2);
    }
    rag.fill(blob(around({-14, 10}, 40, 26), 3), ink.faded(0.55))
        .fill(blob(around({22, -18}, 22, 16), 5), ink.faded(0.5));
    return rag;
}

// ---- Items

Picture nozzle(const Material& grip) {
    Picture picture;
    picture.add(tube(svg("M-44 30Q-50 -10 -20 -18"), 9, rubber));
    picture.solid(svg("M-30-30H18L26-18H40V-8H22L12 10H-22Q-32 10-32 0z"), grip, 2);
    picture.roller(box({38, -16, 22, 7}, 2), steel, 1.2);
    picture.stroke(svg("M-10 10Q0 26 14 10"), ink, 3);
    return picture;
}

Picture canOf(const Material& paint, bool full) {
    Picture can;
    can.solid(svg("M-34-40H22L36-26V44H-34z"), paint, 2.5)
        .stroke(svg("M-26-10L28 34M-26 34L28-10"), paint.darker(0.35).base, 3)
        .roller(box({-22, -52, 28, 12}, 4), paint.darker(0.2), 1.5)
        .roller(box({26, -46, 12, 14}, 2), steel, 1.2);
    if (!full) return can;
    // Filled, it wears its pouring spout, so that its outline is not the empty can's.
    can.solid(svg("M-28 20H30V38H-28z"), amber, 0);
    can.add(tube(svg("M32-44Q52-60 50-84"), 9, steel)).fill(circle({50, -86}, 5), amber.base);
    return Picture().add(can, {0, 10}, 0.9);
}

Picture airPumpOf() {
    Picture pump;
    pump.roller(box({-16, -44, 32, 78}, 6), sapphire, 2)
        .roller(box({-6, -62, 12, 20}, 2), steel, 1.2)
        .roller(box({-30, -70, 60, 10}, 4), rubber, 1.5)
        .plate({-28, 32, 56, 12}, iron, 3, 1.5)
        .add(tube(svg("M16 20Q48 24 44 -10"), 5, rubber))
        .ball({0, -8}, 11, paper, 1.2)
        .stroke(line({0, -8}, {5, -14}), ink, 2);
    return pump;
}

Picture shovelOf() {
    Picture shovel;
    shovel.roller(box({-4, -56, 8, 64}, 3), oak, 1.5)
        .roller(box({-14, -62, 28, 8}, 3), rubber, 1.5)
        .solid(svg("M-20 6H20V30Q0 52-20 30z"), steel, 2);
    return Picture().add(shovel, {}, 1, 30);
}

Picture candleStickOf() {
    Picture stick;
    stick.glow(around({0, -48}, 60), lamplight.faded(0.4))
        .solid(svg("M-4-52Q0-64 4-52Q6-44 0-42Q-6-44-4-52z"), amber, 1)
        .roller(box({-8, -42, 16, 50}, 3), paper, 1.5)
        .solid(ellipse(around({0, 10}, 34, 10)), brass, 1.5)
        .column(svg("M-5 12H5L8 40H-8z"), brass, 1.5)
        .solid(ellipse(around({0, 42}, 52, 14)), brass, 1.5);
    return stick;
}

Picture cashBoxOf() {
    Picture box_;
    box_.solid(svg("M-46-24H46V30H-46z"), painted(0x5A6B46), 2.5)
        .solid(svg("M-50-34H50V-18H-50z"), painted(0x6F8258), 2)
        .roller(box({-18, -44, 36, 10}, 4), steel, 1.5)
        .plate(around({0, 6}, 22, 28), brass, 4, 1.2)
        .fill(circle({0, 2}, 4), ink);
    return box_;
}

// Opened at last: its lid stands back on its hinge and the night's takings show over the rim.
Picture openCashBoxOf() {
    Picture box_;
    box_.solid(svg("M-50-26L-44-70H44L50-26z"), painted(0x6F8258).darker(0.2), 2)
        .solid(svg("M-46-30H46V-18H-46z"), painted(0x2A2C24), 2)
        .icon("money-stack", around({0, -34}, 64), emerald)
        .solid(svg("M-46-24H46V30H-46z"), painted(0x5A6B46), 2.5)
        .plate(around({0, 6}, 22, 28), brass, 4, 1.2)
        .fill(circle({0, 2}, 4), ink);
    return box_;
}

Picture noteOf(const Material& stock, std::string_view emblem) {
    return Picture()
        .solid(svg("M-40-46H30L42-34V46H-40z"), stock, 2)
        .stroke(svg("M-30-24H28M-30-8H28M-30 8H18"), stock.darker(0.35).base, 2.5)
        .icon(emblem, around({2, 28}, 30), ink);
}

void drawItems(LevelArt& art) {
    art.items({nozzle1, nozzle3, nozzle4}, nozzle(ruby));
    art.items({wheel5, wheel6, wheel8}, tyre(silver));
    art.item(shopKey, key(brass, Bow::Ring));
    art.item(yardKey, key(iron, Bow::Diamond));
    art.item(tinKey, key(copper, Bow::Heart));
    art.item(boxKey, key(gold, Bow::Crown));
    art.item(mineAxe, icon("war-pick", steel));
    art.items({symbol10, symbol11}, tile(Outline::Hexagon, amber, "sun"));
    art.item(emptyCan, canOf(ruby, false));
    art.item(fullCan, canOf(emerald, true));
    art.item(pumpNote, noteOf(paper, "gas-pump"));
    art.item(tornNote, noteOf(rose.lighter(0.5), "cactus"));
    art.item(airPump, airPumpOf());
    art.item(candleStick, candleStickOf());
    art.item(cloth, art::cloth(jade));
    art.item(shovel, shovelOf());
    art.item(cashBox, cashBoxOf());
}

// ---- Scenes

void drawForecourt(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", forecourt());
    // Beneath the canopy: the two pumps on their island, and the generator at the end of it.
    scene.onFloor("zoom13", {150, 392}, 150,
                  {dispenser(ruby).showing(card(clueRow(codes.floorSafe), around({}, 168, 90))),
                   hollows({{0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}})});
    const Prop pump = wideDispenser(sapphire);
    const Rect canPlace{56, -180, 140, 100};
    scene.onFloor("zoom30", {300, 392}, 150,
                  Subject(pump, keypadBoard(codes.pump).in(pump.face).kept(), inlay(0, 110).in(canPlace),
                          pumpButton(art.picture(emptyCan), canPlace).in({80, -80, 90, 60})));
    const Prop generator = machine(painted(0x8A6A2E), brass);
    const Prop lit = generator.showing(card(clueRow(codes.wallSafe), around({}, 130, 90)));
    scene.onFloor("zoom32", {84, 462}, 130,
                  Subject(lit, inlay(0, 90).in(around(generator.face.at(0.2, 0.5), 90, 90)).kept(),
                          inlay(0, 90).in(around(generator.face.at(0.5, 0.5), 90, 90)).kept(),
                          bigButton(ruby).in(around(generator.face.at(0.82, 0.5), 60, 60))));
    scene.onWall("zoom4", {380, 150}, 90,
                 {priceSign(card(clueRow(codes.fuseBox), around({}, 340, 86))), priceBoard(codes.fuseBox.motif)});
    scene.onWall("zoom9", {88, 136}, 88, billboard(clueRow(codes.register_)));
    scene.onWall("zoom17", {560, 160}, 70, plaque(brass, painted(0x3C2A1E)).showing(clueRow(codes.locker)));
    scene.onWall("zoom5", {660, 250}, 64, {fuseBox(painted(0xB8352C), steel), dials(codes.fuseBox)});
    scene.onFloor("zoom7", {516, 350}, 150, {shopDoor(), keyhole()});
    scene.passage("main2", {516, 300}, Sign::Up, {470, 210, 92, 130});
    scene.onWall(
        "zoom40", {640, 170}, 74,
        {grime(painted(0x8C6A3A), marble).showing(clueRow(codes.toolbox)), chalkedTool(art, Motion::Wipe, cloth)});
    scene.onFloor("zoom38", {620, 380}, 96, {newspaperBox(), dials(codes.newspaperBox)});
    scene.onFloor("zoom3", {400, 400}, 80,
                  {oilDrumLid(cluePart(codes.newspaperBox, {1})), draggedOff(sacking(), 160, {150, 40})});
    scene.flat("zoom2", {330, 452}, 70, note(paper).showing(cluePart(codes.newspaperBox, {0})));
    scene.onFloor("zoom1", {440, 466}, 80, bucket(steel));
    // Small enough that its lid, standing open, leaves the blue pump's keys in sight.
    scene.onFloor("zoom26", {230, 472}, 90, {crate(pine, iron), chalkedTool(art, Motion::Strike, mineAxe, planks())});
    // Dug free, the cash box lies in the bottom of its pit, to be carried off and opened.
    Prop mound = dirtMound(painted(0xC89A5A));
    mound.cavity = around({0, 104}, 150, 76);
    scene.onFloor("zoom44", {560, 470}, 120, {mound, chalkedTool(art, Motion::Reach, shovel)});
}

void drawShop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", shop16());
    const auto counterTop = scene.add(counter(painted(0x8A3A2A), 250, painted(0xE8D8B0)), {260, 392});
    scene.on("zoom10", counterTop[0], 0.3, 80,
             {cashRegister(brass, walnut).showing(card(clueRow(codes.cupboard), around({}, 200, 90))),
              dials(codes.register_)});
    scene.on("zoom8", counterTop[0], 0.8, 62, tray(silver, painted(0x7A1F33)));
    scene.onWall("zoom18", {110, 170}, 86, {locker(painted(0x4C7391), steel), dials(codes.locker, {.columns = 6})});
    scene.onWall("zoom11", {250, 130}, 70, {wallCabinet(oak, brass), dials(codes.cupboard)});
    scene.onWall("zoom35", {380, 130}, 70, {wallSafe(iron, brass), dials(codes.wallSafe)});
    scene.onFloor("zoom20", {510, 392}, 140, {jukebox(codes.jukebox), dials(codes.jukebox, {.columns = 4})});
    scene.onFloor("zoom15", {100, 460}, 100, {floorSafe(), dials(codes.floorSafe)});
    scene.onFloor("zoom41", {240, 470}, 96, {toolbox(), dials(codes.toolbox)});
    scene.onFloor("zoom22", {640, 372}, 150, {backDoor(), keyhole()});
    scene.passage("main3", {640, 320}, Sign::Up, {596, 230, 88, 130});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawYard(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", tyreYard());
    scene.onFloor("zoom24", {170, 420}, 160, {tyreRack(), hollows({{0.18, 0.5}, {0.5, 0.5}, {0.82, 0.5}})});
    scene.onWall("zoom27", {420, 190}, 84, {wallCabinet(painted(0x4F6B3A), iron), hollows({{0.3, 0.5}, {0.7, 0.5}})});
    scene.onFloor("zoom33", {560, 420}, 150, {blockTable(), trayOfBlocks()});
    scene.onWall("zoom36", {610, 200}, 66, {mailbox(painted(0x3A5A8C), brass), dials(codes.mailbox)});
    scene.onFloor("zoom45", {250, 468}, 90, {chest(painted(0x6A4A2E), iron), keyhole()});
    scene.onFloor("zoom23", {80, 470}, 110, holder(drumsOnAPallet()));
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", candleLight(art.picture(candleStick), clueRow(codes.mailbox)));
    art.view("iner2", Subject(cashBoxProp(), keyhole()));
    art.view("iner3", note(paper).showing(clueRow(codes.pump)));
    art.view("iner4", note(rose.lighter(0.5)).showing(cluePart(codes.newspaperBox, {2})));
    art.view("zoom47", theEnd(openCashBoxOf(), art.screen("main1").stillAtEnd()), Stance::StandsOnFloor);
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.fuseBox = art.code("zoom5", numbers(12), icon("gas-pump", ruby)),
                      .register_ = art.code("zoom10", numbers(12), icon("car-wheel", steel)),
                      .cupboard = art.code("zoom11", numbers(11), icon("cash", emerald)),
                      .floorSafe = art.code("zoom15", dicePips(6), icon("fuel-tank", amber)),
                      .locker = art.code("zoom18", iconSymbols({"sun", "cactus", "moon"}), icon("scorpion", amber)),
                      .jukebox = art.code("zoom20", shapes(5), Picture()),
                      .pump = art.code("zoom30", std::vector(3, digits(10)),
                                       {pumpCode[0] + 1, pumpCode[1] + 1, pumpCode[2] + 1}, icon("gas-pump", sapphire)),
                      .wallSafe = art.code("zoom35", numbers(9), icon("lightning-frequency", lemon)),
                      .toolbox = art.code("zoom41", arrows(4), icon("tumbleweed", sandstone)),
                      .newspaperBox = art.code("zoom38", romanNumerals(3), icon("newspaper", paper)),
                      .mailbox = art.code("zoom36", cardSuits(4), icon("candle-holder", brass))};
    drawForecourt(art, codes);
    drawShop(art, codes);
    drawYard(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level16

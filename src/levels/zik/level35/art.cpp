// A boy has been shut in an old watchtower. Zik climbs from its armoury through the clockwork loft to the bell
// chamber, and opens the last door onto the roof where the boy is waiting.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/level35/boards_art.h"
#include "levels/zik/level35/room.h"

namespace vantorels::levels::zik::level35 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person boy{.build = people::Build::Slim,
                             .hair = people::Hair::Short,
                             .hairColor = rust,
                             .coat = people::Coat::Jersey,
                             .coatColor = painted(0x3F7A4A),
                             .trousers = painted(0x2B4468),
                             .trim = painted(0x2E5C3A)};

struct Codes {
    Code swordCase, runeChest, hornBox, clockCabinet, gemSafe, pipsBox, stoneLock, weatherBox, beastDoor, bells;
};

constexpr Material towerStone = painted(0x6E6A62);
constexpr Material banner = painted(0x7A2430);

// ---- Items

Picture halfSun(bool left) {
    const Path half = left ? svg("M0-40A40 40 0 0 0 0 40Z") : svg("M0-40A40 40 0 0 1 0 40Z");
    return Picture().solid(half, gold, 2).icon("sun", around({left ? -18.0 : 18.0, 0}, 30), amber.dark);
}

void drawItems(LevelArt& art) {
    art.item(sword, icon("broadsword", steel));
    art.items({horn1, horn2}, icon("hunting-horn", paper.darker(0.1)));
    art.item(lever, items::lever(ruby, steel));
    art.item(doorKey, key(iron, Bow::Ring));
    art.item(trapKey, key(gold, Bow::Crown));
    art.item(caseKey, key(silver, Bow::Heart));
    art.item(hatchKey, key(brass, Bow::Square));
    art.item(wheel, gearWheel(brass, 12));
    art.item(screwdriver, icon("screwdriver", steel));
    art.item(bellButton, pushButton(ruby, brass).icon("ringing-bell", around({}, 44), gold));
    art.item(scissor, icon("scissors", silver));
    art.item(crank, items::crank(steel, oak));
    art.item(wheelHandle, valveWheel(sapphire, 4));
    art.item(halfDisc1, halfSun(true));
    art.item(halfDisc2, halfSun(false));
    art.item(cluePaper, paperScrap(paper, "ringing-bell"));
    art.item(sunDisc, Picture().add(halfSun(true)).add(halfSun(false)));
}

// ---- The armoury

Place armoury() {
    return interior({.wall = {Pattern::Ashlar, towerStone},
                     .floor = {Pattern::Flagstones, stone},
                     .ceiling = Ceiling::Vault,
                     .trim = oak,
                     .table = oak,
                     .light = lamplight,
                     .gloom = 0.7,
                     .leftWall = inShade(Picture().plate({40, 120, 70, 120}, banner, 4)),
                     .seed = 5});
}

// The sword, sheathed: drawn, it shows the runes along its blade.
Prop sheathedSword(const Code& runes) {
    Picture body;
    body.dropShadow(box({-230, -18, 460, 36}, 10), 8)
        .solid(svg("M-120-14H210L236 0L210 14H-120Z"), steel, 2)
        .plate({-150, -40, 30, 80}, gold, 6)
        .roller(box({-220, -12, 72, 24}, 8), leather)
        .ball({-228, 0}, 16, gold);
    const Picture sheath = Picture().roller(box({-118, -22, 360, 44}, 20), leather.darker(0.1), 2.5);
    return {.body = body,
            .contents = Picture().fit(clueRow(runes), {-100, -12, 300, 24}),
            .leaves = {falling(sheath, {60, 160}, 8)},
            .face = around({60, 0}, 300, 50),
            .cavity = around({60, 0}, 300, 30),
            .trim = gold};
}

void drawArmoury(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", armoury());
    scene.onWall("zoom1", {110, 170}, 70, poster(banner).showing(clueRow(codes.swordCase)));
    scene.onFloor("zoom2", {250, 400}, 110, {glassCase(walnut, brass), dials(codes.swordCase)});
    scene.onFloor("zoom3", {110, 440}, 100, {chest(oak, iron), dials(codes.runeChest)});
    scene.onWall("zoom4", {240, 150}, 60, plaque(brass, walnut).showing(clueRow(codes.hornBox)));
    scene.onFloor("zoom5", {400, 440}, 80, {strongbox(iron, brass), dials(codes.hornBox)});
    scene.onWall("zoom6", {380, 170}, 90, {carvedPanel(stone, bronze, 300), hollows()});
    scene.onWall("zoom7", {520, 140}, 80, {puzzlePanel(iron, brass), shutters(codes.clockCabinet)});
    scene.onFloor("zoom8", {530, 420}, 90, {cabinet(oak, brass), dials(codes.clockCabinet)});
    scene.onWall("zoom31", {660, 200}, 70,
                 {machine(painted(0x4A5A3A), brass).showing(clueRow(codes.pipsBox)), inlay()});
    scene.onFloor("zoom9", {650, 420}, 150, {door(oak, iron), keyhole()});
    scene.passage("main2", {650, 330}, Sign::Up, {612, 260, 76, 130});
}

// ---- The clockwork loft

Place loft() {
    return interior({.wall = {Pattern::Planks, walnut},
                     .floor = {Pattern::Boards, oak},
                     .ceiling = Ceiling::Beams,
                     .trim = walnut,
                     .table = oak,
                     .light = lamplight,
                     .gloom = 0.65,
                     .seed = 2});
}

GapSlide const& wheelSlide(const LevelArt& art) {
    return art.puzzle<GapSlide>("zoom18");
}

Fitting gearBoard(const LevelArt& art) {
    const GapSlide& slide = wheelSlide(art);
    std::vector<Point> ring = onACircle(6, 0.36);
    // Positions 1, 2, 4, 6, 5 and 3 lie round the ring in that order; 7 is the hub.
    const std::vector<Point> places{ring[0], ring[1], ring[5], ring[2], ring[4], ring[3], {0.5, 0.5}};
    Symbols pictures = clockHands(6);
    pictures.push_back(Picture());
    return tileBoard(
        {.faces = counters(byPicture(pictures, slide.rules().start), brass), .places = places, .size = 62});
}

void drawLoft(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", loft());
    scene.onFloor("zoom10", {90, 430}, 100, {machine(painted(0x5A3A2A), brass), inlay(-30)});
    scene.onWall("zoom32", {90, 200}, 70, blackboard(walnut).showing(clueRow(codes.gemSafe)));
    scene.onWall("zoom11", {210, 160}, 70, {wallSafe(iron, gold), dials(codes.gemSafe)});
    scene.onFloor("zoom12", {230, 440}, 80, {toolbox(), dials(codes.pipsBox)});
    scene.onWall("zoom13", {330, 150}, 60, {fuseBox(), tool(Motion::Turn, screws())});
    scene.onFloor("zoom14", {350, 430}, 90, {puzzlePanel(painted(0x3A4A5A), brass), inlay(), bigButton(ruby)});
    scene.onFloor("zoom15", {460, 460}, 70, {suitcase(leather, brass), keyhole()});
    scene.onWall("zoom16", {450, 170}, 70, {puzzlePanel(walnut, gold), keyBoard(codes.bells, {.columns = 4})});
    scene.onWall("zoom17", {560, 150}, 60, {sack(), tool(Motion::Cut, ropes())});
    scene.onWall("zoom18", {560, 250}, 70, {puzzlePanel(iron, brass), gearBoard(art)});
    scene.onFloor("zoom19", {570, 450}, 80, {machine(painted(0x3F5A6A), brass), inlay(90)});
    scene.onWall("zoom20", {670, 110}, 70, {hatch(), keyhole()});
    scene.onFloor("zoom21", {670, 420}, 120, {steelDoor(iron, brass), keyhole()});
    scene.passage("main1", {30, 320}, Sign::Left);
    scene.passage("main3", {670, 190}, Sign::Up, {640, 80, 60, 70});
}

// ---- The bell chamber

Place bellChamber() {
    return interior({.wall = {Pattern::RoughStone, fieldstone},
                     .floor = {Pattern::Boards, driftwood},
                     .ceiling = Ceiling::Attic,
                     .trim = ebony,
                     .table = driftwood,
                     .light = rgb(0xD8E4FF),
                     .gloom = 0.6,
                     .seed = 3});
}

void drawBellChamber(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", bellChamber());
    scene.onWall("zoom22", {120, 190}, 90,
                 {puzzlePanel(walnut, brass).showing(clueRow(codes.stoneLock)), stoneClaimBoard()});
    scene.onFloor("zoom23", {130, 440}, 80, {chest(driftwood, iron), dials(codes.stoneLock)});
    scene.onFloor("zoom24", {260, 430}, 90,
                  {machine(painted(0x5A4A6A), brass).showing(clueRow(codes.weatherBox)), inlay(90)});
    scene.onFloor("zoom25", {440, 450}, 80, {strongbox(steel, brass), dials(codes.weatherBox)});
    scene.onWall("zoom26", {300, 180}, 90, {puzzlePanel(iron, gold), turningSquareBoard()});
    scene.onWall("zoom27", {460, 170}, 70, {carvedPanel(sandstone, gold, 240), inlay()});
    scene.onWall("zoom28", {560, 170}, 60, stoneTablet(sandstone).showing(clueRow(codes.beastDoor)));
    scene.onFloor("zoom29", {540, 440}, 90, {stoneChest(stone, bronze), dials(codes.beastDoor)});
    scene.onWall("zoom30", {660, 170}, 60, photoFrame(silver));
    scene.passage("main2", {359, 446}, Sign::Down);
}

// ---- The roof: the boy, free

Subject freeingTheBoy() {
    const auto rescue = [](Mount& mount) {
        using enum people::Stance;
        mount.clip.put(people::figure(boy, {.stance = TiedToChair, .mood = people::Mood::Worried}))
            .at({470, 440}, 0.72)
            .until(mount.first + 30);
        mount.clip.put(people::figure(boy, {.stance = HandsUp, .mood = people::Mood::Happy}))
            .at({470, 440}, 0.72)
            .from(mount.first + 31);
        mount.clip.put(people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}))
            .at({40, 440}, 0.9)
            .move(mount.first, mount.first + 16, posed({220, 440}, 0.9), Ease::QuadOut);
        mount.clip.put(speech("rescued", {420, 40, 260, 90}, {470, 220}), "txt1")
            .fadeIn(mount.first + 38, mount.first + 44);
        mount.clip.put(speech("mystery_solved", {60, 40, 240, 70}, {200, 160}))
            .fadeIn(mount.first + 56, mount.first + 62);
    };
    return Subject(Prop{.body = Picture().hitArea(box({60, 60, 598, closeUpFloor - 60}))}, rescue);
}

void drawRoof(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", attic({.accent = banner, .seed = 4}));
    scene.onFloor("boy", {359, 460}, 598, freeingTheBoy());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", sheathedSword(codes.runeChest));
    art.view("iner2", note().showing(clueRow(codes.bells)));
    art.view("iner3", {jewelBox(painted(0x2C4C9A), gold)});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.swordCase = art.code("zoom2", romanNumerals(8), icon("broadsword", steel)),
                      .runeChest = art.code("zoom3", runes(6), icon("broadsword", steel)),
                      .hornBox = art.code("zoom5", moonPhases(6), icon("hunting-horn", paper.darker(0.1))),
                      .clockCabinet = art.code("zoom8", clockHands(6), icon("key", iron)),
                      .gemSafe = art.code("zoom11", gems(5), gearWheel(brass, 12)),
                      .pipsBox = art.code("zoom12", dicePips(6), gearWheel(brass, 12)),
                      .stoneLock = art.code("zoom23", shapes(5), icon("sun", gold)),
                      .weatherBox = art.code("zoom25", weather(6), valveWheel(sapphire, 4)),
                      .beastDoor = art.code("zoom29", animals(6), icon("sun", gold)),
                      .bells = sequenceOf(art, "zoom16", zodiac(4), icon("ringing-bell", gold))};
    drawArmoury(art, codes);
    drawLoft(art, codes);
    drawBellChamber(art, codes);
    drawRoof(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level35

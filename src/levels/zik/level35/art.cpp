// A boy has been shut in an old watchtower. Zik climbs from its armoury through the clockwork loft to the bell
// chamber, and opens the last door onto the roof where the boy is waiting.
#include "levels/zik/framework/art.h"

#include <numbers>

#include "art/kit.h"
#include "art/places/joinery.h"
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

// Half a sun: half its disc, with the rays of that side, so that its place on the wall reads as half a sun too.
Picture halfSun(bool left) {
    const double from = left ? 180 : 0;
    std::vector<Point> outline;
    const auto at = [](double degrees, double distance) {
        const double radians = degrees * std::numbers::pi / 180;
        return Point{std::sin(radians) * distance, -std::cos(radians) * distance};
    };
    // Five rays round its side, from the top to the bottom, where the two halves meet.
    // The rim between the rays is round, and each ray long and thin, as a sun's are, and no gear's teeth.
    for (int step = 0; step <= 36; ++step) {
        const double degrees = from + 5.0 * step;
        const int along = step % 7;
        outline.push_back(at(degrees, along == 3 ? 44 : 25));
    }
    Picture half;
    half.solid(polygon(outline), gold, 2);
    return half.fill(sector({}, 16, 19, from, from + 180), amber.dark);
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
    art.item(screwdriver, art::screwdriver(amber));
    art.item(bellButton, looseButton(ruby, brass).icon("ringing-bell", around({-5, -12}, 36), gold));
    art.item(scissor, icon("scissors", silver));
    art.item(crank, items::crank(steel, oak));
    art.item(wheelHandle, valveWheel(sapphire, 4));
    art.item(halfDisc1, halfSun(true));
    art.item(halfDisc2, halfSun(false));
    art.item(cluePaper, paperScrap(paper, "crystal-ball"));
    art.item(sunDisc, Picture().add(halfSun(true)).add(halfSun(false)));
}

// What a close-up shows beside its subject, so that each keeps the look of its room.
Place withCloseUpSides(Place place, const Picture& sides) {
    for (Picture* backdrop : {&place.wall, &place.ground, &place.shelf}) backdrop->add(sides);
    return place;
}

// ---- The armoury

constexpr Color daylight = rgb(0xE8F0FF);

Place armoury() {
    Picture dressing;
    dressing.add(inShade(weaponRack(120)), {140, 346})
        .add(inShade(shield(banner, "lion", bronze)), {244, 252})
        .add(inShade(shield(painted(0x2B4468), "eagle-emblem", iron)), {624, 214})
        .add(arrowSlit(92), {400, 118});
    Picture leftWall;
    for (const double x : {42.0, 100.0}) leftWall.add(art::banner("tower-flag", banner, 150), {x, 175});
    Picture rightWall;
    for (const double y : {130.0, 220.0}) rightWall.add(shield(iron.lighter(0.1), "crossed-swords", bronze), {96, y});
    Picture lamps;
    lamps.add(lightShaft(18, {60, 250}, daylight), {400, 164})
        .add(wallTorch(), {286, 205})
        .add(wallTorch(), {516, 205});
    const Picture sides = Picture()
                              .add(inShade(shield(banner, "lion", bronze)), {62, 250}, 1.3)
                              .add(inShade(art::banner("tower-flag", banner, 190)), {660, 190})
                              .add(wallTorch(), {62, 130}, 1.2);
    return withCloseUpSides(interior({.wall = {Pattern::Ashlar, towerStone},
                                      .floor = {Pattern::Flagstones, stone},
                                      .ceiling = Ceiling::Vault,
                                      .trim = oak,
                                      .table = oak,
                                      .light = firelight,
                                      .lamp = {400, 220},
                                      .gloom = 0.72,
                                      .leftWall = inShade(leftWall),
                                      .rightWall = inShade(rightWall),
                                      .dressing = dressing,
                                      .lamps = lamps,
                                      .seed = 5}),
                            sides);
}

// The sword, sheathed: drawn, it shows the runes along its blade.
Prop sheathedSword(const Code& runes) {
    Picture body;
    body.dropShadow(box({-230, -18, 460, 36}, 10), 8)
        .solid(svg("M-120-14H210L236 0L210 14H-120Z"), steel, 2)
        .plate({-150, -40, 30, 80}, gold, 6)
        .roller(box({-220, -12, 72, 24}, 8), leather)
        .ball({-228, 0}, 16, gold);
    Picture sheath = Picture().roller(box({-118, -22, 360, 44}, 20), leather.darker(0.1), 2.5);
    sheath.plate({-112, -24, 26, 48}, brass, 4, 1.5).plate({206, -24, 26, 48}, brass, 4, 1.5);
    return {.body = body,
            .contents = Picture().fit(clueRow(runes), {-100, -12, 300, 24}),
            .leaves = {falling(sheath, {60, 160}, 8)},
            .face = around({60, 0}, 300, 50),
            .cavity = around({60, 0}, 300, 30),
            .trim = gold};
}

// The panel of clock faces never slides open: once its shutters are up, the faces stay in view as the clue to the
// cabinet's lock, under the cabinet's badge.
Prop clockFacePanel(const Code& faces) {
    Prop panel = fixedPanel(walnut, bronze);
    const Rect outline = panel.body.bounds();
    panel.front.add(motifBadge(faces.motif), {outline.centre().x, outline.y + 14}, 0.55);
    return panel;
}

void drawArmoury(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", armoury());
    const auto trestle = scene.add(table(oak.darker(0.1), 220), {400, 352});
    scene.onWall("zoom4", {318, 112}, 62, plaque(brass, walnut).showing(clueRow(codes.hornBox)));
    scene.onWall("zoom1", {232, 150}, 74, poster(banner).showing(clueRow(codes.swordCase)));
    scene.onWall("zoom6", {484, 130}, 84, {carvedPanel(stone, bronze, 300), hollows()});
    scene.onWall("zoom7", {580, 140}, 70, {clockFacePanel(codes.clockCabinet), shutters(codes.clockCabinet)});
    scene.on("zoom2", trestle[0], 0.26, 96, {glassCase(walnut, brass), dials(codes.swordCase)});
    scene.on("zoom5", trestle[0], 0.76, 78, {strongbox(iron, brass), dials(codes.hornBox)});
    scene.onFloor("zoom3", {140, 458}, 112, {chest(oak, iron), dials(codes.runeChest)});
    scene.onFloor("zoom31", {300, 466}, 96,
                  {machine(painted(0x4A5A3A), brass).showing(clueRow(codes.pipsBox)), inlay()});
    scene.onFloor("zoom8", {520, 430}, 96, {cabinet(oak, brass), dials(codes.clockCabinet)});
    scene.onFloor("zoom9", {650, 420}, 150, {door(oak, iron), keyhole()});
    scene.passage("main2", {650, 330}, Sign::Up, {612, 260, 76, 130});
}

// ---- The clockwork loft

Place loft() {
    Picture dressing;
    dressing.add(inShade(greatGear(64, iron, 26)), {112, 100})
        .add(inShade(greatGear(34, bronze.darker(0.2), 14)), {200, 62})
        .add(inShade(greatGear(40, iron, 16)), {590, 70})
        .add(inShade(Picture().roller(box({226, 96, 90, 10}, 3), iron.darker(0.1), 1.2)))
        .add(inShade(Picture().roller(box({448, 96, 110, 10}, 3), iron.darker(0.1), 1.2)))
        .add(inShade(crateStack(pine.darker(0.2), 1).picture), {540, 350})
        .add(inShade(pendulum(86, bronze)), {370, 183});
    Picture lamps;
    lamps.add(lightShaft(90, {0, 250}, rgb(0xFFE2A0)), {370, 130}).add(clockFaceFromBehind(58), {370, 125});
    const Picture sides = inShade(Picture()
                                      .add(greatGear(96, iron, 30), {28, 120})
                                      .add(greatGear(44, bronze.darker(0.2), 16), {92, 236})
                                      .add(greatGear(70, iron, 22), {700, 96}));
    return withCloseUpSides(interior({.wall = {Pattern::Planks, walnut},
                                      .floor = {Pattern::Boards, oak},
                                      .ceiling = Ceiling::Beams,
                                      .trim = walnut,
                                      .table = oak,
                                      .light = rgb(0xFFE2A0),
                                      .lamp = {370, 200},
                                      .gloom = 0.7,
                                      .dressing = dressing,
                                      .lamps = lamps,
                                      .seed = 2}),
                            sides);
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

// What the sack held: the counters of the clock board, which goes up on the wall once they are out.
Picture clockCounters() {
    const Symbols hands = clockHands(6);
    Picture spill;
    for (int index = 0; index < 3; ++index) {
        const Point at{-70.0 + 70 * index, index == 1 ? -10.0 : 8.0};
        spill.ball(at, 32, brass, 2).ball(at, 25, paper, 1.2).fit(hands[index], around(at, 36));
    }
    return spill;
}

void drawLoft(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", loft());
    const auto crate = crateStack(pine.darker(0.2), 1).surfaces;
    const Surface lid{crate[0].left + Point{540, 350}, crate[0].right + Point{540, 350}};
    const auto keg = scene.add(cask(oak.darker(0.1)), {330, 442});
    scene.onWall("zoom32", {150, 212}, 84, blackboard(walnut).showing(clueRow(codes.gemSafe)));
    scene.onWall("zoom11", {250, 150}, 72, {wallSafe(iron, gold), dials(codes.gemSafe)});
    scene.onWall("zoom13", {250, 246}, 58, {fuseBox(), tool(Motion::Turn, screws())});
    scene.onWall("zoom16", {495, 144}, 72, {puzzlePanel(walnut, gold), keyBoard(codes.bells, {.columns = 4})});
    scene.onWall("zoom18", {668, 204}, 66, {puzzlePanel(walnut, brass), gearBoard(art)});
    // The hatch up to the bell chamber keeps clear of the hint's bulb in the corner above it.
    scene.onWall("zoom20", {598, 112}, 70, {hatch(bronze.darker(0.1), iron), keyhole()});
    scene.on("zoom17", lid, 0.5, 62, {sack().showing(clockCounters()), tool(Motion::Cut, ropes())});
    scene.on("zoom14", keg[0], 0.5, 72, {puzzlePanel(oak, brass), buttonSeat("ringing-bell"), bigButton(ruby)});
    scene.onFloor("zoom10", {100, 444}, 104,
                  {machine(painted(0x5A3A2A), brass), inlay(jointedLever(ruby, steel), -30)});
    scene.onFloor("zoom12", {215, 456}, 84, {toolbox(), dials(codes.pipsBox)});
    scene.onFloor("zoom15", {448, 464}, 74, {suitcase(leather, brass), keyhole()});
    scene.onFloor("zoom19", {560, 458}, 84, {machine(painted(0x3F5A6A), brass), inlay(90)});
    scene.onFloor("zoom21", {670, 420}, 120, {door(walnut, iron), keyhole()});
    scene.passage("main1", {30, 320}, Sign::Left);
    scene.passage("main3", {598, 178}, Sign::Up, {568, 80, 60, 70});
}

// ---- The bell chamber

Place bellChamber() {
    Picture dressing;
    dressing
        .add(window({.kind = WindowKind::Arched,
                     .width = 132,
                     .height = 176,
                     .frame = stone,
                     .sky = Sky::Day,
                     .distance = Distance::Mountains,
                     .seed = 3}),
             {370, 196})
        .add(joinery::board({72, 58, 574, 16}, driftwood.darker(0.2)))
        .add(bell(128, bronze.darker(0.15)), {370, 76})
        .add(rope({408, 150}, {414, 336}, 4))
        .add(inShade(joinery::board({282, 300, 176, 12}, driftwood.darker(0.1))));
    Picture sideWindow = window({.kind = WindowKind::Arched,
                                 .width = 52,
                                 .height = 110,
                                 .frame = stone,
                                 .sky = Sky::Day,
                                 .distance = Distance::Mountains});
    Picture lamps;
    lamps.add(lightShaft(120, {0, 260}, daylight), {370, 150});
    const Picture sides = Picture().add(sideWindow, {62, 190}).add(rope({668, 0}, {660, 340}, 6));
    return withCloseUpSides(interior({.wall = {Pattern::RoughStone, fieldstone},
                                      .floor = {Pattern::Boards, driftwood},
                                      .ceiling = Ceiling::Attic,
                                      .trim = ebony,
                                      .table = driftwood,
                                      .light = daylight,
                                      .lamp = {370, 200},
                                      .gloom = 0.55,
                                      .leftWall = Picture().add(sideWindow, {70, 220}),
                                      .rightWall = Picture().add(sideWindow, {70, 220}),
                                      .dressing = dressing,
                                      .lamps = lamps,
                                      .seed = 3}),
                            sides);
}

// The tower as a child drew it, with the boy at its top window: what the players are here for.
Picture towerSketch() {
    const Rect area = around({}, 270, 170);
    Picture sketch;
    sketch.within(box(area), landscape(Sky::Dusk, Distance::Forest, area, 4));
    const Rect tower{-34, -60, 68, 145};
    sketch.column(box(tower), towerStone, 1.6)
        .add(battlements(84, 24, towerStone), {0, -58})
        .recess(around({0, -30}, 26, 30), ebony.darker(), 12)
        .add(people::figure(boy, {.mood = people::Mood::Worried}), {0, -6}, 0.07)
        .add(flagpole(40, banner, "tower-flag"), {-20, -82}, 0.7);
    return sketch;
}

void drawBellChamber(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", bellChamber());
    const auto shelf = scene.add(wallShelf(driftwood, 110), {604, 292});
    scene.onWall("zoom22", {140, 206}, 94,
                 {puzzlePanel(walnut, brass).showing(clueRow(codes.stoneLock)), stoneClaimBoard()});
    scene.onWall("zoom26", {244, 206}, 100, {carvedPanel(stone, bronze, 420), turningSquareBoard()});
    scene.onWall("zoom27", {498, 176}, 70, {carvedPanel(sandstone, gold, 240), inlay()});
    scene.onWall("zoom28", {588, 180}, 62, stoneTablet(sandstone).showing(clueRow(codes.beastDoor)));
    scene.on("zoom30", shelf[0], 0.5, 60, photoFrame(silver).showing(towerSketch()));
    scene.onFloor("zoom23", {130, 446}, 92, {chest(driftwood, iron), dials(codes.stoneLock)});
    scene.onFloor("zoom24", {250, 440}, 96,
                  {machine(painted(0x5A4A6A), brass).showing(clueRow(codes.weatherBox)), inlay(90)});
    scene.onFloor("zoom25", {474, 452}, 84, {strongbox(steel, brass), dials(codes.weatherBox)});
    scene.onFloor("zoom29", {604, 444}, 100, {reliquary(stone, bronze), dials(codes.beastDoor)});
    scene.passage("main2", {359, 446}, Sign::Down);
}

// ---- The roof: the boy, free

Subject freeingTheBoy() {
    using enum people::Stance;
    return Subject(
        wholeCloseUp(),
        closingScene(
            {freedFromChair(boy, {470, 440}, 31, 0.72),
             {.look = people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}),
              .at = {220, 440},
              .enters = posed({40, 440}, 0.9)}},
            {{"rescued", {420, 40, 260, 90}, {530, 220}, 38}, {"mystery_solved", {60, 40, 240, 70}, {200, 160}, 56}}));
}

Place roof() {
    Picture dressing;
    dressing.add(battlements(760, 96, towerStone), {359, 352}).add(flagpole(190, banner, "tower-flag"), {646, 304});
    return exterior({.sky = Sky::Day,
                     .distance = Distance::Mountains,
                     .ground = {Pattern::Flagstones, towerStone},
                     .light = daylight,
                     .horizon = 300,
                     .dressing = dressing,
                     .openGround = true,
                     .seed = 4});
}

void drawRoof(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", roof());
    scene.onFloor("boy", {359, 460}, 598, freeingTheBoy());
}

// The lid of the casket keeps a sun of two halves: each half that has been found shows in its place, and the casket
// opens once both are there.
Fitting sunInlay() {
    return [](Mount& mount) {
        const Point middle = mount.area.centre();
        const double scale = std::min(mount.area.h, mount.area.w) / 100 * 0.92;
        mount.clip.put(Picture().ball(middle, 44 * scale, mount.trim, 2)).until(mount.first);
        for (const bool left : {true, false}) {
            mount.clip.put(hollowFor(halfSun(left))).at(middle, scale).until(mount.first);
            mount.clip.put(halfSun(left), left ? "a1" : "a2").at(middle, scale).until(mount.first).hidden();
        }
        mount.hint = Picture().add(halfSun(true)).add(halfSun(false));
    };
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", sheathedSword(codes.runeChest));
    art.view("iner2", note().showing(clueRow(codes.bells)));
    art.view("iner3", {jewelBox(painted(0x6A2A34), gold), sunInlay()});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.swordCase = art.code("zoom2", romanNumerals(8), icon("scroll-unfurled", banner)),
                      .runeChest = art.code("zoom3", runes(6), icon("broadsword", steel)),
                      .hornBox = art.code("zoom5", moonPhases(6), icon("hunting-horn", paper.darker(0.1))),
                      .clockCabinet = art.code("zoom8", clockHands(6), icon("key", iron)),
                      .gemSafe = art.code("zoom11", gems(5), icon("cut-diamond", sapphire)),
                      .pipsBox = art.code("zoom12", dicePips(6), gearWheel(brass, 12)),
                      .stoneLock = art.code("zoom23", shapes(5), icon("candle-flame", amber)),
                      .weatherBox = art.code("zoom25", weather(6), valveWheel(sapphire, 4)),
                      .beastDoor = art.code("zoom29", animals(6), icon("paw-print", bronze)),
                      .bells = sequenceOf(art, "zoom16", zodiac(4), icon("crystal-ball", gold))};
    drawArmoury(art, codes);
    drawLoft(art, codes);
    drawBellChamber(art, codes);
    drawRoof(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level35

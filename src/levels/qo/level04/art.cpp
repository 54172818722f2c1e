// The peacock's emerald was sold to a perfumer, who left a scented copy in its place. Qo follows the scent through his
// shop, his distillery and his rose glasshouse at night, and sets the emerald back in the necklace.
#include "levels/qo/level04/art.h"

#include <cmath>

#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/peg_jump.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level04/room.h"

namespace vantorels::levels::qo::level04 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

// An essence bottle of the scent organ: each of its own shape and colour, with its flower on the label.
Picture essenceBottle(std::string_view flower, const Material& glassColour, const Path& shape) {
    return Picture()
        .solid(shape, glassColour, 2)
        .add(sheen(shape))
        .plate(around({0, -58}, 22, 16), gold, 3, 1.2)
        .solid(circle({0, 6}, 26), paper, 1.5)
        .icon(flower, around({0, 6}, 38), glassColour.darker(0.35));
}

Symbols essences() {
    return {essenceBottle("rose", roseMadder, svg("M-30 50V-20Q-30-44 -10-50H10Q30-44 30-20V50z")),
            essenceBottle("jasmine", amber, svg("M-10-52H10V-34Q40-26 40 10Q40 50 0 50Q-40 50-40 10Q-40-26-10-34z")),
            essenceBottle("lotus", sapphire, svg("M0-52L40 8L0 56L-40 8z")),
            essenceBottle("daisy", jade, svg("M-36 50V-30H36V50z"))};
}

Symbols flowers() {
    return iconSymbols({"rose", "jasmine", "lotus", "daisy", "sunflower", "trefoil-lily"},
                       {roseMadder, lemon, amethyst, paper, amber, sapphire});
}

struct Codes {
    Code till, tester, cupboard, organ, seedChest, safe;
};

Codes codesOf(const LevelArt& art) {
    return {.till = art.code("zoom2", digits(), icon("price-tag", gold)),
            .tester = art.code("zoom6", clockHands(12), icon("alarm-clock", brass)),
            .cupboard = art.code("zoom11", flowers(), icon("open-book", roseMadder)),
            .organ = sequenceOf(art, "zoom15", essences(), icon("perfume-bottle", blush)),
            .seedChest = art.code("zoom18", bars(5), icon("seedling", leafGreen)),
            .safe = art.code("zoom23", gems(6), icon("droplets", sapphire))};
}

// The price card that stands by the till: the price of the house's rose, in large figures.
Prop priceCard(const Code& code) {
    return badged(note(paper).showing(clueRow(code)), code, {-130, -60}, 40);
}

// The shop's hours, painted on a card that hangs on the wall beside the tester cabinet.
Prop openingHours(const Code& code) {
    return badged(plaque(brass, mahogany).showing(clueRow(code)), code, {-100, -46}, 30);
}

constexpr Rect parcelFace = around({0, 10}, 112, 80);
constexpr art::Material parcelPaper = painted(0xC9A878);

// A wreath of dried roses, with a little parcel tied across it in twine, which holds the cold frame's crank; the
// secateurs' outline is chalked on the knot.
Picture wreath() {
    Picture ring;
    ring.add(tube(circle({}, 110), 34, painted(0x6A5A32)));
    for (int k = 0; k < 14; ++k) {
        const Point at = polar(110, k * 360.0 / 14);
        ring.solid(circle(at, 17), roseMadder.darker(0.2 * (k % 2)), 1.5).icon("rose", around(at, 26), blush);
    }
    return ring.plate(parcelFace, parcelPaper, 6, 2);
}

// The parcel's wrapping and the twine tied across it, at twice the parcel's size: what the secateurs cut, and what
// falls away. Being the whole parcel, a tap anywhere on the parcel asks for the secateurs.
Picture parcelTwine() {
    Picture twine;
    twine.plate(around({}, 2 * parcelFace.w, 2 * parcelFace.h), parcelPaper, 12, 4);
    twine.add(ropes(), {}, 0.78);
    return twine;
}

Prop wreathProp() {
    return {.body = wreath(), .face = parcelFace, .cavity = around({0, 10}, 80, 50)};
}

// The necklace on its velvet bust, on the counter, its heart's setting empty.
Prop necklaceStand() {
    Picture stand;
    stand.solid(svg("M-80 110Q-80 20-40 0Q-34-70 0-80Q34-70 40 0Q80 20 80 110z"), velvet, 2)
        .add(necklacePicture(Heart::Empty), {0, 6}, 0.9);
    return {.body = stand, .face = around({0, 48}, 60, 60), .cavity = around({0, 48}, 50, 50)};
}

Picture ledgerMotif() {
    return icon("quill-ink", amber);
}

// The necklace's setting wears the ledger's badge, veiled until its entry has been read. Its place is the size of the
// heart's own hollow, so that the gold pendant round it stays in sight.
Fitting settingOfTheLedger() {
    return withClueBadge(inlay(0, 36), ledgerMotif(), {0.9, -0.6});
}

// A display of the house's scents on glass shelves: to look at only.
Prop scentDisplay() {
    Picture shelves;
    shelves.plate(around({}, 300, 260), mahogany, 8, 2);
    for (const double y : {-60.0, 30.0, 110.0}) shelves.plate(around({0, y}, 270, 8), glass, 2, 1);
    shelves.add(bottles(240, 3), {0, -62}).add(bottles(240, 5), {0, 28}).add(bottles(240, 8), {0, 108});
    return holder(shelves);
}

// ---- The distillery

// The stopper tray: nine holes along lines, and its card: a single stopper left, and how a stopper jumps.
Picture stopperFace(int picture) {
    if (picture == 1) return Picture().fill(circle({}, 30), ebony.dark.faded(0.7)).stroke(circle({}, 30), ink, 2);
    return Picture().ball({}, 40, glass.lighter(0.1), 2).ball({}, 26, blush, 1).stroke(circle({}, 40), ink, 2);
}

constexpr Rect trayBoard{-170, -150, 300, 300};
constexpr Rect traySocket{160, -130, 70, 90};

Picture trayCard() {
    Picture card = Picture().plate(around({}, 110, 220), paper, 6, 1.5);
    for (int k = 0; k < 9; ++k) {
        const Point at{-32.0 + 32 * (k % 3), -70.0 + 32 * (k / 3)};
        card.add(stopperFace(k == 0 ? 2 : 1), at, 0.3);
    }
    // A stopper jumps its neighbour into the hole beyond, and the one jumped is lifted out.
    card.add(stopperFace(2), {-32, 40}, 0.28).add(stopperFace(2), {0, 40}, 0.28).add(stopperFace(1), {32, 40}, 0.28);
    card.stroke(svg("M-32 24Q0-2 30 24"), ruby.base, 4).fill(svg("M34 30L22 22L34 14Z"), ruby.base);
    card.add(stopperFace(1), {-32, 80}, 0.28).add(stopperFace(1), {0, 80}, 0.28).add(stopperFace(2), {32, 80}, 0.28);
    return card;
}

Picture trayLid(const PegJump& puzzle) {
    return Picture()
        .plate(trayBoard.inset(-6), walnut.darker(0.2), 4, 2)
        .add(unlit(Symbols{stopperFace(1), stopperFace(2)}, puzzle.rules().start, trayBoard));
}

// The socket for the stopper; until the stopper is in, the lid is also a clip of its own, `lid`, that can answer a tap.
Fitting stopperSocket(const PegJump& puzzle) {
    return Fitting([lid = trayLid(puzzle), socket = inlay(0, 70)](Mount& mount) {
               mount.clip.put(lid, "lid").on(mount.rest);
               socket.draw()(mount);
           })
        .in(traySocket)
        .kept();
}

Prop stopperTray(const PegJump& puzzle) {
    const Rect frame = around({20, 0}, 470, 350);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, walnut, 8, 3).add(moulding(frame.inset(8), 10, gold));
    body.recess(traySocket.inset(-6), ebony, 4).add(trayCard(), {195, 60}, 0.9);
    return {.body = body,
            .contents = compartment(trayBoard, velvet),
            .leaves = {fading(trayLid(puzzle))},
            .face = trayBoard,
            .cavity = trayBoard.inset(80),
            .trim = gold};
}

Fitting trayBoardFitting() {
    std::vector<Point> places;
    for (int k = 0; k < 9; ++k) places.push_back({0.17 + 0.33 * (k % 3), 0.17 + 0.33 * (k / 3)});
    return tileBoard({.faces = {stopperFace(1), stopperFace(2)}, .places = places, .size = 80, .ground = walnut});
}

// The scent organ: tiers of a walnut stand, its four essence bottles on the lowest.
Prop scentOrgan() {
    const Rect stand = around({0, 30}, 420, 380);
    Picture body;
    body.dropShadow(box(stand), 8).plate(stand, walnut, 8, 3);
    // Its still's copper pipes rise behind the keys, like an organ's.
    for (int pipe = 0; pipe < 11; ++pipe) {
        const double x = -150 + 30.0 * pipe, height = 150 - 14 * std::abs(pipe - 5);
        body.column(box({x - 9, -20 - height, 18, height}, 4), copper, 1.5);
    }
    body.plate(around({0, -14}, 380, 14), oak, 2, 1);
    // A drawer under the keys, with its pull, and bare stand below it for its front to come out over, towards the
    // player: slid aside, it read as a panel that shifts.
    const Rect slot = around({-50, 146}, 130, 48);
    const Picture front =
        Picture().plate(slot, walnut.darker(0.2), 4, 2).roller(box(around(slot.centre(), 44, 9), 4), gold);
    return {.body = body,
            .contents = drawerTray(slot, walnut),
            .leaves = {pulled(front, {slot.x, slot.y, slot.w, 214 - slot.y})},
            .face = around({0, 50}, 360, 110),
            .faceOnLeaf = false,
            .cavity = slot.inset(12, 8),
            .trim = gold};
}

// The copper still: its tank, the firebox under its worm, and a brass spout on the left where the essence is drawn
// off, over a drip tray on the floor where the atomiser stands to be filled. Its firebox door stays shut; the fire is
// lit through its grate.
constexpr Rect stillSpout{-306, 74, 96, 96};

Prop still() {
    Prop tank = boiler(copper, brass);
    const Rect door = boilerFireboxDoor;
    tank.body.plate(door, iron.lighter(0.08), 8)
        .add(louvres(door.inset(26, 30), 4, iron))
        .add(rivets(door.inset(11), brass, 4))
        .add(tube(svg("M-214 52H-258V78"), 12, brass))
        .plate(around({-258, 80}, 30, 12), brass, 3, 1.5)
        .dropShadow(box({stillSpout.x - 6, stillSpout.bottom() - 2, stillSpout.w + 12, 12}, 3), 3)
        .plate({stillSpout.x - 6, stillSpout.bottom() - 2, stillSpout.w + 12, 12}, brass, 3, 1.5);
    tank.leaves.clear();
    tank.contents = {};
    tank.cavity = stillSpout.inset(8);
    return tank;
}

// The fire behind the grate, once the matches have lit it: it glows white-hot at its foot, and its flames lick up
// between the bars.
Picture stillFire() {
    const Rect grate = boilerFireboxDoor.inset(22, 26);
    Picture fire;
    fire.glow(grate.inset(-34), amber.base.faded(0.85))
        .fill(box(grate, 6), gradient({0, grate.bottom()}, {0, grate.y}, rgb(0xFFE27A), rgb(0xB0300C)));
    for (int k = 0; k < 3; ++k)
        fire.add(icon("flame", k == 1 ? lemon : amber),
                 {grate.x + grate.w * (0.22 + 0.28 * k), grate.y + grate.h * 0.5}, k == 1 ? 0.42 : 0.34);
    return fire.add(louvres(boilerFireboxDoor.inset(26, 30), 4, iron));
}

// The matches are struck at the firebox, whose fire then burns as the child `fire`.
Fitting lighting(const LevelArt& art) {
    return Fitting([strike = chalkedTool(art, Motion::Strike, matches)](Mount& mount) {
               mount.clip.put(stillFire(), "fire").from(mount.rest).untouchable();
               strike.draw()(mount);
           })
        .in(boilerFireboxDoor)
        .kept();
}

// A vat of rose petals steeping, to look at only. The petals heap in its open mouth, loose and of many sizes: laid
// in a row across its staves, they read as a band of beads painted on it, a count to be read.
Prop petalVat() {
    Picture vat;
    vat.add(Furniture(cask(oak)).picture, {0, 60}, 2.2);
    const Rect mouth = around({0, -120}, 110, 26);
    vat.fill(ellipse(mouth), rgb(0x2A1A12));
    for (int k = 0; k < 64; ++k) {
        const double across = std::fmod(k * 0.7549, 1.0) * 2 - 1;
        const double deep = std::fmod(k * 0.5698, 1.0) * 2 - 1;
        const double height = std::sqrt(std::max(0.0, 1 - across * across));
        // Further back lie higher and are drawn first; the heap rises to a low dome in the middle.
        const Point at{across * 50, -120 + deep * height * 11 - height * 8};
        const double size = 6 + std::fmod(k * 0.31, 1.0) * 6;
        vat.solid(ellipse(around(at, size * (k % 2 ? 1.6 : 1.2), size)), roseMadder.lighter(0.12 * (k % 3)), 1);
    }
    return holder(vat);
}

// ---- The glasshouse

// The cold frame's glass painted with a rose, in nine panes, the last one gone.
Picture rosePainting() {
    Picture rose;
    const Rect all = around({}, 300, 300);
    rose.fill(box(all), gradient({0, -150}, {0, 150}, rgb(0x2E5A3A), rgb(0x14301E)));
    rose.add(icon("rose", roseMadder), {0, -10}, 2.4);
    rose.add(icon("curled-leaf", leafGreen.lighter(0.2)), {-90, 90}, 0.9)
        .add(icon("curled-leaf", leafGreen), {90, 90}, 0.9, 180);
    return rose;
}

Symbols framePanes() {
    Symbols panes = cutUp(rosePainting(), 3, 3);
    panes.back() = Picture();
    return panes;
}

constexpr Rect frameBoard{-150, -150, 300, 300};
constexpr Rect crankSocket{164, -40, 72, 80};

// Opened, its crank stays in the socket that turned it aside.
Prop coldFrame(const Layout& start, bool opened = false) {
    const Rect frame = around({34, 0}, 420, 360);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, ironwork, 8, 3).add(rivets(frame.inset(14), steel));
    body.recess(crankSocket.inset(-6), ebony, 4);
    if (opened) body.add(Picture().fit(crankPicture(), crankSocket));
    const Picture glassFront =
        Picture().plate(frameBoard.inset(-8), ironwork.darker(0.2), 4, 2).add(unlit(framePanes(), start, frameBoard));
    return {.body = body,
            .contents = compartment(frameBoard, ebony),
            .leaves = {fading(glassFront)},
            .face = frameBoard,
            .cavity = frameBoard.inset(60),
            .trim = ironwork};
}

// The grower's blotter, blank until the scent's mist brings up its ink.
Subject blotter(const Code& code) {
    Prop pad = note(blush.lighter(0.3));
    // The scent's own outline says which atomiser it wants, filled to its line: a rose chalked over it hid the line.
    return Subject(badged(pad, code, {-130, -60}, 36), revealed(Motion::Pour, clueRow(code)));
}

// A bed of roses in the moonlight, from which the secateurs cut a bunch.
Prop roseBed() {
    Picture bed;
    bed.plate(around({0, 60}, 320, 60), painted(0x4A3020), 6, 2);
    for (int k = 0; k < 5; ++k) bed.add(bush(leafGreen, 90, roseMadder.base, k + 1), {-128.0 + 64 * k, 40});
    return holder(bed);
}

// The iron glazing of the glasshouse, over the night sky.
Picture glazing() {
    Picture bars;
    for (double x = 30; x < 718; x += 110) bars.stroke(line({x, 0}, {359 + (x - 359) * 0.55, 186}), ironwork.base, 5);
    for (const double y : {60.0, 130.0}) bars.stroke(line({0, y}, {718, y}), ironwork.base, 4);
    return bars.stroke(line({0, 186}, {718, 186}), ironwork.base, 8).fill(box({0, 0, 718, 186}), rgb(0xBFE0FF, 0.08));
}

// ---- Scenes

void drawShop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene(
        "main1",
        shop({.wall = blush.darker(0.25), .wallPattern = Pattern::Stripes, .accent = roseMadder, .light = lamplight}));
    scene.add(carpet(roseMadder, 460, 90), {359, 440});
    const auto top = scene.add(counter(walnut, 340, marble), {359, 430}, 1.05);

    scene.onFloor("zoom8", {96, 334}, 168, {door(oak, brass), keyhole()});
    scene.passage("main2", {96, 276}, Sign::Left, {54, 190, 84, 140});
    scene.onFloor("zoom9", {624, 334}, 168, {door(ironwork, brass), keyhole(KeyLies::Upright)});
    scene.passage("main3", {624, 276}, Sign::Right, {582, 190, 84, 140});
    scene.add(doorSign("round-bottom-flask", copper), {96, 150}).add(doorSign("greenhouse", leafGreen), {624, 150});

    scene.onWall("zoom5", {210, 110}, 64, openingHours(codes.tester));
    scene.onWall("zoom6", {210, 214}, 76, {wallCabinet(mahogany, gold), dials(codes.tester)});
    scene.onWall("zoom7", {510, 160}, 86, {wreathProp(), chalkedTool(art, Motion::Cut, secateurs, parcelTwine())});
    scene.onWall("zoom4", {360, 150}, 90, scentDisplay());

    scene.on("zoom2", top[0], 0.22, 76, {badged(drawers(walnut, brass), codes.till, {0, -150}, 56), dials(codes.till)});
    scene.on("zoom1", top[0], 0.45, 50, priceCard(codes.till));
    scene.on("zoom3", top[0], 0.64, 54, tray(brass, roseMadder));
    scene.on("zoom10", top[0], 0.85, 64, {necklaceStand(), settingOfTheLedger()});
    say(scene, "pop1", "qo4_shop", {359, 112});
}

void drawDistillery(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", cellar({.wall = redBrick.darker(0.1),
                                                  .wallPattern = Pattern::Brick,
                                                  .accent = copper,
                                                  .light = firelight,
                                                  .seed = 2}));
    const auto bench = scene.add(workbench(oak, 260), {480, 470}, 1.0);
    // The still's copper worm climbs the wall and runs over to the bench, where the essences are drawn off.
    scene.add(pipework({{226, 372}, {226, 170}, {560, 170}, {560, 60}}, 14, copper));
    for (const double x : {300.0, 380.0, 460.0}) scene.add(ivy(60, 70, roseMadder.darker(0.3), unsigned(x)), {x, 180});
    scene.add(sacks(painted(0xC9A878)), {640, 400}, 0.9);

    scene.onFloor("zoom11", {84, 420}, 146,
                  {badged(cabinet(oak, brass), codes.cupboard, {0, -190}, 56), dials(codes.cupboard)});
    scene.onFloor("zoom12", {226, 466}, 170,
                  {still(), chalkedTool(art, Motion::Pour, roses), lighting(art),
                   chalkedTool(art, Motion::Hold, atomiser).in(stillSpout)});
    scene.on(
        "zoom13", bench[0], 0.3, 96,
        {stopperTray(art.puzzle<PegJump>("zoom13")), stopperSocket(art.puzzle<PegJump>("zoom13")), trayBoardFitting()});
    scene.onWall("zoom14", {600, 130}, 84, blackboard(walnut).showing(clueRow(codes.organ)));
    scene.on("zoom15", bench[0], 0.78, 110,
             {badged(scentOrgan(), codes.organ, {-170, -130}, 44), keyBoard(codes.organ, {.columns = 4})});
    scene.onFloor("zoom16", {666, 476}, 96, petalVat());
    scene.passage("main1", wayBack, Sign::Down);
}

void drawGlasshouse(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", garden({.trim = stone, .accent = roseMadder, .sky = Sky::Night}));
    scene.add(glazing());
    scene.add(lightShaft(200, {0, 300}), {460, 0});
    const auto bench = scene.add(workbench(pine, 240), {470, 470}, 1.0);

    scene.on("zoom17", bench[0], 0.2, 56, tray(steel, leafGreen));
    scene.on("zoom20", bench[0], 0.55, 56, blotter(codes.safe));
    scene.onFloor("zoom18", {600, 480}, 96,
                  {badged(chest(pine, iron), codes.seedChest, {-150, 30}, 50), dials(codes.seedChest)});
    scene.onWall("zoom19", {250, 220}, 150,
                 {coldFrame(art.puzzle<GapSlide>("zoom19").rules().start), inlay(0, 70).in(crankSocket).kept(),
                  tileBoard({.faces = framePanes(), .columns = 3})});
    // Once the rose is whole the frame stands open on the ledger kept behind its glass.
    scene.onWall("zoom21", {250, 220}, 150, coldFrame(art.puzzle<GapSlide>("zoom19").rules().start, true).opened());
    scene.onWall("zoom23", {596, 262}, 104, {wallSafe(iron, gold), dials(codes.safe)});
    scene.onFloor("zoom22", {240, 476}, 130, {roseBed(), chalkedTool(art, Motion::Cut, secateurs)});
    scene.passage("main1", wayBack, Sign::Down);
}

// The ledger's entry for the emerald, bought of the jeweller: the stone, and the peacock necklace with it at its heart.
Picture ledgerEntry() {
    return Picture()
        .add(motifBadge(ledgerMotif()), {-170, -70}, 0.7)
        .add(emeraldPicture(), {-90, 10}, 0.9)
        .stroke(svg("M-40 10H24"), ink, 5)
        .fill(svg("M40 10L22-2V22z"), ink)
        .add(necklacePicture(Heart::Emerald), {110, -14}, 1.0);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(roseMadder, gold).showing(clueRow(codes.cupboard)).opened());
    art.view("iner2", book(leather.darker(0.2), gold).showing(ledgerEntry()).opened());
    art.view("iner3", book(leafGreen, gold).showing(clueRow(codes.seedChest)).opened());
    // The casket opens at a press of the gem on its lid, and its hand points there.
    Prop casket = jewelCasket();
    casket.face = around({-6, -28}, 50, 50);
    art.view("iner4", casket);
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawShop(art, codes);
    drawDistillery(art, codes);
    drawGlasshouse(art, codes);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level04

// The salvage of the ring's cargo: the barge by grey daylight on a swell, the cramped brass inside of the diving bell,
// and the seabed in green murk where the sunken lighter spilled her crates.
#include "levels/pd/framework/art.h"

#include "art/props/leaves.h"
#include "levels/pd/level08/art.h"
#include "levels/pd/level08/room.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level08 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code locker, cupboard, hold, box;
};

// ---- Depth marks: a sounding line let down from the surface, with a fathom tick for every step of its depth and
// its lead at the last. The deeper the mark, the longer the line, so the marks differ in shape and count alike.

Symbols depthMarks(int count) {
    Symbols marks;
    for (int depth = 1; depth <= count; ++depth) {
        Picture mark;
        // The lead hangs at the foot of the deepest line, inside the card's frame.
        const double step = 64.0 / count;
        const double lead = -32 + depth * step;
        mark.outlined(box(around({}, 96), 10), paper.light, 3)
            .stroke(svg("M-40-36q10-8 20 0t20 0t20 0t20 0"), sapphire.base, 5)
            .stroke(line({6, -34}, {6, lead}), ink, 3);
        for (int tick = 1; tick <= depth; ++tick) {
            const double y = -32 + tick * step;
            mark.stroke(line({-30, y}, {-6, y}), ink, 5);
        }
        mark.solid(svg("M0 " + std::to_string(lead) + "h12l3 12h-18z"), iron, 1.5);
        marks.push_back(mark);
    }
    marks.countsItself = true;  // deeper by one mark each time
    return marks;
}

Codes codesOf(const LevelArt& art) {
    return {.locker = art.code("zoom3", shapes(8), icon("diving-helmet", bellCopper)),
            .cupboard = art.code("zoom9", digits(), icon("anchor", bellBrass)),
            .hold = art.code("zoom14", depthMarks(6), icon("sinking-ship", murkGreen)),
            .box = art.code("zoom15", clockHands(12), icon("pocket-watch", bellBrass))};
}

// A crab seen from above, within 100 units: a broad shell on three legs a side, two raised claws open as pincers, and
// its eyes on stalks, so that even small it reads as a crab and not as a fish.
Picture crabPicture(const Material& shell) {
    Picture crab;
    for (const double side : {-1.0, 1.0}) {
        const auto x = [side](double at) { return std::to_string(side * at); };
        for (int leg = 0; leg < 3; ++leg) {
            const double y = 6 + leg * 11;
            crab.stroke(svg("M" + x(20) + " " + std::to_string(y) + "L" + x(38) + " " + std::to_string(y + 4) + "L" +
                            x(46) + " " + std::to_string(y + 16)),
                        shell.dark, 6);
        }
        crab.stroke(svg("M" + x(18) + " -4L" + x(30) + " -22L" + x(26) + " -32"), shell.dark, 7)
            .solid(svg("M" + x(26) + " -30C" + x(46) + " -34 " + x(48) + " -48 " + x(36) + " -50L" + x(32) + " -40L" +
                       x(26) + " -48C" + x(16) + " -44 " + x(16) + " -34 " + x(26) + " -30z"),
                   shell, 1.5)
            .stroke(line({side * 8, -14}, {side * 10, -26}), shell.dark, 3)
            .ball({side * 10, -28}, 4.5, ebony, 1);
    }
    return crab.solid(ellipse(around({0, 8}, 52, 40)), shell, 2)
        .stroke(svg("M-14 2q14 8 28 0"), shell.dark.faded(0.6), 2.5);
}

// ---- Items

// A coil of black air hose with a brass coupling at its end.
Picture airHosePicture() {
    Picture hose;
    hose.dropShadow(ellipse(around({0, 8}, 110, 70)), 3);
    for (int turn = 0; turn < 3; ++turn) {
        const Path ring = ellipse(around({turn * 4.0 - 4, turn * -5.0}, 100 - turn * 14, 62 - turn * 10));
        hose.stroke(ring, ink, 15).stroke(ring, rubber.base, 11).stroke(ring, rubber.light.faded(0.5), 2);
    }
    return hose.plate({40, 14, 30, 18}, bellBrass, 4, 1.5).plate({66, 17, 12, 12}, bellBrass.darker(0.2), 2, 1.2);
}

// The diver's slate: a grey board in a wooden frame on a lanyard, with chalk marks on it.
Picture slatePicture() {
    Picture board;
    board.dropShadow(box({-46, -56, 92, 112}, 6), 3)
        .plate({-46, -56, 92, 112}, oak, 6, 1.8)
        .plate({-36, -46, 72, 92}, slateGrey, 2, 1.2)
        .stroke(svg("M-20-30h30M-20-14h20M-20 2h36"), white.faded(0.5), 3)
        .stroke(svg("M-30-56q30-40 60 0"), painted(0xE8C060).base, 3);
    return board;
}

// The ring's cargo: an oilskin packet sewn shut under the ring's gull.
Picture cargoPicture() {
    Picture packet;
    const Rect wrap = around({}, 110, 80);
    packet.dropShadow(box(wrap, 8), 4)
        .solid(box(wrap, 8), painted(0x6A6A3A), 2)
        .stroke(svg("M-55 0H55M0-40V40"), painted(0xC8B070).base, 5)
        .ball({}, 16, ruby, 1.5)
        .icon("seagull", around({}, 22), paper.light);
    return packet;
}

// A brass cargo tag, punched and stamped, on a loop of wire.
Picture cargoTagPicture() {
    Picture tag;
    const Path plate = svg("M-30-50H30V40L0 54L-30 40z");
    tag.dropShadow(plate, 3)
        .solid(plate, bellBrass, 1.8)
        .fill(circle({0, -34}, 7), ink)
        .stroke(svg("M0-40q-24-30 0-50"), steel.base, 2.5)
        .icon("pocket-watch", around({0, 4}, 40), bellBrass.dark);
    return tag;
}

// A diver's knife, point up to the right: a broad steel blade with a ground edge and a few saw teeth on its back, a
// brass guard, a black rubber grip and a steel pommel. Drawn long and plain, so that it reads as a knife in the side
// bar and not as a comb.
Picture diversKnife() {
    const Path blade = svg("M0-15H74L82-21L90-13L98-18L126 0Q100 18 60 19H0Z");
    Picture knife;
    knife.dropShadow(blade, 3)
        .solid(blade, steel, 2)
        .fill(svg("M2 5H60Q94 4 122 0Q100 15 60 16H2Z"), steel.light.faded(0.85))
        .stroke(svg("M4-5H70"), steel.dark.faded(0.6), 2.5)
        .roller(box({-72, -14, 66, 28}, 11), rubber, 2)
        .stroke(svg("M-56-12V12M-40-12V12M-24-12V12"), rubber.dark, 3)
        .column(box({-10, -28, 14, 56}, 5), bellBrass, 2)
        .ball({-78, 0}, 13, steel, 2);
    return Picture().add(knife, {}, 1, -38);
}

void drawItems(LevelArt& art) {
    art.item(airHose, airHosePicture());
    art.item(helmet, icon("diving-helmet", bellCopper));
    art.item(spanner, icon("spanner", steel));
    art.item(slate, slatePicture());
    art.item(knife, diversKnife());
    // A lit lantern of dark iron, so that hung on the brass bell it reads as the lamp and not as its outline.
    art.item(lamp, Picture().add(handLantern(), {}, 1.3));
    art.item(crowbar, icon("crowbar", bargeRed));
    art.item(cargoTag, cargoTagPicture());
    art.item(boxKey, key(bellBrass, Bow::Square));
    art.item(cargo, cargoPicture());
}

// ---- The salvage barge

// The bell standing on the deck under the crane, its side door bolted shut for the lowering.
Prop bellOnDeck() {
    Picture shell;
    shell.contactShadow({0, 150}, 340).add(divingBell(320), {0, -140});
    const Rect mouth{-60, -40, 120, 170};
    shell.fill(box(mouth, 40), rgb(0x1A1208));
    Picture door;
    door.hitArea(box(mouth, 40))
        .solid(box(mouth, 40), bellBrass, 3)
        .stroke(box(mouth.inset(10), 32), bellBrass.dark, 3)
        .add(rivets(mouth.inset(14), bellBrass.darker(0.2), 4));
    Picture inside;
    inside.fill(box(mouth, 40), downwards(mouth, painted(0x6A4A22).base, painted(0x2A1A0A).base))
        .add(hangingLamp(30, bellCopper, lamplight), {0, mouth.y});
    return {.body = shell,
            .contents = inside,
            .leaves = {swingingIn(door, Side::Left)},
            .face = around({0, 30}, 110, 110),
            .cavity = mouth.inset(10),
            .trim = bellBrass};
}

// The salvage master's board on the deckhouse, where the morning's order for the gear locker is chalked.
Prop chalkBoard(const Code& code) {
    return blackboard(bargeRed.darker(0.2), painted(0x2A3432)).showing(clueRow(code));
}

// The rack of cargo tags by the deckhouse door: each crate's two tags hang face down under their numbers.
Prop tagRack() {
    return puzzlePanel(bargeRed.darker(0.1), steel);
}

// The bell's test plate, riveted to the crane's post: the depths it was tried to, under the maker's anchor.
Prop testPlate(const Code& code) {
    return plaque(bellBrass, bargeRed.darker(0.3)).showing(clueRow(code));
}

// The crane's jib over the deck, its cable running down to the bell's lifting eye.
Picture crane() {
    Picture jib;
    jib.column(box({622, 100, 36, 340}), bargeRed, 2)
        .add(tube(svg("M640 110L400 40"), 14, bargeRed))
        .add(tube(svg("M640 170L400 44"), 8, bargeRed.darker(0.1)));
    for (double t = 0.15; t < 1; t += 0.17) {
        const Point top{640 - 240 * t, 110 - 70 * t};
        const Point bottom{640 - 240 * t, 170 - 126 * t};
        jib.stroke(line(top, bottom), bargeRed.dark, 4);
    }
    jib.ball({400, 42}, 12, steel, 1.5).stroke(line({400, 50}, {400, 176}), ink, 3);
    return jib;
}

// A long grey swell rolling under the overcast, and gulls over it.
Picture swell() {
    Picture sea;
    for (int row = 0; row < 4; ++row) {
        const double y = 262 + row * 10.0;
        std::string d = "M0 " + std::to_string(y);
        for (int x = 0; x < 720; x += 60) d += "q15-6 30 0t30 0";
        sea.stroke(svg(d), white.faded(0.75 - row * 0.12), 2.5 - row * 0.3);
    }
    for (const double x : {280.0, 330.0, 520.0})
        sea.stroke(svg("M" + std::to_string(x) + " 80q8-8 16 0q8-8 16 0"), ink.faded(0.6), 2.5);
    return sea;
}

// The air compressor that feeds the bell, chugging beside its hose, and its bolted frame. Its own air line is
// coupled fast to its outlet and runs along the deck under the bell's skirt, so that it plainly wants no hose: the
// loose hose in the tray is for the bell's manifold, inside.
Picture compressor() {
    Picture engine;
    engine.contactShadow({0, 0}, 150)
        .solid(box({-70, -84, 140, 84}, 6), painted(0x3E6A5A), 2.5)
        .roller(box({-54, -128, 108, 50}, 24), painted(0x3E6A5A).lighter(0.1), 2)
        .add(gauge({40, -50}, 16, bellBrass, 0.6))
        .add(rivets({-62, -76, 124, 68}, steel, 3))
        .add(tube(svg("M-30-36C-30 10-60 14-120 14H-200"), 12, rubber))
        .plate({-42, -50, 24, 20}, bellBrass, 3, 1.5);
    return engine;
}

// The shallow steel tray by the compressor where the bell's air hose is coiled down between dives.
Prop hoseTray() {
    Picture body;
    const Rect rim{-170, -30, 340, 60};
    body.contactShadow({0, 30}, 360)
        .add(topOf(rim, 70, deckGrey.darker(0.3)))
        .plate(rim, deckGrey.darker(0.1), 6, 2)
        .fill(box({rim.x, rim.y, rim.w, 6}), white.faded(0.2))
        .add(rivetRow({-150, 0}, {150, 0}, 8, steel, 3.5));
    return {.body = body, .face = around({0, -60}, 260, 90), .cavity = around({0, -60}, 260, 90), .trim = steel};
}

// What the cargo tags show, face up: the four crates' marks.
Symbols tagFaces() {
    Symbols faces = iconSymbols({"anchor", "diving-helmet", "crab", "big-wave"}, {sapphire, bellCopper, ruby, jade});
    faces[2] = crabPicture(ruby);
    return faces;
}

void drawBarge(LevelArt& art, const Codes& codes) {
    Exterior deck{.sky = Sky::Storm,
                  .distance = Distance::Sea,
                  .ground = {Pattern::TreadPlate, deckGrey},
                  .facades = {{.finish = {Pattern::Riveted, bargeRed.darker(0.1)},
                               .left = 0,
                               .right = 250,
                               .top = 120,
                               .roof = Roof::Coping,
                               .trim = deckGrey}},
                  .light = greyDay,
                  .lamp = {420, 120},
                  .horizon = 300,
                  .behind = swell(),
                  .dressing = Picture()
                                  .add(railings(468, 60, steel.darker(0.1)), {484, 300})
                                  .add(crane())
                                  .add(lifebuoy(), {290, 250})
                                  .add(compressor(), {560, 450}, 0.8)
                                  .add(bollard(), {690, 400})
                                  .add(puddle(120, greyDay, 3), {300, 470}),
                  .openGround = true,
                  .seed = 8};
    ScreenArt& scene = art.scene("main1", exterior(deck));

    scene.onWall("zoom2", {70, 200}, 100, chalkBoard(codes.locker));
    scene.onWall("zoom4", {190, 200}, 90,
                 {tagRack(), pairBoard(tagFaces(), 4, icon("price-tag", paper), bargeRed.darker(0.3))});
    scene.onFloor("zoom3", {130, 470}, 120, {locker(bargeRed.darker(0.2), steel), dials(codes.locker)});
    scene.onFloor("zoom6", {400, 440}, 240, {bellOnDeck(), tool(Motion::Turn, bolts(bellBrass))});
    scene.passage("main2", {400, 370}, Sign::Up, {350, 310, 100, 120});
    art.screen("zoom6").passage("main2", {359, 290}, Sign::Up, {290, 180, 140, 220});
    scene.onWall("zoom5", {640, 250}, 70, testPlate(codes.cupboard));
    scene.onFloor("zoom1", {650, 470}, 110, hoseTray());
}

// ---- Inside the bell

// A porthole in the bell's wall, the green water and its bubbles beyond the thick glass.
Picture porthole(unsigned seed) {
    Picture port;
    port.solid(circle({}, 40), bellBrass, 2.5)
        .fill(circle({}, 30), radial({-8, -10}, 34, seaGreen, murkGreen.dark))
        .add(rivets({-34, -34, 68, 68}, bellBrass.darker(0.2), 3));
    Scatter scatter(seed);
    for (int bubble = 0; bubble < 5; ++bubble)
        port.stroke(circle({scatter.between(-18, 18), scatter.between(-20, 20)}, scatter.between(2, 5)),
                    white.faded(0.5), 1.2);
    return port.add(sheen(circle({}, 30)));
}

// A valve head for the manifold's rings: a brass wheel round its number.
Symbols valveHeads() {
    Symbols heads;
    const Symbols numerals = numbers(10);
    for (int head = 0; head < 10; ++head)
        heads.push_back(Picture()
                            .add(valveWheel(head < 6 ? bellBrass : steel, 5), {}, 0.9)
                            .ball({}, 30, paper, 1.5)
                            .add(numerals[head], {}, 0.55));
    return heads;
}

// Where the valve heads sit on the manifold: two hexagons that share their middle side.
const std::vector<Point> valvePlaces{{-120, -55}, {-60, -100}, {0, -55},   {0, 55},   {-60, 100},
                                     {-120, 55},  {60, -100},  {120, -55}, {120, 55}, {60, 100}};

// The air manifold on the bell's wall: where the barge's hose is coupled at the top, and the ten valve heads on their
// two rings below it.
Prop manifold() {
    Picture body;
    const Rect plate{-230, -190, 460, 380};
    body.dropShadow(box(plate, 12), 4)
        .plate(plate, bellCopper, 12, 2.5)
        .plate(plate.inset(12), bellCopper.darker(0.25), 8, 1.5)
        .add(rivets(plate.inset(6), bellBrass, 4))
        .add(tube(svg("M0-190V-150"), 18, bellBrass))
        .add(gauge({-150, -128}, 26, bellBrass, -120))
        .add(gauge({150, -128}, 26, bellBrass, -120))
        .add(tube(svg("M-124-128H-60M60-128H124"), 8, bellBrass));
    // Once the valves stand right the air comes in, and both gauges rise.
    Picture risen;
    risen.add(gauge({-150, -128}, 26, bellBrass, 40)).add(gauge({150, -128}, 26, bellBrass, 40));
    return {.body = body, .contents = risen, .face = plate.inset(20), .cavity = plate.inset(20), .trim = bellBrass};
}

Fitting valveRings() {
    return ringBoard({.faces = valveHeads(),
                      .rings = {{.button = {-210, 110}, .colour = bellBrass}, {.button = {210, 110}, .colour = steel}},
                      .places = valvePlaces,
                      .size = 46});
}

// The bell's plank seat round its wall, where the diver's slate and knife were left.
Prop seatTop() {
    Picture body;
    const Rect top{-200, 0, 400, 44};
    body.contactShadow({0, 44}, 400)
        .add(topOf(top, 90, oak.darker(0.1)))
        .plate(top, oak, 4, 2)
        .fill(box({top.x, top.y, top.w, 6}), white.faded(0.2));
    return {.body = body, .face = around({0, -40}, 320, 110), .cavity = around({0, -40}, 320, 110)};
}

// The bell's floor hatch, a round lid in the deck plating with a rack where the diver's helmet is hung before he
// goes down through it.
Prop floorHatch() {
    Prop lid = manhole(bellBrass.darker(0.1));
    lid.trim = bellBrass;
    return lid;
}

void drawBell(LevelArt& art, const Codes& codes) {
    Interior bell{.wall = {Pattern::Riveted, bellCopper.darker(0.3)},
                  .floor = {Pattern::TreadPlate, bellBrass.darker(0.4)},
                  .ceiling = Ceiling::Plain,
                  .trim = bellBrass.darker(0.2),
                  .light = lamplight,
                  .lamp = {359, 150},
                  .gloom = 0.55,
                  .dressing = Picture()
                                  .add(porthole(3), {170, 150})
                                  .add(porthole(5), {548, 130})
                                  .add(pipework({{100, 300}, {100, 110}, {620, 110}, {620, 250}}, 10, bellBrass)),
                  .lamps = Picture().add(hangingLamp(30, bellCopper, lamplight), {359, 0}),
                  .seed = 31};
    ScreenArt& scene = art.scene("main2", interior(bell));

    scene.onWall("zoom8", {359, 210}, 170,
                 Subject(manifold(), Fitting(inlay(0, 90)).in(around({0, -130}, 150, 90)).kept(),
                         Fitting(valveRings()).in(around({0, 50}, 420, 260))));
    scene.onWall("zoom9", {580, 250}, 90, {wallCabinet(bellCopper.darker(0.1), bellBrass), dials(codes.cupboard)});
    const std::vector<Surface> seat = scene.add(bench(oak.darker(0.2), 200), {170, 470});
    scene.on("zoom7", seat[0], 0.5, 140, seatTop());
    scene.onFloor("zoom10", {470, 470}, 150, {floorHatch(), inlay(0, 100)});
    scene.passage("main3", {470, 430}, Sign::ClimbDown, {420, 400, 100, 70});
    art.screen("zoom10").passage("main3", {359, 300}, Sign::ClimbDown, {260, 200, 200, 200});
    scene.passage("main1", {60, 446}, Sign::Down);

    // The sea stands in the bell's skirt over the hatch until the air is let in to push it down.
    scene.extras()
        .put(Picture()
                 .fill(ellipse(around({470, 440}, 320, 90)), rgb(0x1E4A3A, 0.9))
                 .stroke(ellipse(around({470, 440}, 320, 90)), seaGreen.faded(0.5), 3)
                 .stroke(svg("M360 430q20-6 40 0t40 0M480 452q20-6 40 0t40 0"), seaGreen.faded(0.4), 2.5),
             "water")
        .untouchable();
}

// ---- The seabed

// The hook under the bell's rim where the diving lamp hangs to light the seabed.
Prop lampHook() {
    Picture body;
    body.add(divingBell(420), {0, -260})
        .add(tube(svg("M0-60V10q0 24 20 24t20-24"), 8, steel))
        .plate({-20, -70, 40, 14}, steel, 3, 1.5);
    return {.body = body, .face = around({0, 60}, 140, 110), .cavity = around({0, 60}, 140, 110)};
}

// The ring's crates on the sunken lighter's deck, stencilled with one picture: a gull over a ship, between the sun and
// an anchor, so that the two crates of the top corners, plain but for their planks, differ.
Picture stencilPicture() {
    Picture stencil;
    stencil.fill(box({0, 0, 300, 300}), downwards({0, 0, 300, 300}, pine.light, pine.base));
    for (double y = 0; y < 300; y += 50) stencil.stroke(line({0, y}, {300, y}), pine.dark.faded(0.5), 2);
    stencil.icon("sinking-ship", around({150, 190}, 210), painted(0x23406A).base)
        .icon("seagull", around({150, 64}, 110), painted(0x8A2A1E).base)
        .icon("sun", around({48, 50}, 52), painted(0x8A2A1E).base)
        .icon("anchor", around({252, 50}, 50), painted(0x23406A).base)
        .stroke(box({6, 6, 288, 288}), pine.dark, 6);
    return stencil;
}

Prop crateRack() {
    return puzzlePanel(murkGreen.darker(0.2), iron);
}

// The ring's case lashed in a cargo net, its lid nailed down.
Prop nettedCase() {
    Prop box = crate(pine.darker(0.2), iron);
    return box;
}

// The sunken lighter's hold door, on the hull that lies over on its side.
Prop holdDoor() {
    Prop door = hatch(murkGreen.darker(0.1), bellBrass.darker(0.3));
    return door;
}

// The salvage basket on the end of the barge's cable, waiting to be hauled up.
constexpr Rect basketCage{-150, -90, 300, 180};

Prop liftingBasket() {
    Picture body;
    body.contactShadow({0, 90}, 300)
        .stroke(line({0, -260}, {0, -120}), ink, 4)
        .stroke(svg("M0-120L-150-90M0-120L150-90"), steel.base, 3);
    body.plate(basketCage, iron.darker(0.2), 6, 2.5).fill(box(basketCage.inset(10)), rgb(0x0E1E16));
    return {.body = body, .face = basketCage.inset(20), .cavity = basketCage.inset(20), .trim = iron};
}

// What is laid in the basket lies behind its bars, as it does when the basket is hauled up.
Fitting laidInBasket() {
    return Fitting([](Mount& mount) {
        inlay(0, 110).draw()(mount);
        Picture bars;
        for (double x = basketCage.x + 30; x < basketCage.right(); x += 30)
            bars.stroke(line({x, basketCage.y}, {x, basketCage.bottom()}), iron.base, 4);
        mount.clip.put(bars).untouchable();
    });
}

// Weed on the seabed, swaying from the sand.
Picture weed(double x, double height, unsigned seed) {
    Scatter scatter(seed);
    Picture weeds;
    for (int frond = 0; frond < 4; ++frond) {
        const double at = x + frond * 9;
        const double lean = scatter.between(-20, 20);
        weeds.stroke(svg("M" + std::to_string(at) + " 470q" + std::to_string(lean) + " " + std::to_string(-height / 2) +
                         " 0 " + std::to_string(-height)),
                     murkGreen.base, 5);
    }
    return weeds;
}

// The sunken lighter's hull, lying over on the right.
Picture wreck() {
    Picture hull;
    hull.solid(svg("M500 130L718 100V430L520 440Q480 300 500 130z"), pine.darker(0.5), 2.5);
    for (double y = 150; y < 430; y += 30) hull.stroke(line({500, y}, {718, y - 20}), ink.faded(0.5), 2);
    return hull;
}

void drawSeabed(LevelArt& art, const Codes& codes) {
    Cave seabed{
        .rock = murkGreen.darker(0.2),
        .ground = {Pattern::Sand, painted(0x8A8A60)},
        .light = seaGreen,
        .lamp = {359, 200},
        .dressing = Picture()
                        .fill(box({0, 0, 720, 260}), downwards({0, 0, 720, 260}, rgb(0x0E2A20), rgb(0x1E4A3A, 0)))
                        .add(lightShaft(90, {240, 380}, seaGreen.faded(0.8)), {200, 0})
                        .add(lightShaft(70, {560, 330}, seaGreen.faded(0.85)), {520, 0})
                        .stroke(line({359, 0}, {359, 96}), ink, 3)
                        .add(wreck())
                        .add(weed(100, 80, 1))
                        .add(weed(420, 60, 2))
                        .add(weed(690, 90, 3))
                        .stroke(circle({320, 300}, 4), white.faded(0.6), 1.5)
                        .stroke(circle({330, 270}, 6), white.faded(0.6), 1.5)
                        .stroke(circle({316, 236}, 5), white.faded(0.6), 1.5)
                        .icon("angler-fish", around({220, 130}, 60), murkGreen.dark),
        .seed = 13};
    ScreenArt& scene = art.scene("main3", cavern(seabed));

    scene.onWall("zoom11", {359, 150}, 110, {lampHook(), inlay(0, 90)});
    // The way back up into the bell stands at the foot of the view, where every way back stands.
    scene.passage("main2", {380, 446}, Sign::Down);
    scene.onWall("zoom12", {180, 250}, 150,
                 {crateRack(), tileBoard({.faces = cutUp(stencilPicture(), 3, 3, pine), .columns = 3})});
    scene.onWall("zoom14", {610, 250}, 100, {holdDoor(), dials(codes.hold)});
    scene.onFloor("zoom13", {470, 470}, 120,
                  {nettedCase(), chalkedTool(art, Motion::Cut, knife, ropes()),
                   chalkedTool(art, Motion::Pry, crowbar, planks())});
    scene.onFloor("zoom15", {630, 470}, 100, {strongbox(iron, bellBrass), keyhole(), dials(codes.box)});
    scene.onFloor("zoom16", {290, 470}, 110, {liftingBasket(), laidInBasket()});

    scene.extras()
        .put(Picture()
                 .fill(box(viewRect), rgb(0x020806, 0.86))
                 .glow(around({359, 150}, 140), rgb(0x9ADCB8, 0.14))
                 // Where the lantern hangs, drawn unlit: a flame chalked there was read as a lantern still to light.
                 .add(chalkedIcon("old-lantern"), Point{359, 170}, 0.3),
             "dark")
        .untouchable();
    scene.extras()
        .put(Picture().add(lightShaft(160, {359, 470}, lampBeam.faded(0.7)), {359, 200}), "glow")
        .untouchable();
    art.screen("zoom11")
        .extras()
        .put(Picture().glow(around({359, 320}, 420, 300), lampBeam.faded(0.4)), "glow")
        .untouchable();
}

// The diver's slate seen close: the depths he chalked on the wreck's hold door, on a grey board in its wooden frame.
Prop slateBoard() {
    Picture body;
    const Rect frame = around({}, 520, 320);
    body.dropShadow(box(frame, 14), 6)
        .plate(frame, oak, 14, 2.5)
        .plate(frame.inset(22), slateGrey, 4, 1.5)
        .stroke(svg("M-160-160q160-90 320 0"), painted(0xE8C060).base, 5)
        .add(scratches(frame.inset(30), 8));
    return {.body = body, .face = frame.inset(40), .cavity = frame.inset(40)};
}

// The cargo tag seen close: a brass plate punched on its wire, stamped with the times of the strongbox's clock lock.
Prop tagFace() {
    Picture body;
    const Path plate = svg("M-260-130H220L280 0L220 130H-260z");
    body.dropShadow(plate, 6)
        .solid(plate, bellBrass, 3)
        .stroke(svg("M-244-114H210L262 0L210 114H-244z"), bellBrass.dark, 2.5)
        .fill(circle({236, 0}, 14), ink)
        .stroke(svg("M236-14q40-80 80-60"), steel.base, 4)
        .add(scratches(around({-20, 0}, 440, 220), 5));
    return {.body = body, .face = around({-20, 0}, 440, 220), .cavity = around({-20, 0}, 440, 220)};
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", slateBoard().showing(clueRow(codes.hold)));
    art.view("iner2", tagFace().showing(clueRow(codes.box)));
}

}  // namespace

Picture divingBell(double width) {
    const double s = width / 320;
    Picture bell;
    bell.solid(svg("M-150 280V120Q-150-20 0-20Q150-20 150 120V280z"), bellBrass, 3)
        .fill(svg("M-130 260V124Q-128 10 -20 0"), white.faded(0.2))
        .plate({-165, 266, 330, 24}, bellBrass.darker(0.2), 6, 2)
        .add(rivetRow({-140, 130}, {140, 130}, 12, bellBrass.darker(0.25), 4))
        .ball({0, -34}, 18, steel, 2)
        .fill(circle({0, -34}, 8), ink);
    for (const double x : {-100.0, 100.0})
        bell.solid(circle({x, 60}, 30), bellBrass.darker(0.1), 2.5)
            .fill(circle({x, 60}, 21), radial({x - 6, 54}, 24, seaGreen, murkGreen.dark));
    return Picture().add(bell, {0, 34 * s}, s);
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawBarge(art, codes);
    drawBell(art, codes);
    drawSeabed(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::pd::level08

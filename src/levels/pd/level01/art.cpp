// At midnight the watchman of Pier 10 stops answering his radio. Prandel lets himself into the watch hut, works the
// crane, and finds the watchman tied up in the customs shed, with a gull's feather beside him.
#include "levels/pd/framework/art.h"

#include "levels/pd/level01/art.h"
#include "levels/pd/level01/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level01 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};
constexpr Color quayLight = rgb(0xCFE2FF);
constexpr Point hook{118, 74};  // where the crane's jib lets down its hook

// Each is named after what it opens.
struct Codes {
    Code buoyBox, drawer, keyBox, levers, cage;
};

Codes codesOf(const LevelArt& art) {
    return {.buoyBox = art.code("zoom3", signalFlags(), icon("life-buoy", ruby)),
            .drawer = art.code("zoom9", digits(), icon("anchor", silver)),
            .keyBox = art.code("zoom12", clockHands(12), icon("alarm-clock", brass)),
            .levers = sequenceOf(art, "zoom6", arrows(4), icon("crane", lemon)),
            .cage = art.code("zoom18", tallies(9), icon("cargo-crate", oak))};
}

// ---- Pier 10

Picture craneTower() {
    Path girders = svg("M-16 0L-8-270H8L16 0M-8-270L-560-282M-8-262L-560-276M8-270L40-262");
    for (double y = 0; y > -260; y -= 26)
        girders.append(polyline({{-15 - y / 34, y}, {14 + y / 34, y - 13}, {-14 - y / 34, y - 26}}));
    for (double x = -40; x > -560; x -= 30) girders.append(line({x, -281 + x * -0.02}, {x - 15, -275 - x * 0.01}));
    Picture tower;
    tower.stroke(girders, ink, 5).stroke(girders, amber.base.faded(0.85), 2.6);
    return tower.plate({24, -274, 40, 26}, iron, 2, 1.2);
}

Picture hookLine(double drop) {
    const Path shape = svg("M-7 0H7L4 10Q12 16 8 24Q2 30-6 24L-2 20Q2 22 3 18Q4 14 0 12L-4 10z");
    return Picture()
        .stroke(line(hook, hook + Point{0, drop}), ink, 2)
        .add(Picture().solid(shape, steel, 1.2), hook + Point{0, drop});
}

Picture container(const Material& paint) {
    const Rect side = around({}, 230, 120);
    Picture box;
    box.dropShadow(art::box(side), 5).plate(side, paint, 2, 1.8);
    for (double x = side.x + 14; x < side.right() - 8; x += 14)
        box.stroke(line({x, side.y + 6}, {x, side.bottom() - 6}), paint.dark.faded(0.7), 2.5);
    return box.plate({side.x, side.y, side.w, 8}, paint.darker(0.2), 0, 1.2)
        .plate({side.x, side.bottom() - 8, side.w, 8}, paint.darker(0.2), 0, 1.2)
        .text("PDX 0010", around({-40, -30}, 110, 22), {.size = 16, .color = marble.light});
}

Prop patrolCar() {
    const Material paint = painted(0x1E3A66);
    Picture car = Picture().add(vintageCar(paint), {20, 96}, 1.3);
    car.plate({-20, -96, 86, 16}, iron, 4, 1.2)
        .plate({-16, -100, 38, 12}, sapphire.lighter(0.2), 3, 1)
        .plate({26, -100, 38, 12}, ruby.lighter(0.1), 3, 1)
        .glow({-60, -130, 100, 60}, rgb(0x4A9CFF, 0.6))
        .glow({10, -130, 100, 60}, rgb(0xFF4A4A, 0.4))
        .plate({36, -26, 78, 36}, marble, 6, 1.2)
        .icon("police-badge", around({75, -8}, 30), paint);
    // The boot at the back, in the car's own paint: its lid folds down on two hinges at its foot, and opens by the
    // chrome handle at its top. Strapped leather there read as luggage tied on, not as something that opens.
    const Rect trunk{-240, -44, 86, 84};
    Picture front = padded(box(trunk, 12), paint);
    front.stroke(box(trunk.inset(7), 8), paint.dark.faded(0.7), 2)
        .plate(around(trunk.at(0.5, 0.22), 40, 9), silver, 4, 1.2)
        .plate(around(trunk.at(0.5, 0.22) + Point{0, 9}, 12, 10), silver, 2, 1);
    Picture hinges;
    for (const double along : {0.22, 0.78})
        hinges.plate(around(trunk.at(along, 1) + Point{0, -2}, 18, 8), silver, 2, 1.2);
    car.plate({trunk.x + 10, trunk.bottom() + 3, trunk.w + 40, 7}, iron, 2, 1.2);
    return {.body = car,
            .contents = Picture().fill(box(trunk, 12), rgb(0x120C0A)).stroke(box(trunk.inset(5), 8), paint.dark, 3),
            .leaves = {{.picture = front, .hinge = trunk.at(0.5, 1), .open = {.y = 10, .scaleY = 0.14}}},
            .front = hinges,
            .face = trunk,
            .cavity = trunk.inset(8)};
}

Picture fishBoxes() {
    Picture boxes;
    const auto fishBox = [&](Point at, double width) {
        const Rect side = around(at, width, width * 0.42);
        // Bare boards: a painted crab on each read as a clue that led nowhere.
        boxes.plate(side, driftwood.towards(rgb(0x3A6080), 0.2), 3, 1.6);
        for (const double along : {0.34, 0.67})
            boxes.stroke(line(side.at(0, along), side.at(1, along)), ink.faded(0.5), 1.4);
    };
    boxes.contactShadow({0, 0}, 300);
    fishBox({-70, -28}, 150);
    fishBox({80, -28}, 150);
    fishBox({0, -92}, 150);
    return boxes;
}

// The crane's gears have rusted fast: they want oil before the levers will move them.
Picture rustedGears() {
    Picture gears;
    gears.add(gearWheel(rust.darker(0.1), 12), {-40, 10}, 1.2).add(gearWheel(rust, 9), {44, -6}, 0.9);
    Scatter scatter(5);
    for (int i = 0; i < 14; ++i)
        gears.fill(circle({scatter.between(-90, 80), scatter.between(-50, 60)}, scatter.between(3, 7)),
                   rgb(0x6A3418, 0.8));
    return gears.stroke(svg("M0-92Q-16-66-16-56Q-16-40 0-40Q16-40 16-56Q16-66 0-92z"), lemon.light, 4);
}

// Close-ups of what stands on the quay are seen against the water, and those on the shed against its wall.
Picture quayBackdrop() {
    Picture back = landscape(Sky::Night, Distance::Sea, {0, 0, viewRect.w, 300}, 2);
    back.add(texture({Pattern::Boards, driftwood.darker(0.35)}, {0, 300, viewRect.w, viewRect.h - 300}));
    return back.overlay(vignette());
}

Picture shedBackdrop() {
    return texture({Pattern::Corrugated, shedBlue}, viewRect).overlay(vignette());
}

Subject shedDoor() {
    return Subject(steelDoor(shedBlue.lighter(0.15), steel), tool(Motion::Cut, chains())).against(shedBackdrop());
}

void drawPier(LevelArt& art, const Codes& codes) {
    Exterior pier{.sky = Sky::Night,
                  .distance = Distance::Sea,
                  .ground = {Pattern::Boards, driftwood.darker(0.35)},
                  .facades = {{{Pattern::Corrugated, shedBlue}, -20, 270, 96, Roof::Gable, steel},
                              {{Pattern::Boards, hutRed}, 396, 612, 196, Roof::Tiled, driftwood}},
                  .light = quayLight,
                  .lamp = {330, 250}};
    pier.behind.add(craneTower(), {676, 352});
    pier.dressing.add(bollard(), {300, 420}, 1.1).add(rope({300, 402}, {380, 470}, 22));
    pier.dressing.add(bollard(), {700, 410}, 1.1).add(oilDrum().picture, {366, 350}, 0.7);
    pier.lamps.add(streetLamp(quayLight), {346, 372}, 0.9).add(hangingLantern(30, lamplight), {504, 150});
    pier.lamps.glow({420, 420, 200, 70}, rgb(0x3C8CFF, 0.35));
    ScreenArt& scene = art.scene("main10", exterior(pier));
    scene.add(policeTape(180), {640, 464}, 0.9, -8);

    scene.onFloor("zoom7", {128, 334}, 168, shedDoor());
    scene.passage("main12", {128, 282}, Sign::Up, {80, 190, 96, 140});
    art.screen("zoom7").passage("main12", {359, 300}, Sign::Up, {290, 140, 138, 240});
    scene.onWall("zoom2", {222, 210}, 70,
                 Subject(poster(harbourGreen).showing(clueStrings(codes.buoyBox))).against(shedBackdrop()));
    scene.onFloor("zoom4", {470, 332}, 134, {door(hutRed.darker(0.25), brass), keyhole()});
    scene.passage("main11", {470, 286}, Sign::Up, {428, 205, 84, 125});
    art.screen("zoom4").passage("main11", {359, 300}, Sign::Up, {300, 140, 118, 240});
    scene.onWall("zoom3", {574, 250}, 58, {wallCabinet(marble.darker(0.1), ruby), dials(codes.buoyBox)});
    const Picture quay = quayBackdrop();
    scene.onFloor(
        "zoom6", {650, 352}, 104,
        Subject(machine(painted(0xC8902C), steel), keyhole(), tool(Motion::Pour, rustedGears()), keyBoard(codes.levers))
            .against(quay));
    scene.onFloor("zoom1", {196, 470}, 230, Subject(patrolCar()).against(quay));
    scene.onFloor("zoom5", {560, 462}, 112, Subject(holder(fishBoxes())).against(quay));

    // The container stands before the shed door until the crane lifts it away over the water.
    scene.extras().put(container(rust), "container").at(Point{132, 336}).untouchable();
    ClipArt hoisted;
    hoisted.put(hookLine(14));
    hoisted.put(container(rust)).at(hook + Point{0, 50}, 0.42);
    scene.extras().put(hoisted, "hoisted").untouchable();
    scene.extras().put(hookLine(150), "slack").untouchable();
}

// ---- The watch hut

// The name board of the watchmen's rota, which hangs in the dark until the lamp is lit.
Picture rotaFrame() {
    Picture board = Picture().plate(around({}, 110, 22), driftwood, 3, 1);
    for (const double x : {-36.0, 0.0, 36.0}) board.stroke(line({x - 12, 0}, {x + 12, 0}), paper.light.faded(0.6), 3);
    return board;
}

// Open, the box shows the fuse seated in its clips and the lamps of its six circuits alight.
Prop poweredFuseBox() {
    Prop box = fuseBox();
    for (int circuit = 0; circuit < 6; ++circuit)
        box.contents.glow(around({-105.0 + circuit * 42, -82}, 44), lamplight.faded(0.5))
            .ball({-105.0 + circuit * 42, -82}, 8, lemon, 1);
    box.contents.add(items::fuse(lemon), box.cavity.centre() + Point{0, 20}, 1.6, 90)
        .glow(around(box.cavity.centre() + Point{0, 20}, 200, 90), lamplight.faded(0.35));
    return box;
}

void drawHut(LevelArt& art, const Codes& codes) {
    Interior hut{
        .wall = {Pattern::Boards, hutRed.darker(0.35)},
        .floor = {Pattern::Boards, driftwood.darker(0.3)},
        .ceiling = Ceiling::Beams,
        .trim = oak.darker(0.2),
        .gloom = 0.8,
        .leftWall = Picture().add(
            window(
                {.kind = WindowKind::Sash, .width = 70, .height = 96, .frame = driftwood, .distance = Distance::Sea}),
            {70, 200}),
        .dressing = Picture().add(rope({90, 60}, {640, 60}, 6)).add(lifebuoy(), {672, 150}, 1.2),
        .seed = 2};
    ScreenArt& scene = art.scene("main11", interior(hut));
    const auto desk = scene.add(art::desk(oak, 230), {250, 360});
    scene.add(stove(painted(0x3A3A3A)).closed(), {110, 400}, 0.3);

    scene.onWall("zoom15", {150, 150}, 70, poster(painted(0xD8D0B8)).showing(clueTrail(codes.levers)));
    scene.onWall("zoom11", {290, 150}, 100, blackboard(driftwood).showing(clueTiles(codes.keyBox)));
    scene.add(rotaFrame(), {290, 92});
    scene.onWall("zoom12", {420, 150}, 66, {wallCabinet(oak), dials(codes.keyBox)});
    scene.onWall("zoom10", {530, 156}, 60, {poweredFuseBox(), tool(Motion::Turn, screws()), inlay(90)});
    scene.on("zoom8", desk[0], 0.3, 70, tray(iron, painted(0x24406A)));
    scene.on("zoom14", desk[0], 0.78, 76, pegboard(driftwood));
    scene.onFloor("zoom9", {440, 440}, 104, {drawers(oak), dials(codes.drawer)});
    scene.onFloor("zoom13", {600, 340}, 150,
                  {locker(harbourGreen), tileBoard({.faces = cutUp(watchmanPhotograph(), 3, 3), .columns = 3})});
    scene.passage("main10", wayBack, Sign::Down);

    scene.extras().put(Picture().fill(box(viewRect), rgb(0x020814, 0.55)), "dark").untouchable();
    scene.extras()
        .put(Picture()
                 .add(hangingLamp(70, painted(0x2F5A48), lamplight))
                 .glow(around({359, 120}, 420, 300), lamplight.faded(0.55)),
             "lamp")
        .at(Point{359, 0})
        .untouchable();
}

// ---- The customs shed

// Darkness in which the crates can only just be made out.
Picture shadows(const Rect& area) {
    Picture dark;
    dark.fill(box(area, 20), radial(area.centre(), area.w * 0.6, rgb(0x0A1424, 0.97), rgb(0x02040A, 0.99)));
    // Only the edges of the crate that stands there catch a little light.
    const Rect side = around({0, 30}, 400, 220);
    dark.stroke(box(side, 4), rgb(0x2A4468, 0.8), 2.5).stroke(box(side.inset(30), 2), rgb(0x2A4468, 0.6), 2);
    return dark;
}

// A dark corner of the shed: what is chalked on its crate shows only by torchlight.
Subject darkCorner(const Code& code) {
    const Rect side = around({0, 30}, 400, 220);
    Picture crates;
    crates.plate(side, pine.darker(0.1), 4, 2).recess(side.inset(30), pine.darker(0.2), 2, 1.4);
    const Rect veil = side.inset(-30);
    const Prop corner{.body = crates,
                      .leaves = {{.picture = shadows(veil), .open = {.alpha = 0}}},
                      .face = around({0, 30}, 240, 140),
                      .cavity = side.inset(40)};
    return {corner.showing(clueRow(code)), tool(Motion::Hold)};
}

}  // namespace

Prop cage() {
    Prop cage = gate(iron, steel);
    const Rect girder{140, -160, 52, 326};
    const Picture post = Picture()
                             .plate(girder, steel.darker(0.2), 2)
                             .plate(girder.inset(9, 0), steel.darker(0.35), 0, 1)
                             .plate({girder.x - 5, girder.y - 10, girder.w + 10, 14}, steel.darker(0.1), 2)
                             .add(rivets(girder.inset(5, 14), steel.lighter(0.2), 3));
    cage.front = bothSides(post);
    return cage;
}

namespace {

Subject cageWithWatchman(const Code& code) {
    const auto rescue = [](Mount& mount) {
        using enum people::Stance;
        const auto show = [&](const people::Acting& acting) {
            return mount.clip.put(Picture().fit(people::figure(watchman, acting), mount.area));
        };
        mount.hint = mount.items[knife];
        show({.stance = TiedToChair, .mood = people::Mood::Worried}).until(mount.acted);
        show({.stance = Holding, .mood = people::Mood::Happy, .held = watchLantern()}).from(mount.acted + 1);
        mount.clip.put(speech("rescued", {-340, -150, 240, 100}, {-60, -40}), "txt1").from(mount.acted + 1);
    };
    // He sits tall enough to be seen above the lock, and through the bars in the gloom before the cage opens.
    constexpr Rect seat{-90, -122, 180, 290};
    Prop shed = cage();
    shed.body.fit(people::figure(watchman, {.stance = people::Stance::TiedToChair, .mood = people::Mood::Worried}),
                  seat);
    return Subject(shed, dials(code), Fitting(rescue).in(seat)).opensIn(1);
}

void drawShed(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main12", storeroom({.wall = shedBlue.darker(0.2), .light = quayLight, .seed = 3}));
    scene.add(crateStack(pine.darker(0.25), 3).picture, {620, 360}, 1.1);
    // The lamp over the far corner is broken, so that corner lies in the dark.
    scene.add(hangingLamp(90, steel.darker(0.2), rgb(0x1A2230, 0)), {128, 0});
    scene.add(sacks(), {480, 468}, 0.9).add(cartons(), {690, 440}, 0.7);

    scene.onFloor("zoom16", {128, 376}, 140, darkCorner(codes.cage));
    scene.onFloor("zoom18", {400, 338}, 180, cageWithWatchman(codes.cage));
    const Symbols ports = iconSymbols({"anchor", "lighthouse", "sailboat", "ship-wheel"}, {ruby, iron, sapphire, oak});
    scene.onFloor("zoom17", {290, 462}, 118,
                  {puzzleBox(pine, iron), pairBoard(ports, 4, icon("cargo-crate", oak), harbourGreen)});
    scene.passage("main10", {600, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(painted(0x24406A), silver).showing(clueSlip(codes.drawer)).opened());
    art.view("iner2", photoFrame(driftwood).showing(art.goal("zoom13")));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawPier(art, codes);
    drawHut(art, codes);
    drawShed(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main10").still());
}

}  // namespace vantorels::levels::pd::level01

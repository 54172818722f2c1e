// A mechanic has vanished. Zik gets in by the yard, through the storeroom, and finds him boarded up in his garage.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/tile_puzzle.h"
#include "levels/zik/level01/room.h"

namespace vantorels::levels::zik::level01 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person mechanic{.build = people::Build::Broad,
                                  .hairColor = rust,
                                  .whiskers = people::Whiskers::Moustache,
                                  .hat = people::Hat::FlatCap,
                                  .hatColor = painted(0x35507A),
                                  .coat = people::Coat::Jersey,
                                  .coatColor = painted(0x3F6BA3),
                                  .trousers = painted(0x2B4468),
                                  .trim = painted(0x365C8E)};

struct Codes {
    Code safe, yardBox, toolbox, floorSafe, strongbox, cupboard;
};

// ---- Items

// A coil spring standing on end: its far strands in shade behind the near ones, which lean the other way, and a flat
// end turn at each end, so that it reads as one wire wound round and not as a stack of bars.
Picture coil() {
    constexpr int turns = 5;
    constexpr double halfWidth = 32, pitch = 17, top = -turns * pitch / 2;
    const auto strand = [](Point from, Point to, double sag) {
        const Point control{(from.x + to.x) / 2, (from.y + to.y) / 2 + sag};
        return Path().moveTo(from).curveTo(control, control, to);
    };
    Picture spring;
    for (int turn = 0; turn < turns; ++turn) {
        const double y = top + turn * pitch;
        spring.add(tube(strand({halfWidth, y + pitch / 2}, {-halfWidth, y + pitch}, -14), 5, lemon.darker(0.4)));
    }
    for (int turn = 0; turn < turns; ++turn) {
        const double y = top + turn * pitch;
        spring.add(tube(strand({-halfWidth, y}, {halfWidth, y + pitch / 2}, 14), 6.5, lemon));
    }
    for (const double y : {top, -top})
        spring.add(tube(Path().moveTo({-halfWidth, y}).lineTo({halfWidth, y}), 6.5, lemon));
    return spring;
}

Picture openSpanner() {
    const Path jaw = svg("M-7-26V-42Q-22-36-20-20Q-18-10-7-6V34Q-14 50 0 52Q14 50 7 34V-6Q18-10 20-20Q22-36 7-42V-26Z");
    return Picture().add(Picture().column(jaw, silver, 1.8).outlined(circle({0, 43}, 4), ink, 1), {}, 1, 40);
}

Picture suspension() {
    Picture strut;
    strut.column(box({-6, -38, 12, 76}), silver, 1.5).column(box({-10, 4, 20, 34}, 3), iron, 1.5);
    for (const double y : {-44.0, 44.0}) strut.solid(sector({0, y}, 4, 10), steel, 1.5);
    for (double y = -25; y <= 25; y += 12.5)
        strut.add(Picture().roller(box(around({}, 46, 9), 4.5), silver, 1.5), {0, y}, 1, -10);
    return Picture().add(strut, {}, 1, 25);
}

Picture scissorJack() {
    const Path arms = polygon({{0, -30}, {40, 2}, {0, 32}, {-40, 2}});
    Picture jackStand;
    jackStand.roller(box({-48, -2, 100, 8}, 3), silver, 1.5)
        .stroke(arms, ink, 13)
        .stroke(arms, flatLit(ruby, arms.bounds()), 9);
    jackStand.plate({-28, 32, 56, 11}, iron, 2, 1.5).plate({-17, -42, 34, 12}, iron, 2, 1.5);
    for (const Point joint : arms.points()) jackStand.ball(joint, 5, steel, 1);
    return jackStand.solid(sector({56, 2}, 3, 8), steel, 1.5);
}

Picture screwGun() {
    Picture gun;
    gun.roller(box({-58, -25, 30, 6}, 2), silver, 1.2).roller(box({-36, -31, 18, 18}, 4), iron, 1.5);
    gun.solid(svg("M8-12H34L40 30H14Z"), rubber, 1.5).solid(svg("M12-10Q2-4 6 6H13Z"), ruby, 1.2);
    gun.roller(box({-22, -39, 66, 34}, 12), amber, 1.5).stroke(svg("M22-30V-14M28-30V-14M34-30V-14"), ink, 1.5);
    return gun.plate({2, 28, 46, 16}, amber, 4, 1.5);
}

void drawItems(LevelArt& art) {
    // Four spokes and a smooth rim: at the yard's size the boiler's places for these must not be taken for the toothed
    // places of the gears.
    art.items({wheel1, wheel2}, valveWheel(ruby, 4));
    art.items({spring1, spring2, spring3}, suspension());
    art.items({yellowSpring1, yellowSpring2}, coil());
    art.items({symbol1, symbol2, symbol3}, tile(Outline::Hexagon, rose, "steering-wheel"));
    art.items({wheel3, wheel4, wheel5, wheel6}, gearWheel());
    art.item(stick, items::stick());
    art.item(lever, items::lever());
    art.item(bottle, Picture().add(props::bottle().closed(), {}, 1, -40));
    art.item(doorKey, key(gold, Bow::Trefoil));
    art.item(bottleKey, key(copper, Bow::Ring));
    art.item(lockerKey, key(silver, Bow::Modern));
    art.item(screwdriver, screwGun());
    art.item(scroll, icon("tied-scroll", paper));
    art.item(greenButton, looseFitting(tile(Outline::Square, emerald, "power-button")));
    art.item(redButton, looseButton(ruby));
    art.item(spanner, openSpanner());
    art.item(cloth, items::cloth(lemon));
    art.item(ring, items::ring(gold, sapphire));
    art.item(handle, pullHandle());
    art.item(bareJack, scissorJack());
    art.item(jackHandle, crank(steel, ruby));
    art.item(jack, scissorJack().add(crank(steel, ruby), {72, 22}, 0.6));
    art.item(crowbar, icon("crowbar", ruby));
}

// ---- Subjects of this level's own

// The screw gun's bit on the vent plate's upper right screw, its body off to the right beside the plate, so that its
// outline says where it goes and hides none of the screws that it is for.
constexpr Pose gunOnScrew{.x = 113, .y = -16, .scaleX = 0.85, .scaleY = 0.85};

// A race track that leaves the middle tile and the last one as plain grass, so those two are alike.
Symbols trackTiles() {
    const Path road = svg("M160 250H100Q50 250 50 200V100Q50 50 100 50H200Q250 50 250 100V160");
    Picture map;
    map.fill(box({0, 0, 300, 300}), turf.base)
        .stroke(road, marble.base, 62)
        .stroke(road, slate.dark, 54)
        .stroke(road, lemon.base, 3);
    map.icon("checkered-flag", around({250, 152}, 62), marble).icon("race-car", around({150, 48}, 78), ruby);
    map.icon("traffic-cone", around({50, 150}, 52), amber).icon("gas-pump", around({156, 248}, 58), sapphire);
    Symbols tiles = cutUp(map, 3, 3);
    tiles[4].icon("pine-tree", around({}, 60), emerald.lighter());
    tiles[8] = tiles[4];
    return tiles;
}

// A loose board with a gap that only something thin can get into: the stick's outline lies along it, and the stick
// is set down on that outline.
constexpr Pose latchGap{.scaleX = 0.95, .scaleY = 0.95, .rotation = 48};

Picture jammedLatch() {
    return Picture()
        .plate(around({}, 210, 64), driftwood, 4)
        .add(hollowFor(items::stick()), latchGap)
        .ball({-94, 0}, 5, steel, 1)
        .ball({94, 0}, 5, steel, 1);
}

Subject carOnTheJack() {
    const Rect mat = around({40, 84}, 150, 64);
    const Prop car{.body = Picture().hitArea(box({-235, -100, 470, 195})),
                   .leaves = {{.picture = Picture().add(vintageCar(), {0, 95}, 1.38),
                               .hinge = {-140, 95},
                               .open = {.rotation = -4}}},
                   .front = Picture().stroke(box(mat, 8), lemon.base.faded(0.8), 3).glow(mat.inset(-20), lamplight),
                   .face = around(mat.centre(), 125),
                   .faceOnLeaf = false};
    Picture nuts = Picture().ball({}, 34, silver).ball({}, 8, steel);
    for (double angle = 0; angle < 360; angle += 72) nuts.solid(regularPolygon(polar(21, angle), 8, 6), brass, 1.2);
    return Subject(car, inlay().kept(), tool(Motion::Turn, nuts).in(around({144, 34}, 70))).opensIn(1);
}

Subject backRoom() {
    const Prop boarded = door(painted(0x5C6F5A), steel);
    const auto rescue = [](Mount& mount) {
        using enum people::Stance;
        const auto show = [&](const people::Acting& acting) {
            return mount.clip.put(Picture().fit(people::figure(mechanic, acting), mount.area));
        };
        const Rect bubble{-345, -160, 230, 110};
        show({.stance = TiedToChair, .mood = people::Mood::Shocked}).until(mount.rest);
        mount.clip.put(speech("rescued", bubble, {-40, -40})).on(mount.rest);
        mount.clip.put(ui::textButton("continue", 150, 42, ui::Emphasis::Primary), "btn1").at({235, 90}).on(mount.rest);
        show({.stance = HandsUp, .mood = people::Mood::Happy}).on(mount.end);
        mount.clip.put(speech("mystery_solved", bubble, {-40, -40}), "txt1").on(mount.end);
    };
    return Subject(boarded, tool(Motion::Pry, planks()), Fitting(rescue).in(boarded.cavity)).opensIn(1);
}

// ---- Scenes

void drawStreet(LevelArt& art) {
    ScreenArt& scene = art.scene("main1", street({.seed = 4}));
    scene.add(rollerShutter(painted(0x3E6668), 230, 132), {400, 331});
    scene.add(Picture()
                  .plate(around({}, 230, 40), painted(0x8E2A24), 6)
                  .icon("auto-repair", around({-80, 0}, 28), ui::cream)
                  .icon("race-car", around({}, 84, 28), ui::cream)
                  .icon("car-wheel", around({80, 0}, 28), ui::cream),
              {400, 168});
    scene.add(tyres(), {560, 362}).add(vintageCar(painted(0x22384F)), {565, 466}, 0.85);

    ClipArt man(20);
    man.playsOnce()
        .put(people::figure(people::zik, {.stance = people::Stance::Pointing, .mood = people::Mood::Stern}))
        .at(Point{70, 462})
        .move(1, 20, posed({150, 462}), Ease::QuadOut);
    ClipArt bubble;
    bubble.put(speech("zik1_opening", {250, 62, 330, 84}, {185, 190}), "txt2");
    scene.extras().put(man, "man");
    scene.extras().put(bubble, "pop1");
    scene.extras().put(ui::textButton("continue", 150, 42, ui::Emphasis::Primary), "btn1").at({330, 400});
}

void drawYard(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", yard({.sky = Sky::Night}));
    const auto stumpTop = scene.add(stump(), {560, 380});
    scene.add(bush(foliage, 110, rose.base), {660, 350}).add(ladder(150), {305, 338});

    // The lever is set in its outline as it stands there, and is then thrown well down, so that it is seen pulled.
    scene.onFloor("m2door", {120, 334}, 170, {door(), inlay(jointedLever(), 90, 140)});
    scene.passage("main3", {120, 290}, Sign::Up, {72, 180, 96, 150});
    scene.onWall("zoom16", {240, 235}, 72, {fuseBox(), dials(codes.yardBox)});
    scene.onWall("zoom3", {478, 235}, 72, {birdhouse(), tool(Motion::Pry, jammedLatch(), latchGap)});
    scene.onFloor("zoom4", {385, 362}, 118, {boiler(), hollows({}, 270)});
    scene.on("zoom7", stumpTop[0], 0.5, 66, {chest(walnut, copper), keyhole()});
    scene.onFloor("zoom1", {215, 445}, 105, crate());
    scene.onFloor("zoom2", {615, 455}, 84, bucket());
    scene.lying(wheel3, {440, 432}, 46);
}

void drawStoreroom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", storeroom());
    const auto rack = scene.add(metalRack(steel.darker(), 150, 2), {165, 345});
    const auto bench = scene.add(workbench(), {372, 352});

    // Numbered so that the goal counts round the ring.
    Symbols badges = numbers(8);
    badges.insert(badges.begin() + 6, Picture());
    badges = byPicture(badges, art.puzzle<TilePuzzle>("zoom8").goal());
    std::vector<Point> ring = onACircle(7, 0.4);
    ring.insert(ring.end(), {{0.53, 0.37}, {0.42, 0.6}});

    scene.onWall("zoom8", {135, 120}, 80,
                 {puzzlePanel(), tileBoard({.faces = counters(badges), .places = ring, .size = 50})});
    scene.onWall("zoom26", {222, 118}, 62, wallHook());
    scene.onWall("zoom20", {305, 160}, 84, blackboard().showing(clueCards(codes.toolbox)));
    scene.onWall("zoom15", {400, 160}, 74, {dustyMirror().showing(clueRow(codes.yardBox)), tool(Motion::Wipe)});
    scene.onWall("zoom11", {482, 112}, 66, {wallSafe(), dials(codes.safe)});
    scene.onWall("zoom13", {482, 190}, 62, fuseBox(painted(0xB8862C)));
    scene.onWall("zoom5", {580, 98}, 74, pegboard());
    scene.on("zoom10", rack[0], 0.28, 58, basket());
    scene.on("zoom19", rack[1], 0.3, 58, jewelBox());
    scene.on("zoom12", rack[1], 0.8, 56, toolbox(painted(0x3F74A8)));
    scene.on("zoom6", bench[0], 0.22, 76, tray());
    scene.on("zoom9", bench[0], 0.72, 76, machine(painted(0x8E3A2C)));
    scene.onFloor("zoom17", {582, 334}, 160, {steelDoor(), keyhole()});
    scene.passage("main4", {582, 280}, Sign::Up, {535, 185, 94, 145});
    scene.onFloor("zoom14", {235, 452}, 100, {crate(driftwood), tool(Motion::Turn, bolts())});
    scene.onFloor("zoom22", {640, 455}, 104, {locker(), keyhole()});
    scene.onFloor("zoom31", {490, 445}, 76, sack());
    scene.passage("main2", {359, 446}, Sign::Down);
    art.screen("zoom17").passage("main4", {359, 300}, Sign::Up, {290, 130, 138, 260});
}

void drawGarage(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", garage());
    const Picture floor = texture({Pattern::Concrete, cement.darker()}, viewRect).overlay(ui::vignette(viewRect));
    const auto bench = scene.add(workbench(oak, 200), {190, 348});

    scene.onWall("zoom32", {120, 125}, 70, poster().showing(clueTrail(codes.strongbox)));
    scene.onWall("zoom35", {205, 130}, 68, {wallCabinet(), dials(codes.cupboard, {.form = DialStyle::Form::Knob})});
    scene.onWall("zoom28", {292, 140}, 70,
                 {vent().showing(clueTiles(codes.floorSafe)), tool(Motion::Hold, screws(), gunOnScrew)});
    scene.onWall("zoom25", {380, 150}, 70, {hatch(), inlay()});
    scene.onWall("zoom23", {468, 140}, 78,
                 {puzzlePanel(painted(0x7A2E28)), tileBoard({.faces = trackTiles(), .columns = 3})});
    scene.onWall("zoom36", {570, 105}, 76, {wallSafe(painted(0x35507A)), hollows({}, 200)});
    scene.on("zoom21", bench[0], 0.22, 68, {toolbox(), dials(codes.toolbox)});
    scene.on("zoom33", bench[0], 0.76, 66, {strongbox(), dials(codes.strongbox)});
    // The three tokens are alike and go in any order: each place bears their emblem.
    scene.onFloor("zoom24", {350, 340}, 98,
                  {vendingMachine(jade), hollows({}, 0, 105, {"steering-wheel", "steering-wheel", "steering-wheel"})});
    scene.onFloor("zoom29", {458, 340}, 88, {floorSafe(), dials(codes.floorSafe)});
    scene.onFloor("zoom37", {580, 334}, 172, backRoom());
    scene.onFloor("zoom18", {85, 452}, 112, coveredHeap());
    scene.onFloor("zoom27", {225, 455}, 108, machine(painted(0x46586E)));
    scene.onFloor("zoom30", {515, 466}, 250, carOnTheJack());
    // The note that falls out of the hub cap.
    scene.flat("zoom34", {370, 385}, 62, Subject(note().showing(clueRow(codes.cupboard))).against(floor));
    // A clue to read, not a thing to take: it lies there without the shine of an item, and opens its close-up.
    art.screen("zoom30")
        .extras()
        .put(seenLying(paperScrap()).hitArea(box(around({}, 100))), "zoom34")
        .at({610, 410}, 0.8, 12);
    scene.passage("main3", {340, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", props::bottle());
    art.view("iner2", props::scroll().showing(clueRow(codes.safe)));
    // The handle's place is at the jack's screw, where its crank turns.
    art.view("iner3", {remade(scissorJack(), around({72, 17}, 43)), inlay(360)});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.safe = art.code("zoom11", digits(), icon("tied-scroll", paper)),
                      .yardBox = art.code("zoom16", weather(6), icon("power-lightning", lemon)),
                      .toolbox = art.code("zoom21", tools(6), icon("toolbox", ruby)),
                      .floorSafe = art.code("zoom29", shapes(6), icon("gears", silver)),
                      .strongbox = art.code("zoom33", arrows(8), icon("checkered-flag", marble)),
                      .cupboard = art.code("zoom35", clockHands(6), icon("car-wheel", silver))};
    drawStreet(art);
    drawYard(art, codes);
    drawStoreroom(art, codes);
    drawGarage(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level01

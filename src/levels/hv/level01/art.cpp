// Lord Holvane is dead, and his housekeeper has sent for a detective. She finds the gates of the manor locked at
// night, lets herself in by way of the gatekeeper's lodge, and digs up the key to the front door.
#include "levels/hv/framework/art.h"

#include "art/kit.h"
#include "art/menus/scenery.h"
#include "levels/hv/level01/room.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::hv::level01 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code mailbox, desk, cupboard, casket;
};

// ---- Items

// A hurricane lamp, 260 high around the origin, cold or burning.
Picture hurricaneLamp(bool lit) {
    const Path glass = ellipse(around({0, 10}, 120, 150));
    Picture lamp;
    if (lit) lamp.glow(around({0, 10}, 300), lamplight.faded(0.5));
    lamp.solid(svg("M-60 130Q-64 100-40 94H40Q64 100 60 130z"), brass, 2)
        .outlined(glass, lit ? radial({0, 20}, 80, rgb(0xFFF2B8, 0.9), rgb(0xF09A36, 0.5)) : Paint(rgb(0xE8E4F4, 0.35)),
                  2)
        .solid(box({-50, -76, 100, 12}, 4), brass, 2)
        .stroke(svg("M-36-76Q0-150 36-76"), brass.dark, 5)
        .solid(box({-12, 60, 24, 34}, 3), brass.darker(), 1.5);
    if (lit) lamp.add(icon("candle-flame", lemon), {0, 20}, 0.5);
    return lamp;
}

Picture halfMedallion(bool left) {
    const Path half = left ? svg("M0-44A44 44 0 0 0 0 44z") : svg("M0-44A44 44 0 0 1 0 44z");
    Picture piece;
    piece.solid(half, bronze, 1.8).icon(left ? "raven" : "moon", around({left ? -20.0 : 20.0, 0}, 30), bronze.darker());
    return piece;
}

// A spade, lying aslant: a T-grip, an ash shaft and a steel blade.
Picture gardenSpade() {
    Picture tool;
    tool.roller(box({-22, -50, 44, 9}, 4), oak, 1.5)
        .column(box({-5, -46, 10, 64}), oak, 1.5)
        .solid(svg("M-22 14H22V34Q22 50 0 52Q-22 50-22 34z"), steel, 1.8)
        .stroke(line({0, 18}, {0, 44}), steel.dark, 1.5);
    return Picture().add(tool, {}, 1, 35);
}

// A copper oil can with a long brass spout, a drop of oil at its tip.
Picture oilCanPicture() {
    const Path spout = svg("M6-24L50-56");
    const Path handle = svg("M-30-2Q-60 8-36 36");
    Picture can;
    can.stroke(handle, ink, 8)
        .stroke(handle, copper.dark, 4)
        .solid(svg("M-36 40H36L28-6Q0-20-28-6z"), copper, 2)
        .solid(ellipse(around({0, -10}, 56, 14)), copper.darker(0.2), 1.5)
        .column(box({-7, -32, 14, 22}, 3), brass, 1.5)
        .stroke(spout, ink, 8)
        .stroke(spout, brass.base, 4)
        .solid(svg("M53-50Q60-38 53-33Q46-38 53-50z"), amber, 1);
    return can;
}

void drawItems(LevelArt& art) {
    art.item(letter, Picture().add(props::envelope(paper, amethyst).closed(), {}, 0.45, -8));
    art.item(shears, icon("gardening-shears", steel));
    art.item(matches, matchbox(ruby));
    art.item(oilCan, oilCanPicture());
    art.item(lantern, Picture().add(hurricaneLamp(true), {}, 0.38));
    art.item(coldLantern, Picture().add(hurricaneLamp(false), {}, 0.38));
    art.item(leftHalf, halfMedallion(true));
    art.item(rightHalf, halfMedallion(false));
    art.item(gateKey, key(iron, Bow::Crown));
    art.item(shedKey, key(copper, Bow::Ring));
    art.item(spade, gardenSpade());
    art.item(casket, items::smallBox(ebony, silver));
    art.item(skeletonKey, icon("skeleton-key", gold));
}

// ---- Subjects of this level's own

Picture moonlitSky() {
    return Picture()
        .add(menus::cloud(3, 220, rgb(0x7A49A4, 0.35)), {470, 120})
        .add(menus::cloud(8, 260, rgb(0x3A2168, 0.5)), {150, 70});
}

// The manor far off, dark against the moon, with a few lit windows.
Picture distantManor() {
    Picture house;
    house.fill(box({-120, -70, 240, 70}), rgb(0x1B1230))
        .fill(polygon({{-130, -70}, {-100, -104}, {100, -104}, {130, -70}}), rgb(0x150D26));
    for (const double x : {-110.0, 0.0, 110.0})
        house.fill(box({x - 18, -130, 36, 130}), rgb(0x1B1230))
            .fill(polygon({{x - 24, -130}, {x, -186}, {x + 24, -130}}), rgb(0x150D26));
    for (const Point window : {Point{-60, -44}, {36, -44}, {0, -100}, {110, -80}})
        house.glow(around(window, 26), rgb(0xFFB650, 0.4)).fill(box(around(window, 8, 14), 3), rgb(0xFFD27A));
    return house;
}

// The gatekeeper's lodge, built into the wall beside the gate. It stands on its origin.
Picture lodge() {
    Picture house;
    house.add(texture({Pattern::Ashlar, violetStone.darker(0.15)}, {-62, -170, 124, 170}))
        .stroke(box({-62, -170, 124, 170}), ink, 2)
        .solid(polygon({{-72, -166}, {0, -222}, {72, -166}}), violetStone.darker(0.5), 2)
        .glow(around({0, -186}, 50), rgb(0xFFB650, 0.4))
        .add(litWindow(walnut, 22, 28), {0, -184});
    return house;
}

// A plank shed at the side of the porch, whose door is the close-up. It stands on its origin.
Picture shedFront() {
    Picture hut;
    hut.add(texture({Pattern::Planks, pine.darker(0.45)}, {-70, -170, 140, 170}))
        .stroke(box({-70, -170, 140, 170}), ink, 2)
        .solid(polygon({{-80, -160}, {80, -196}, {80, -176}, {-80, -142}}), slate.darker(0.3), 2);
    return hut;
}

// The picture in the panes of the porch's box, 300 units square: the manor under the moon, drawn so that each of
// its nine panes shows a thing of its own, and no two can be taken for each other.
Picture manorUnderTheMoon() {
    const Rect all{0, 0, 300, 300};
    constexpr Color stone = rgb(0x1B1230);
    constexpr Color roof = rgb(0x140B26);
    constexpr Color lit = rgb(0xFFD27A);
    Picture picture;
    picture.fill(box(all), downwards(all, rgb(0x1E0F3C), rgb(0xB263AE)))
        .add(menus::moon(34, moonGlow), {250, 50})
        .icon("bat", around({50, 50}, 62, 38), ink)
        .icon("raven", around({150, 48}, 58), ink);
    // A round tower with a pointed roof and a pennant.
    picture.fill(box({28, 150, 44, 150}), stone)
        .fill(polygon({{20, 152}, {50, 104}, {80, 152}}), roof)
        .stroke(line({50, 104}, {50, 88}), ink, 2)
        .fill(polygon({{50, 88}, {72, 94}, {50, 100}}), rgb(0x8A2A3A));
    // The gable over the door, with a clock in it.
    picture.fill(box({112, 160, 76, 140}), stone)
        .fill(polygon({{104, 162}, {150, 112}, {196, 162}}), roof)
        .fill(circle({150, 168}, 20), rgb(0xE8DCC0))
        .stroke(circle({150, 168}, 20), ink, 2)
        .stroke(svg("M150 156V168H160"), ink, 3);
    // A square tower with battlements and one tall lit window.
    picture.fill(box({222, 132, 56, 168}), stone);
    for (int merlon = 0; merlon < 3; ++merlon) picture.fill(box({222.0 + merlon * 22, 120, 12, 14}), stone);
    picture.glow(around({250, 175}, 40), rgb(0xFFB650, 0.4)).fill(svg("M242 192V168Q250 156 258 168V192z"), lit);
    // Below: the graves by the wall, the lit front door, and a bare tree.
    picture.fill(box({0, 284, 300, 16}), rgb(0x140B26))
        .icon("graveyard", around({48, 252}, 76, 60), roof)
        .glow(around({150, 262}, 60), rgb(0xFFB650, 0.45))
        .fill(svg("M132 288V254Q150 228 168 254V288z"), lit)
        .stroke(svg("M150 236V288"), ink.faded(0.6), 2)
        .icon("evil-tree", around({252, 240}, 84), roof);
    return picture;
}

Picture housekeeper() {
    return people::figure(people::landlady, {.stance = people::Stance::Holding, .mood = people::Mood::Worried});
}

Prop ringPanel() {
    return carvedPanel(violetStone, bronze, 420);
}

Subject gateCrest() {
    // Rings of six, as far apart as they are wide, cross at two of their places.
    constexpr double radius = 84;
    const RingBoard board{.faces = counters(iconSymbols({"raven", "moon", "key"}, {nightIron, amethyst, gold}), bronze),
                          .rings = {{{-radius / 2, -12}, radius, 30, {-172, 96}, amethyst},
                                    {{radius / 2, -12}, radius, 330, {172, 96}, silver}},
                          .size = 40};
    return Subject(ringPanel(), hollows({{0.38, 0.5}, {0.62, 0.5}}), ringBoard(board));
}

// It waits for oil and a flame, and then the burning lamp takes its place.
Prop coldLamp() {
    return {.body = Picture().hitArea(box(around({0, -10}, 130, 290))),
            .leaves = {{.picture = hurricaneLamp(false), .open = {.alpha = 0}}},
            .face = around({0, 110}, 120, 40),
            .cavity = around({0, -10}, 150, 290)};
}

// The lodge's cold hearth: two charred logs on their irons over a bed of ash, where something has fallen.
Prop coldHearth() {
    constexpr Material ash = painted(0x6A6672);
    constexpr Material charred = painted(0x2E2220);
    Picture hearth;
    hearth.contactShadow({0, 130}, 380)
        .solid(svg("M-190 130Q-170 70-90 60H90Q170 70 190 130z"), ash, 2)
        .solid(box({-160, -10, 14, 80}, 3), iron, 1.5)
        .solid(box({146, -10, 14, 80}, 3), iron, 1.5)
        .roller(box({-150, 4, 300, 26}, 13), charred, 1.8)
        .roller(box({-120, -22, 240, 26}, 13), charred.lighter(0.1), 1.8);
    return {.body = hearth, .face = around({0, 60}, 340, 120), .cavity = around({0, 96}, 120, 60)};
}

// The gatekeeper's card table, with its green cloth.
Prop cardTable() {
    Picture top;
    top.dropShadow(box(around({}, 470, 330), 20), 6)
        .plate(around({}, 470, 330), walnut, 20)
        .recess(around({}, 430, 290), painted(0x2A5A3C), 12);
    return {.body = top, .face = around({}, 420, 280), .cavity = around({}, 200)};
}

// A dark shed: its door has a keyhole, and inside is a hook on which a lantern can hang.
Subject shed() {
    const Rect doorway{-112, -138, 224, 302};
    const auto dark = [](Mount& mount) {
        const Rect inside = mount.area;
        mount.clip.put(Picture().fill(box(inside), rgb(0x07050B, 0.92))).until(mount.acted);
        mount.clip.put(Picture().glow(inside.inset(-30), lamplight.faded(0.45))).from(mount.acted);
        const Point hook = inside.at(0.5, 0.08);
        mount.clip.put(Picture().stroke(svg("M0 0V14Q0 22 8 22"), iron.light, 4)).at(hook);
        mount.area = around(hook + Point{0, 66}, 100);
        inlay(0, 100).draw()(mount);
        // It stays on its hook, burning, once the shed is lit.
        mount.clip.put(mount.items[lantern]).at(mount.area.centre()).from(mount.acted);
    };
    Prop shedDoor = door(painted(0x3C3450), iron);
    shedDoor.contents = Picture()
                            .add(texture({Pattern::Planks, pine.darker(0.5)}, doorway))
                            .plate({-112, 60, 224, 10}, pine.darker(0.2), 2)
                            .add(cobweb(90), {-112, -138})
                            .fill(box(doorway), radial(doorway.centre(), 200, rgb(0, 0), rgb(0x07050B, 0.5)));
    return Subject(shedDoor, keyhole(), Fitting(dark).in(doorway).kept()).opensIn(1);
}

// The oil stays in the glass when the flame is brought.
Fitting pouring() {
    const auto pour = [](Mount& mount) {
        tool(Motion::Pour).draw()(mount);
        const Picture oil = Picture().within(ellipse(around({0, 10}, 116, 146)),
                                             Picture().fill(box({-60, 34, 120, 60}), rgb(0xD8A030, 0.75)));
        mount.clip.put(oil).from(mount.acted);
    };
    return Fitting(pour).kept();
}

Subject roseBed() {
    Picture briars;
    for (int stem = 0; stem < 7; ++stem)
        briars.stroke(svg("M-150 40Q-60-60 0 10T150-30"), rgb(0x2E3A22), 5)
            .icon("rose", around({-120.0 + 40 * stem, -20.0 + 12 * (stem % 3)}, 40), ruby);
    Picture earth;
    earth.solid(ellipse(around({}, 300, 90)), painted(0x4A3324), 2);
    return Subject(dirtMound(painted(0x4A3324)), tool(Motion::Cut, briars), tool(Motion::Pry, earth));
}

// ---- Scenes

void drawGates(LevelArt& art, const Codes& codes) {
    Picture behind = moonlitSky();
    behind.add(distantManor(), {290, 200}, 0.8);
    Picture dressing;
    dressing.add(ivy(140, 120, foliage.darker(0.3), 2), {40, 190})
        .add(ivy(120, 90, foliage.darker(0.3), 5), {560, 190});
    Picture lamps;
    lamps.add(litWindow(walnut, 48, 62), {60, 250});
    ScreenArt& scene = art.scene(
        "main1",
        exterior({.sky = Sky::Night,
                  .distance = Distance::Forest,
                  .ground = {Pattern::Cobbles, slate.darker(0.3)},
                  .facades = {{{Pattern::Ashlar, violetStone}, -10, 730, 190, Roof::Coping, violetStone.darker()}},
                  .pavement = 24,
                  .light = moonGlow,
                  .lamp = {359, 230},
                  .behind = behind,
                  .dressing = dressing,
                  .lamps = lamps}));
    scene.add(lodge(), {62, 334});
    scene.add(doorway(walnut, 84, 150), {62, 334});
    scene.passage("main2", {60, 262}, Sign::Left, {14, 190, 92, 140});
    scene.onFloor("gate", {359, 336}, 230, {gate(nightIron, violetStone), keyhole()});
    scene.passage("main3", {359, 270}, Sign::Up, {290, 200, 140, 130});
    scene.onWall("zoom1", {180, 250}, 70, note(paper).showing(clueRow(codes.mailbox)));
    scene.onWall("zoom3", {540, 240}, 90, gateCrest());
    scene.onFloor("zoom2", {650, 400}, 100, {mailbox(plum, brass), dials(codes.mailbox)});
    scene.add(streetLamp(lamplight), {226, 420}, 0.7);
    scene.add(icon("raven", nightIron), {460, 190}, 0.35);
}

void drawLodge(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene(
        "main2", interior({.wall = {Pattern::RoughStone, violetStone.darker(0.2)},
                           .floor = {Pattern::Flagstones, slate.darker(0.2)},
                           .ceiling = Ceiling::Beams,
                           .trim = walnut.darker(0.2),
                           .table = walnut,
                           .lamp = {359, 260},
                           .dressing = Picture().add(cobweb(), {600, 40}).add(carpet(plum, 260, 80), {359, 420}),
                           .lamps = Picture().add(window({.distance = Distance::Forest}), {90, 160})}));
    const auto hearth = scene.add(fireplace(violetStone, false), {359, 372});
    const auto bureau = scene.add(desk(walnut, 200), {140, 382});
    const auto side = scene.add(roundTable(walnut, 110), {590, 400});

    scene.onWall("zoom16", {359, 150}, 90, painting(familyPortrait(lord, people::Mood::Stern), gold));
    scene.onWall("zoom6", {520, 150}, 70, poster(painted(0xE8DCC0)).showing(clueRow(codes.cupboard)));
    scene.onWall("zoom4", {220, 140}, 64, wallHook(oak, iron));
    scene.onWall("zoom7", {640, 150}, 80, {wallCabinet(oak, brass), dials(codes.cupboard)});
    scene.on("zoom5", bureau[0], 0.3, 70, {drawers(walnut), dials(codes.desk)});
    scene.on("zoom8", bureau[0], 0.78, 60, tray(brass, plum));
    scene.on("zoom9", side[0], 0.5, 70,
             {cardTable(), pairBoard(iconSymbols({"raven", "bat", "moon", "spider-web", "skeleton-key"}), 5,
                                     icon("raven", gold), plum)});
    scene.on("zoom11", hearth[1], 0.5, 96, coldHearth());
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawPorch(LevelArt& art, const Codes& codes) {
    Picture behind = moonlitSky();
    Picture dressing;
    dressing.add(pillar(violetStone, 250), {250, 330}).add(pillar(violetStone, 250), {470, 330});
    Picture lamps;
    lamps.add(sconce(lamplight), {200, 220}).add(sconce(lamplight), {520, 220});
    ScreenArt& scene = art.scene(
        "main3",
        exterior({.sky = Sky::Night,
                  .distance = Distance::None,
                  .ground = {Pattern::Flagstones, violetStone.darker(0.3)},
                  .facades = {{{Pattern::Ashlar, violetStone}, 150, 570, 60, Roof::Gable, violetStone.darker()}},
                  .pavement = 30,
                  .light = moonGlow,
                  .behind = behind,
                  .dressing = dressing,
                  .lamps = lamps}));
    scene.onFloor("zoom15", {359, 334}, 190, {door(plum, brass).showing(housekeeper()), keyhole(-45)});
    scene.add(shedFront(), {70, 340});
    scene.onFloor("zoom12", {70, 340}, 140, shed());
    scene.onFloor("zoom14", {160, 420}, 80, stoneTablet(violetStone).showing(clueRow(codes.casket)));
    scene.onFloor("zoom13", {600, 440}, 130, roseBed());
    const auto seat = scene.add(bench(oak, 130), {560, 360});
    scene.on("zoom10", seat[0], 0.5, 60,
             {puzzleBox(walnut, brass), tileBoard({.faces = cutUp(manorUnderTheMoon(), 3, 3), .columns = 3})});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", note(paper).showing(clueRow(codes.desk)));
    art.view("iner2", {chest(ebony, silver), dials(codes.casket)});
    art.view("iner3", {coldLamp(), pouring(), tool(Motion::Hold)});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.mailbox = art.code("zoom2", moonPhases(8), icon("envelope", paper)),
                      .desk = art.code("zoom5", numbers(9), matchbox(ruby)),
                      .cupboard = art.code("zoom7", animals(6), oilCanPicture()),
                      .casket = art.code("iner2", runes(8), icon("skeleton-key", gold))};
    drawGates(art, codes);
    drawLodge(art, codes);
    drawPorch(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level01

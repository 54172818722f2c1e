// A beekeeper is missing on the morning of the harvest. Zik takes the combs from her hives, spins out the honey and
// goes down under the honey house to the wax store where she is held.
#include "levels/zik/framework/art.h"

#include <cmath>

#include "art/kit.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level06/comb_caps.h"
#include "levels/zik/level06/room.h"

namespace vantorels::levels::zik::level06 {
namespace {

using namespace art;
using ui::Sign;

const Material honey = painted(0xE8A33A);
const Material wax = painted(0xF4DE94);
const Material hiveBlue = painted(0x5C8FB8);
const Material hiveYellow = painted(0xE2B93E);

constexpr people::Person beekeeper{.sex = people::Sex::Woman,
                                   .build = people::Build::Broad,
                                   .hair = people::Hair::Bun,
                                   .hairColor = painted(0xB9B2A6),
                                   .hat = people::Hat::WideBrim,
                                   .hatColor = painted(0xE8E2CC),
                                   .coat = people::Coat::Jersey,
                                   .coatColor = painted(0xEDE8D8),
                                   .trousers = painted(0x8C7A5A),
                                   .trim = painted(0xE8A33A)};

struct Codes {
    Code mailbox, hive, cupboard, strongbox, chest, candles;
};

// ---- Items

Picture combFrame() {
    Picture frame;
    frame.plate({-58, -40, 116, 80}, pine, 3, 2).recess({-50, -32, 100, 64}, honey.darker(0.2), 2);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column) {
            const Point at{-42.0 + column * 17 + (row % 2) * 8.5, -24.0 + row * 16};
            frame.solid(regularPolygon(at, 8.5, 6, 30), row < 2 ? wax : honey, 0.8);
        }
    return frame.plate({-68, -46, 136, 10}, pine, 2, 2);
}

Picture smokerCan() {
    Picture can;
    can.roller(box({-40, -30, 44, 76}, 6), silver, 1.8)
        .solid(polygon({{-40, -30}, {4, -30}, {-6, -56}, {-30, -56}}), steel, 1.8)
        .roller(box({-24, -66, 12, 14}, 3), steel, 1.5);
    can.solid(polygon({{8, -20}, {48, -30}, {56, 40}, {12, 40}}), leather, 1.8)
        .stroke(svg("M14-8L50-16M16 10L52 4M18 28L54 24"), ink.faded(0.4), 2);
    return can.fill(circle({-18, -78}, 8), marble.base.faded(0.6)).fill(circle({-10, -92}, 11), marble.base.faded(0.4));
}

Picture seedPacketPicture() {
    Picture packet;
    packet.plate({-40, -52, 80, 104}, paper, 4, 2).plate({-40, -52, 80, 18}, emerald, 2, 1.5);
    packet.icon("sunflower", around({0, 8}, 54), gold);
    return packet.stroke(svg("M-30-34H30"), ink.faded(0.4), 2);
}

Picture candleStick() {
    return Picture()
        .roller(box({-13, -40, 26, 80}, 5), wax, 1.8)
        .stroke(svg("M0-40V-50"), ink, 3)
        .plate({-26, 38, 52, 12}, brass, 5, 1.5);
}

void drawItems(LevelArt& art) {
    art.items({frame1, frame2, frame3}, combFrame());
    art.item(gloves, icon("gloves", painted(0xE9DDB4)));
    art.item(houseKey, key(brass, Bow::Ring));
    art.item(smoker, smokerCan());
    art.item(crank, items::crank(steel, oak));
    art.item(jar, icon("honey-jar", honey));
    art.item(seedPacket, seedPacketPicture());
    art.item(cellarKey, key(iron, Bow::Trefoil));
    art.item(knife, icon("bowie-knife", silver));
    art.item(candle, candleStick());
    art.item(matches, icon("matchbox", ruby));
    art.item(hiveTool, icon("crowbar", sapphire));
}

// ---- The level's own props

// Bees that hang about what they guard, until something sends them off.
Picture swarm(const Rect& area, int count) {
    Picture bees;
    for (int bee = 0; bee < count; ++bee) {
        const double x = area.x + area.w * std::fmod(0.37 * bee + 0.11, 1.0);
        const double y = area.y + area.h * std::fmod(0.61 * bee + 0.23, 1.0);
        bees.add(icon("bee", lemon), {x, y}, 0.3, bee * 47 % 360);
    }
    return bees;
}

// The bees about a place, and the chalk outline of what will send them off.
Picture guarded(const Picture& remedy, int bees) {
    return Picture().add(hollowFor(remedy), {}, 0.9).add(swarm(around({}, 220, 130), bees));
}

// A painted hive on its stand: two boxes under a gabled roof, which lifts off.
Prop hive(const Material& paint) {
    Picture body;
    body.contactShadow({0, 150}, 300);
    for (const double x : {-110.0, 110.0}) body.column(box({x - 8, 80, 16, 70}), walnut, 1.8);
    body.plate({-130, 70, 260, 16}, walnut, 3, 1.8);
    body.plate({-120, -30, 240, 100}, paint, 4, 2).plate({-120, -130, 240, 100}, paint.lighter(0.1), 4, 2);
    body.stroke(svg("M-120-30H120"), ink.faded(0.5), 2);
    body.plate({-60, 56, 120, 12}, ebony, 3, 1).plate({-80, 66, 160, 10}, pine, 2, 1.5);
    const Picture roof = Picture()
                             .solid(polygon({{-140, -128}, {0, -190}, {140, -128}}), paint.darker(0.35), 2)
                             .plate({-145, -136, 290, 14}, paint.darker(0.2), 3, 2);
    return {.body = body,
            .leaves = {{.picture = roof, .hinge = {-140, -130}, .open = {.x = -40, .y = -30, .rotation = -12}}},
            .face = around({0, -50}, 230, 170),
            .faceOnLeaf = false,
            .cavity = around({0, -160}, 170, 60)};
}

// The honey extractor: a drum on three legs, with the frames' cage inside its open top and the boss for a crank.
Prop extractor() {
    Picture body;
    body.contactShadow({0, 160}, 320);
    for (const double x : {-120.0, 0.0, 120.0}) body.column(box({x - 7, 90, 14, 70}), iron, 1.5);
    body.roller(box({-150, -140, 300, 240}, 20), steel, 2.5).recess({-130, -120, 260, 150}, iron.darker(0.3), 12);
    body.roller(box({-160, -150, 320, 18}, 8), silver, 2);
    body.plate({-34, 60, 68, 26}, brass, 6, 1.5).ball({0, 116}, 8, brass);
    const Picture honeyRun = Picture().solid(svg("M-14 90Q0 120 14 90V140Q0 160-14 140Z"), honey, 1.5);
    return {.body = body,
            .contents = Picture().add(honeyRun, {0, 30}).add(items::crank(steel, oak), {0, 72}, 0.45),
            .face = around({0, -45}, 250, 140),
            .faceOnLeaf = false,
            .cavity = around({0, 60}, 140, 80)};
}

// Seven cells of a comb in a frame, and the card that shows them all capped.
Picture cell(bool capped) {
    const Path outline = regularPolygon({}, 44, 6, 30);
    Picture picture;
    picture.solid(outline, capped ? wax : honey.darker(0.1), 2.5);
    if (capped)
        picture.fill(regularPolygon({-6, -8}, 20, 6, 30), wax.light.faded(0.8));
    else
        picture.fill(circle({0, 6}, 22), honey.dark).fill(circle({-8, -4}, 8), lemon.light.faded(0.7));
    return picture.hitArea(circle({}, 44));
}

// Cells of 44 drawn at 0.85 touch along their sides at this distance, with a thin seam of the frame between them.
constexpr double cellApart = 68;

Point cellPlace(int index, double apart) {
    if (index == 1) return {};
    return polar(apart, 60.0 * (index - 2));
}

Fitting capsBoard(Picture motif) {
    return [motif = std::move(motif)](Mount& mount) {
        const Point middle = mount.area.centre();
        const double k = std::min(mount.area.w, mount.area.h) / 290;
        mount.clip
            .put(Picture()
                     .plate(around(middle, 280 * k, 280 * k), walnut, 16, 2)
                     .recess(around(middle, 256 * k, 256 * k), ebony, 12))
            .untouchable();
        Picture goal;
        for (int index = 1; index <= CapRules::cells; ++index) {
            ClipArt sealing(5);
            sealing.playsOnce().put(cell(true)).at(posed({}, 0.8)).move(1, 5, posed({}, 1), Ease::QuadOut);
            ClipArt face(2);
            face.put(cell(false)).on(1);
            face.put(sealing).on(2);
            mount.clip.put(face, CapRules::name(index)).at(middle + cellPlace(index, cellApart * k), k * 0.85);
            goal.add(cell(true), cellPlace(index, cellApart), 0.85);
        }
        mount.clip.put(motifBadge(motif)).at(mount.area.at(0, 0) + Point{20, 20}, 0.4).untouchable();
        mount.goal = goal;
        mount.hint = goal;
    };
}

// The niche in the cellar wall: a holder for a candle, and a plate that cannot be read until the candle burns.
Prop niche() {
    Picture body;
    body.plate({-150, -150, 300, 300}, fieldstone, 12, 2).recess({-120, -130, 240, 250}, ebony, 60);
    body.plate({-100, 96, 200, 16}, stone, 3, 1.5);
    const Picture dark = Picture().fill(box({-118, -128, 236, 246}, 58), rgb(0x0B0908).faded(0.94));
    const Picture flame = Picture()
                              .add(candleStick(), {-70, 72}, 0.85)
                              .glow(around({-70, 40}, 240, 240), firelight.faded(0.7))
                              .solid(svg("M-70 30Q-82 16-70 0Q-58 16-70 30Z"), amber, 1);
    return {.body = body,
            .contents = flame,
            .leaves = {{.picture = dark, .hinge = {}, .open = {.alpha = 0}}},
            .face = around({-60, 60}, 100, 90),
            .faceOnLeaf = false,
            .cavity = around({0, -50}, 220, 120)};
}

Picture waxSeal() {
    return Picture()
        .solid(star({}, 34, 44, 12), ruby.darker(0.2), 2)
        .ball({}, 30, ruby, 1.5)
        .icon("bee", around({}, 36), ruby.darker(0.35));
}

// ---- The ending

Subject freeingTheBeekeeper() {
    using enum people::Stance;
    return Subject(
        wholeCloseUp(),
        closingScene(
            {{.look = people::figure(beekeeper, {.stance = TiedToChair, .mood = people::Mood::Worried}),
              .at = {470, 440},
              .becomes = people::figure(beekeeper, {.stance = HandsUp, .mood = people::Mood::Happy}),
              .change = 41},
             {.look = people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}),
              .at = {220, 440},
              .enters = posed({40, 440}, 0.9)}},
            {{"rescued", {420, 40, 260, 90}, {470, 170}, 17}, {"mystery_solved", {60, 40, 240, 70}, {200, 160}, 48}}));
}

// ---- Scenes

void drawApiary(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(tree(foliage, 6), {655, 335}, 0.9).add(picketFence(260), {160, 345}, 0.7);
    dressing.add(bush(foliage, 120, lemon.base), {320, 352}).add(bush(foliage, 100, rose.base), {470, 345});
    ScreenArt& scene = art.scene("main1", exterior({.sky = Sky::Day,
                                                    .distance = Distance::Forest,
                                                    .ground = {Pattern::Grass, turf},
                                                    .facades = {{.finish = {Pattern::Planks, painted(0xB9843E)},
                                                                 .right = 320,
                                                                 .top = 150,
                                                                 .roof = Roof::Tiled,
                                                                 .trim = oak}},
                                                    .dressing = dressing,
                                                    .seed = 6}));
    scene.onFloor("zoom3", {165, 338}, 170, {door(oak, brass), keyhole()});
    scene.passage("main2", {165, 290}, Sign::Up, {115, 180, 100, 150});
    art.screen("zoom3").passage("main2", {359, 300}, Sign::Up, {290, 130, 138, 260});
    scene.onWall("zoom2", {272, 215}, 62, plaque(brass, oak).showing(clueRow(codes.mailbox)));
    scene.onFloor("zoom6", {640, 350}, 120,
                  {treeHollow(), tool(Motion::Reach, guarded(icon("gloves", painted(0xE9DDB4)), 9))});
    scene.onFloor("zoom4", {395, 410}, 112, {hive(hiveBlue), tool(Motion::Hold, guarded(smokerCan(), 12))});
    scene.onFloor("zoom5", {530, 415}, 112, {hive(hiveYellow), dials(codes.hive)});
    scene.onFloor("zoom1", {75, 440}, 84, {mailbox(painted(0x3F6B3A), brass), dials(codes.mailbox)});
    scene.onFloor("zoom7", {255, 465}, 84, crate(pine));
    scene.onFloor("zoom8", {660, 470}, 66, flowerPot(clay, lemon));
}

Picture honeyHouseDressing() {
    return Picture()
        .add(carpet(painted(0x8C6A3A), 300, 60), {395, 420})
        .add(window({.width = 90,
                     .height = 100,
                     .sky = Sky::Day,
                     .distance = Distance::Forest,
                     .curtains = painted(0xE8D9A0)}),
             {640, 150})
        .add(framedIcon("bee", honey.darker(0.45)), {280, 150});
}

void drawHoneyHouse(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene(
        "main2", interior({.wall = {Pattern::Planks, painted(0xC58E44)},
                           .floor = {Pattern::Boards, oak.darker(0.1)},
                           .ceiling = Ceiling::Beams,
                           .trim = walnut,
                           .light = rgb(0xFFE3A0),
                           .gloom = 0.5,
                           .dressing = honeyHouseDressing(),
                           .lamps = Picture().add(hangingLamp(40, honey.darker(0.2), rgb(0xFFE3A0)), {250, 44}),
                           .seed = 6}));
    scene.add(sacks(painted(0xE8E0C8)), {95, 372}, 0.9).add(pottedPlant(clay, foliage), {700, 372}, 0.8);
    const auto bench = scene.add(workbench(pine.darker(0.2), 180), {605, 352});
    scene.onWall("zoom11", {115, 150}, 72, {wallCabinet(oak, brass), dials(codes.cupboard)});
    scene.onWall("zoom12", {205, 150}, 58, poster(painted(0xE8A33A)).showing(clueRow(codes.cupboard)));
    scene.onWall("zoom14", {359, 135}, 92, {puzzlePanel(walnut, brass), capsBoard(icon("honeycomb", honey))});
    scene.onWall("zoom13", {520, 150}, 62, poster(painted(0x5E8C4A)).showing(cluePart(codes.hive, {2, 3})));
    scene.onFloor("zoom15", {395, 405}, 130,
                  {extractor(), inlay(0, 80).in(around({0, 72}, 90, 50)),
                   hollows({{0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}}, 0, 80).in(around({0, -45}, 250, 140))});
    scene.on("zoom16", bench[0], 0.5, 70, {strongbox(iron, brass), dials(codes.strongbox)});
    scene.flat("zoom17", {160, 440}, 120, {trapdoor(oak, iron), keyhole()});
    scene.passage("main3", {160, 430}, Sign::Down, {110, 395, 100, 80});
    art.screen("zoom17").passage("main3", {359, 300}, Sign::Down, {260, 200, 200, 160});
    scene.passage("main1", {560, 450}, Sign::Down);
}

void drawCellar(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", cellar({.accent = amber, .light = firelight, .seed = 6}));
    scene.add(candles(), {290, 330}).add(candles(), {470, 330}, 0.8);
    Symbols tablets = squareTiles(numbers(8), wax);
    tablets.push_back(Picture());
    scene.onWall("zoom21", {125, 150}, 80,
                 {puzzlePanel(oak, brass), keyBoard(codes.candles, {.form = KeyBoard::Form::Round})});
    scene.onWall("zoom22", {215, 160}, 56, blackboard().showing(clueRow(codes.candles)));
    scene.onWall("zoom23", {355, 135}, 88, {puzzlePanel(walnut, brass), tileBoard({.faces = tablets, .columns = 3})});
    scene.onWall("zoom25", {495, 160}, 70,
                 {niche().showing(cluePart(codes.chest, {0, 1})), inlay(0, 80).in(around({-70, 70}, 90, 90)),
                  inlay(0, 60).in(around({50, 75}, 80, 70))});
    scene.onWall("zoom27", {580, 150}, 52, note(paper).showing(cluePart(codes.chest, {2, 3})));
    scene.onFloor("zoom24", {260, 450}, 104, {chest(oak, iron), tool(Motion::Cut, waxSeal()), dials(codes.chest)});
    scene.onFloor("zoom28", {110, 455}, 70, basket());
    scene.onFloor("zoom26", {620, 345}, 170, {door(driftwood, iron), tool(Motion::Pry, planks())});
    scene.passage("main2", {420, 450}, Sign::Up);
}

void drawWaxStore(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", cellar({.accent = honey, .light = firelight, .seed = 3}));
    scene.add(candles(), {600, 300}).add(candles(), {120, 300});
    scene.onFloor("rescue", {359, 460}, 598, freeingTheBeekeeper());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    Picture jarBody;
    jarBody.add(icon("honey-jar", honey), {}, 4.2).plate({-110, -20, 220, 110}, paper, 8, 2);
    art.view("iner1", Prop{.body = jarBody, .cavity = around({0, 35}, 200, 96)}.showing(clueRow(codes.strongbox)));
    Picture packet;
    packet.plate({-150, -170, 300, 340}, paper, 10, 2.5).plate({-150, -170, 300, 50}, emerald, 6, 2);
    packet.icon("sunflower", around({0, -80}, 110), gold);
    art.view("iner2", Prop{.body = packet, .cavity = around({0, 70}, 260, 130)}.showing(cluePart(codes.hive, {0, 1})));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.mailbox = art.code("zoom1", numbers(9), icon("beehive", hiveBlue)),
                      .hive = art.code("zoom5", flowers(6), icon("sunflower", gold)),
                      .cupboard = art.code("zoom11", clockHands(12), icon("stopwatch", steel)),
                      .strongbox = art.code("zoom16", dicePips(6), icon("honey-jar", honey)),
                      .chest = art.code("zoom24", moonPhases(8), icon("candle-light", wax)),
                      .candles = sequenceOf(art, "zoom21", shapes(5), icon("candles", wax))};
    drawApiary(art, codes);
    drawHoneyHouse(art, codes);
    drawCellar(art, codes);
    drawWaxStore(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level06

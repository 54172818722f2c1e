// The sixth night: the tower stair comes down through the house into the lord's glasshouse, where someone grew the
// plants of a poison, and through the still room where it was made to the cellar where it was hidden.
#include "levels/hv/framework/art.h"

#include <string>

#include "art/clues.h"
#include "art/kit.h"
#include "art/menus/scenery.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/common/art/chrome.h"
#include "levels/hv/level06/room.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"

namespace vantorels::levels::hv::level06 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material leafGreen = painted(0x3E7A3A);
constexpr Material darkLeaf = painted(0x24502A);
constexpr Material soil = painted(0x4A3424);
constexpr Material terracotta = painted(0xB0603A);
constexpr Material potIron = painted(0x3A3C46);
constexpr Material stillCopper = painted(0xC46A3A);
constexpr Material furnaceBrick = painted(0x8A4A34);
constexpr Material cellarBrick = painted(0x6A4A3C);
constexpr Material spiritBlue = painted(0x9ED6E6);
constexpr Material nightshade = painted(0x5A2A6E);
constexpr Material foxglove = painted(0xC25A9A);
constexpr Material hemlock = painted(0xE6E2C8);
constexpr Material packetPaper = painted(0xD8C49A);
constexpr Material vellum = painted(0xE8DDBE);
constexpr Material oldOak = painted(0x5A3E26);

struct Codes {
    Code cabinet, still, wineRack, trunk;
};

// ---- Items

// A short iron trowel with a turned ash handle, its blade coming to a point.
constexpr std::string_view trowelBlade = "M4-4L26-18Q52-18 68 0Q52 18 26 18L4 4z";

Picture gardenTrowel() {
    return Picture()
        .roller(box({-56, -8, 46, 16}, 7), pine.darker(0.1), 1.6)
        .fill(box({-12, -4, 18, 8}), nightIron.base)
        .solid(svg(std::string(trowelBlade)), steel, 1.8)
        .stroke(line({10, 0}, {58, 0}), steel.dark, 1.4);
}

// Where the trowel goes in the bed: its hollow, with the pointed blade, its rib and the ferrule chalked in, so that it
// reads as a trowel and not as a spoon or a brush. Drawn at the trowel's size as the side bar holds it.
Picture trowelPlace() {
    const Picture trowel = gardenTrowel();
    const Rect bounds = trowel.bounds();
    const double scale = 100 / std::max(bounds.w, bounds.h);
    const Point shift = bounds.centre() * -scale;
    const Picture chalk =
        chalkedLines(svg(std::string(trowelBlade) + "M10 0H58M-12-4V4M6-4V4M-54 0A4 4 0 1 1-46 0A4 4 0 1 1-54 0"), 2.6);
    return hollowFor(Picture().add(trowel, shift, scale)).add(chalk, shift, scale);
}

// The garden almanac: a green cloth book with the sun and a cloud on its cover.
Picture almanacBook() {
    return Picture()
        .icon("black-book", around({}, 96), leafGreen.darker(0.1))
        .icon("sun-cloud", around({6, -4}, 44), gold);
}

// A paper seed packet, its top folded over, with a seedling printed on its front.
Picture packet() {
    return Picture()
        .solid(svg("M-34-44H34L38 46H-38z"), packetPaper, 1.8)
        .solid(svg("M-34-44H34L30-26H-30z"), packetPaper.darker(0.12), 1.4)
        .fill(box({-26, -16, 52, 44}, 4), paper.base)
        .icon("seedling", around({0, 6}, 40), leafGreen);
}

// A marble pestle, leaning as it is held: a knob for the hand, a slim handle, and the heavy rounded club of its
// grinding end, veined grey so that it reads as stone and not as chalk or bone.
constexpr double pestleLean = 135;
constexpr std::string_view pestleOutline = "M-44-5L0-6Q20-18 40-16Q58-12 58 0Q58 12 40 16Q20 18 0 6L-44 5z";

Picture marblePestle() {
    Picture club;
    club.solid(svg(std::string(pestleOutline)), marble, 2)
        .fill(svg("M30 10Q50 12 54 0Q52 12 40 14Q30 14 30 10z"), marble.darker(0.15).base)
        .stroke(svg("M8-4Q24-12 40-10M24 6Q36 8 46 4"), painted(0x8A8A92).base, 1.4)
        .stroke(line({-40, -2}, {20, -8}), marble.light, 2.5)
        .ball({-50, 0}, 10, marble, 1.6);
    return Picture().add(club, {}, 1, pestleLean);
}

// Where the pestle leans in the mortar: its hollow, with its knob, its handle and the curve of its club chalked in.
Picture pestlePlace() {
    return hollowFor(marblePestle())
        .add(Picture()
                 .add(chalkedLines(svg("M-40 0H24M44-12Q54 0 44 12M-44 0A6 6 0 1 1-56 0A6 6 0 1 1-44 0"), 3))
                 .outliningAnItem(),
             {}, 1, pestleLean);
}

// A glass phial of clear spirit, standing, corked; uncorked to be poured, and once poured out bare glass that the wall
// shows through.
enum class Phial { Corked, Open, Empty };

Picture standingPhial(Phial state = Phial::Corked) {
    const Path body = box({-16, -36, 32, 72}, 12);
    Picture phial;
    if (state == Phial::Empty)
        phial.fill(body, rgb(0xE8F4F8, 0.22)).stroke(body, ink, 1.8);
    else
        phial.roller(body, spiritBlue, 1.8).fill(box({-11, -8, 22, 40}, 8), spiritBlue.dark.faded(0.5));
    if (state == Phial::Corked) phial.roller(box({-10, -50, 20, 16}, 3), oak, 1.4);
    return phial.stroke(line({-8, -28}, {-8, 26}), white.faded(0.6), 2.5);
}

// In the hand it leans, as a phial is carried.
Picture spiritPhial() {
    return Picture().add(standingPhial(), {}, 1, 35);
}

// A copper funnel with a short spout.
Picture copperFunnel() {
    return Picture()
        .solid(svg("M-44-34H44L8 10V40H-8V10z"), copper, 2)
        .solid(ellipse(around({0, -34}, 88, 14)), copper.darker(0.25), 1.6)
        .stroke(svg("M-30-26L-4 4"), copper.light, 2);
}

// Where the funnel goes in the jar's mouth: its hollow, which chalks its mouth's rim within.
Picture funnelPlace() {
    return hollowFor(copperFunnel());
}

// The cellar lamp: a brass spirit lamp with a glass chimney and a ring to carry it by.
Picture lampBody(bool lit) {
    Picture lamp;
    if (lit) lamp.glow(around({0, -14}, 150, 150), firelight.faded(0.7));
    lamp.stroke(svg("M-16-50Q0-70 16-50"), brass.dark, 5)
        .roller(box({-18, -48, 36, 44}, 14), glass, 1.6)
        .solid(ellipse(around({0, 18}, 78, 46)), brass, 2)
        .plate({-30, 34, 60, 10}, brass.darker(0.2), 3)
        .fill(box({-5, -4, 10, 6}), ink);
    if (lit) lamp.solid(svg("M0-36Q-8-22 0-8Q8-22 0-36z"), amber, 1);
    return lamp;
}

// The poison bottle: ridged dark green glass, so that a hand knows it in the dark, with a stopper and a skull label. In
// the hand its label is drawn apart, as a leaf that turns.
Picture poisonFlask(bool labelled = true) {
    Picture bottle;
    bottle
        .solid(svg("M-10-48H10V-30Q30-22 30 0V40Q30 48 22 48H-22Q-30 48-30 40V0Q-30-22-10-30z"), emerald.darker(0.3), 2)
        .roller(box({-8, -58, 16, 12}, 3), ebony, 1.4);
    for (const double x : {-20.0, 20.0}) bottle.stroke(line({x, -4}, {x, 40}), emerald.light.faded(0.5), 2);
    if (labelled) bottle.plate({-16, 0, 32, 30}, paper, 2, 1.2).icon("death-skull", around({0, 15}, 22), ink);
    return bottle;
}

void drawItems(LevelArt& art) {
    art.item(trowel, gardenTrowel());
    art.item(almanac, almanacBook());
    art.item(stillKey, key(brass, Bow::Trefoil));
    art.item(seedPacket, packet());
    art.item(pestle, marblePestle());
    art.item(cellarKey, key(brass, Bow::Ring));
    art.items({phial1, phial2, phial3}, spiritPhial());
    art.item(funnel, copperFunnel());
    art.item(cellarLamp, lampBody(true));
    art.item(poisonBottle, poisonFlask());
}

// ---- The glasshouse

// One poisonous plant in a clay pot, drawn from its icon.
Picture plantInPot(std::string_view plant, const Material& leaves) {
    return Picture()
        .contactShadow({0, 40}, 60)
        .solid(svg("M-24 4H24L18 40H-18z"), terracotta, 1.6)
        .plate({-27, -2, 54, 10}, terracotta.lighter(0.1), 3)
        .icon(plant, around({0, -30}, 64), leaves);
}

// The glass of a wall: panes of night in a grid of iron glazing bars, over a low brick plinth.
Picture glazing(const Rect& area, int columns, int rows) {
    Picture glass;
    glass.fill(box(area), downwards(area, rgb(0x101A36), rgb(0x2C3E64)));
    const double width = area.w / columns;
    const double height = area.h / rows;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            glass.stroke(line({area.x + column * width + 6, area.y + row * height + 4},
                              {area.x + column * width + width * 0.4, area.y + row * height + 4}),
                         white.faded(0.12), 2);
    for (int column = 0; column <= columns; ++column)
        glass.stroke(line({area.x + column * width, area.y}, {area.x + column * width, area.bottom()}), ink, 5)
            .stroke(line({area.x + column * width, area.y}, {area.x + column * width, area.bottom()}), nightIron.base,
                    3);
    for (int row = 1; row < rows; ++row)
        glass.stroke(line({area.x, area.y + row * height}, {area.right(), area.y + row * height}), nightIron.base, 3);
    return glass;
}

// Behind every close-up of the glasshouse: night through the glass over a low brick wall, and the chequered floor.
Picture glasshouseBackdrop() {
    Picture back;
    back.add(glazing({0, 0, viewRect.w, 300}, 6, 3))
        .add(menus::moon(30, moonGlow), {560, 80})
        .add(texture({Pattern::Brick, cellarBrick}, {0, 300, viewRect.w, 80}))
        .fill(box({0, 296, viewRect.w, 8}), stone.base)
        .add(texture({Pattern::Chequer, painted(0x7A6A5A)}, {0, 380, viewRect.w, viewRect.h - 380}));
    return back.overlay(vignette());
}

// The lord's potting bench: a slatted top on trestles, clay pots on it and under it, where the trowel was left.
Prop pottingBench() {
    Picture body;
    body.contactShadow({0, 160}, 440);
    for (const double x : {-190.0, 170.0}) body.column(box({x, 10, 20, 150}, 3), oak.darker(0.2), 1.6);
    body.plate({-200, 100, 400, 14}, oak.darker(0.3), 3)
        .add(planks({-220, -10, 440, 26}, 5, oak, Run::Down))
        .stroke(box({-220, -10, 440, 26}), ink, 2);
    // Under the top, a sack of potting earth and a stack of empty pots.
    body.add(sacks(painted(0x9A8460)), {-100, 160}, 0.9);
    body.add(Picture().solid(svg("M-30 0H30L22 40H-22z"), terracotta, 1.6), {100, 60})
        .add(Picture().solid(svg("M-30 0H30L22 40H-22z"), terracotta.darker(0.1), 1.6), {100, 46});
    body.add(plantInPot("sprout", leafGreen), {-150, -50}, 0.9).add(plantInPot("fern", darkLeaf), {160, -50}, 1.1);
    return {.body = body, .face = around({-20, -40}, 200, 80), .cavity = around({-20, -44}, 200, 90)};
}

// A wrought-iron garden seat with a cushion, where the gardener read.
Prop gardenSeat() {
    Picture body;
    body.contactShadow({0, 160}, 360);
    for (const double x : {-150.0, 150.0})
        body.stroke(svg("M" + std::to_string(x) + " 160V-20Q" + std::to_string(x) + " -60 " +
                        std::to_string(x > 0 ? x - 30 : x + 30) + " -50"),
                    ink, 12)
            .stroke(svg("M" + std::to_string(x) + " 160V-20Q" + std::to_string(x) + " -60 " +
                        std::to_string(x > 0 ? x - 30 : x + 30) + " -50"),
                    nightIron.base, 8);
    body.add(fretwork({-140, -130, 280, 90}, nightIron.base))
        .stroke(line({-150, -130}, {150, -130}), nightIron.base, 8)
        .add(padded(box({-160, 30, 320, 40}, 14), painted(0x3E5A7A)))
        .stroke(line({-150, 100}, {150, 100}), nightIron.base, 6);
    return {.body = body, .face = around({0, 0}, 220, 90), .cavity = around({0, -4}, 220, 100)};
}

// The fountain in the middle of the glasshouse: a stone basin under a lily pad in flower, which a tap pushes aside
// from what lies on the bottom.
Prop fountain() {
    Picture body;
    body.contactShadow({0, 166}, 420)
        .column(svg("M-40 166L-30 30H30L40 166z"), stone, 2)
        .solid(svg("M-210-20H210L170 60H-170z"), stone.lighter(0.05), 2.5)
        .solid(ellipse(around({0, -20}, 420, 70)), stone.darker(0.15), 2)
        .solid(ellipse(around({0, -20}, 370, 52)), painted(0x1E4A5A), 1.5)
        .add(engraved(svg("M-180 20H180"), 2))
        .column(box({-12, -150, 24, 130}, 4), stone, 1.6)
        .solid(ellipse(around({0, -150}, 90, 20)), stone.lighter(0.1), 1.6);
    // The jet falls back from the top in threads of water.
    for (const double x : {-36.0, 36.0})
        body.stroke(svg("M0-156Q" + std::to_string(x) + " -170 " + std::to_string(x * 2.4) + " -26"),
                    spiritBlue.light.faded(0.6), 3);
    // Something of brass glints on the bottom, at the edge of the lily pad.
    body.glow(around({58, -14}, 40, 20), gold.light.faded(0.7)).fill(circle({58, -14}, 4), gold.light);
    // The lily's flower stands on its pad and rides aside with it.
    const Picture pad = Picture()
                            .solid(svg("M0-30A60 30 0 1 1-10-30L0 0z"), leafGreen, 1.6)
                            .icon("lotus-flower", around({-30, -6}, 50), rose);
    return {.body = body,
            .contents = Picture(),
            .leaves = {sliding(pad, {-120, 4})},
            .face = around({0, -14}, 120, 40),
            .cavity = around({0, -14}, 110, 36)};
}

// The poison bed: a raised bed of dark earth along the glass, with a stake for each of its six plants, and under them
// a patch of earth where something was dug in.
Prop poisonBed() {
    Picture body;
    body.contactShadow({0, 166}, 470)
        .add(timber({-232, 40, 464, 126}, oldOak, 6))
        .add(masonry({-232, 40, 464, 126}, 8, 2, cellarBrick))
        .fill(box({-226, -150, 452, 200}), soil.base)
        .add(speckles({-226, -150, 452, 200}, 9))
        .plate({-236, 36, 472, 14}, stone, 3);
    // The one bare patch of the bed, in front of its row, where the earth was turned not long ago.
    body.solid(ellipse(around({0, 0}, 150, 50)), soil.darker(0.25), 1.4)
        .add(engraved(svg("M-50-4Q0-14 50-4M-40 10Q0 2 40 10"), 2));
    Picture dug;
    dug.solid(ellipse(around({0, 0}, 130, 40)), soil.darker(0.5), 1.4);
    return {.body = body,
            .contents = dug,
            .face = {-220, -150, 440, 120},
            .faceOnLeaf = false,
            .cavity = around({0, -6}, 140, 60)};
}

// The six plants of the bed: nightshade, foxglove, hemlock, monkshood, the death cap and the yew.
Symbols bedPlants() {
    return iconSymbols(
        {"berry-bush", "dandelion-flower", "curled-leaf", "lotus-flower", "spotted-mushroom", "pine-tree"},
        {nightshade, foxglove, hemlock, painted(0x4A5AC8), painted(0xC23A2A), darkLeaf});
}

// A glazed door in an iron frame, into the house's still room.
Prop glassDoor() {
    const Rect slab{-100, -150, 200, 312};
    Picture leaf;
    leaf.plate(slab, painted(0x2E3A30), 4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            leaf.fill(box({slab.x + 16 + column * 88.0, slab.y + 16 + row * 62.0, 80, 54}),
                      downwards({0, slab.y, 1, 240}, rgb(0x2A2E2A), rgb(0x4A402A)));
    leaf.plate({-84, 110, 168, 40}, painted(0x2E3A30).darker(0.2), 3).ball({74, 40}, 7, brass);
    Picture beyond;
    beyond.fill(box(slab), rgb(0x2A2218)).glow(around({0, 20}, 200, 260), lamplight.faded(0.45));
    return {.body = Picture().contactShadow({0, 166}, 240).add(beyond),
            .contents = Picture(),
            .leaves = {swingingIn(leaf, Side::Left)},
            .front = Picture().stroke(box(slab.inset(-8)), nightIron.base, 14).stroke(box(slab.inset(-8)), ink, 2),
            .face = {-90, -10, 180, 150},
            .cavity = {-70, -30, 140, 160},
            .trim = brass};
}

// A slate on a stake at the end of the bed, where the lord chalked how much of each plant went into a measure.
Prop gardenSlate(const Picture& measures) {
    Picture body;
    body.contactShadow({0, 166}, 120)
        .column(box({-10, 60, 20, 106}), oldOak, 1.6)
        .plate({-170, -130, 340, 200}, oldOak, 8)
        .plate({-156, -116, 312, 172}, painted(0x2A3A36), 4);
    return Prop{.body = body, .face = around({0, -30}, 290, 140), .cavity = around({0, -30}, 290, 140)}.showing(
        measures);
}

// A tall palm in a tub, to fill the glasshouse's corners.
Picture tubbedPalm(unsigned seed) {
    return Picture()
        .add(palmTree(leafGreen.darker(0.1), seed), {0, -40}, 0.7)
        .solid(svg("M-40-40H40L32 0H-32z"), painted(0x4A3A2A), 1.6);
}

// The tower's iron stair, winding down into the glasshouse from the dark above.
Picture spiralStair() {
    Picture stair;
    stair.column(box({-8, -300, 16, 300}), nightIron, 1.6);
    for (int step = 0; step < 9; ++step) {
        const double y = -step * 34.0;
        const double reach = (step % 2 == 0) ? 70 : -60;
        stair.solid(svg("M0 " + std::to_string(y) + "L" + std::to_string(reach) + " " + std::to_string(y - 6) + "V" +
                        std::to_string(y + 4) + "L0 " + std::to_string(y + 10) + "z"),
                    nightIron.lighter(0.1), 1.4);
    }
    stair.stroke(svg("M70-6Q-80-60 70-140Q-80-200 70-280"), nightIron.base, 4);
    return stair;
}

void drawGlasshouse(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Brick, cellarBrick},
                  .floor = {Pattern::Chequer, painted(0x7A6A5A)},
                  .ceiling = Ceiling::Beams,
                  .trim = nightIron,
                  .table = oak,
                  .light = moonlight,
                  .lamp = {420, 140},
                  .gloom = 0.78};
    room.leftWall.add(glazing({0, 60, 135, 200}, 3, 4));
    room.rightWall.add(glazing({0, 60, 135, 200}, 3, 4));
    room.leftWall.add(ivy(110, 140, darkLeaf, 3), {10, 60});
    ScreenArt& scene = art.scene("main1", interior(room));
    // The back wall is glass above a plinth of brick, with the violet moon over the park.
    scene.add(glazing({72, 44, 574, 220}, 8, 4));
    scene.add(menus::moon(24, moonGlow), {480, 100});
    scene.add(lightShaft(220, {420, 450}, moonGlow), {440, 120});
    scene.add(spiralStair(), {112, 380});
    scene.add(tubbedPalm(2), {600, 330});
    scene.add(tubbedPalm(5), {250, 330}, 0.8);
    scene.add(fern(leafGreen, 4), {320, 330}, 0.7);
    scene.add(fern(darkLeaf, 7), {520, 330}, 0.8);
    // Foxgloves and nightshade grown tall along the glass, and ivy let down from the roof's beams.
    scene.add(bush(darkLeaf, 90, foxglove.base, 3), {440, 332}, 0.7);
    scene.add(bush(leafGreen.darker(0.2), 80, nightshade.light, 6), {200, 332}, 0.7);
    scene.add(ivy(80, 90, darkLeaf, 5), {300, 44});
    scene.add(ivy(70, 70, leafGreen.darker(0.1), 8), {520, 44});
    scene.onFloor("zoom1", {190, 440}, 140, Subject(pottingBench()).against(glasshouseBackdrop()));
    scene.onFloor("zoom2", {64, 470}, 90, Subject(gardenSeat()).against(glasshouseBackdrop()));
    scene.onFloor("zoom3", {359, 420}, 150, Subject(fountain()).against(glasshouseBackdrop()));
    scene.onFloor(
        "zoom4", {520, 470}, 170,
        Subject(
            poisonBed(),
            Fitting(
                tileBoard({.faces = counters(bedPlants(), terracotta),
                           .places = {{0.083, 0.5}, {0.25, 0.5}, {0.417, 0.5}, {0.583, 0.5}, {0.75, 0.5}, {0.917, 0.5}},
                           .size = 64,
                           .ground = soil.darker(0.2)}))
                .in({-226, -150, 452, 100})
                .kept(),
            Fitting(inlay(-30, 90, trowelPlace())).in(around({0, -2}, 110, 60)))
            .against(glasshouseBackdrop()));
    scene.onFloor("zoom5", {268, 335}, 64,
                  Subject(gardenSlate(cluePart(codes.still, {0, 1}))).against(glasshouseBackdrop()));
    scene.onFloor("sdoor", {650, 336}, 130, {glassDoor(), keyhole()});
    scene.passage("main2", {650, 270}, Sign::Right, {610, 200, 80, 130});
}

// ---- The still room

// The copper still on its brick furnace: the pot, its head and the swan neck to the worm in its tub, with a mortar on
// the furnace's shelf. The herbs ground and the fire measured, it drips a phial full of spirit.
Prop copperStill() {
    Picture body;
    body.contactShadow({0, 166}, 460)
        .add(masonry({-150, 30, 240, 136}, 6, 4, furnaceBrick))
        .stroke(box({-150, 30, 240, 136}), ink, 2)
        .fill(svg("M-60 166V120Q-30 96 0 120V166z"), ink)
        .glow(around({-30, 150}, 90, 40), firelight.faded(0.6))
        .solid(ellipse(around({-30, -10}, 200, 120)), stillCopper, 2.5)
        .stroke(svg("M-100-10Q-30 20 40-10"), stillCopper.dark, 2)
        .solid(svg("M-70-60Q-30-130 10-60z"), stillCopper.lighter(0.1), 2)
        .add(tube(svg("M-30-100Q40-150 130-90L150 0"), 12, stillCopper));
    // The worm's tub, with the tap below it where a phial fills.
    body.add(timber({110, -20, 100, 150}, oldOak, 4))
        .stroke(line({110, 20}, {210, 20}), nightIron.base, 5)
        .stroke(line({110, 90}, {210, 90}), nightIron.base, 5)
        .add(tube(svg("M160 130V150"), 8, brass));
    // The mortar stands on a shelf at the furnace's side: a stone bowl on a foot, wide enough to read as one.
    body.plate({-250, 24, 110, 10}, oldOak, 2)
        .solid(svg("M-244-26H-140Q-144 6-168 14L-164 24H-220L-216 14Q-240 6-244-26z"), marble, 1.8)
        .solid(ellipse(around({-192, -26}, 104, 18)), marble.darker(0.35), 1.4)
        .stroke(svg("M-236-12Q-192 2-148-12"), marble.dark, 1.4);
    return {.body = body, .face = {-148, 48, 236, 118}, .faceOnLeaf = false, .cavity = around({160, 150}, 70, 30)};
}

// The rack on the wall where the distiller kept his phials, one spirit to a shelf, with a drawer below.
Prop phialRackProp() {
    Picture body;
    body.dropShadow(box({-210, -160, 420, 300}, 6), 6)
        .plate({-210, -160, 420, 300}, oldOak, 6)
        .recess({-190, -146, 380, 230}, oldOak.darker(0.5), 4);
    const Picture drawer = Picture().plate({-120, 96, 240, 40}, oldOak.lighter(0.08), 4).ball({0, 116}, 7, brass);
    return {.body = body,
            .contents = compartment({-120, 96, 240, 40}, oldOak.darker(0.6)),
            .leaves = {sliding(drawer, {0, 30})},
            .face = {-170, -140, 300, 220},
            .faceOnLeaf = false,
            .cavity = around({0, 116}, 200, 40)};
}

// The phials of the rack: spirit in slim phials, tincture in round flasks, poison in squat bottles.
Symbols rackPhials() {
    return squareTiles(
        iconSymbols({"vial", "round-bottom-flask", "standing-potion"}, {spiritBlue, amber, emerald.darker(0.2)}),
        oldOak.darker(0.3));
}

// The beam where the herbs hang to dry, bunch by bunch, and the cellar's key on its nail among them.
Prop dryingRack() {
    Picture body;
    body.plate({-230, -150, 460, 24}, oldOak, 4);
    const Material herbs[] = {leafGreen, painted(0x8A7A3A), darkLeaf, painted(0x6A4A7A), leafGreen.darker(0.2)};
    for (int bunch = 0; bunch < 5; ++bunch) {
        const double x = -180 + bunch * 90.0;
        if (bunch == 2) continue;
        body.stroke(line({x, -126}, {x, -90}), painted(0xC9A46A).base, 3)
            .icon("herbs-bundle", around({x, -40}, 90, 110), herbs[bunch]);
    }
    body.ball({0, -110}, 6, nightIron);
    return {.body = body, .face = around({0, -40}, 100, 120), .cavity = around({0, -50}, 90, 110)};
}

// Chalked on the spirit jar under its band: the three phials that it takes, and under them an arrow along the tap to
// a flame, for the lamp that they light.
constexpr double tallyY = 14;
constexpr double tallyXs[] = {-26, 0, 26};
constexpr double tallySize = 38;

Picture phialTally() {
    Picture tally;
    for (const double x : tallyXs) tally.add(chalkedIcon("vial"), {x, 0}, tallySize / 100);
    tally.add(chalkedLines(svg("M14 32H-30M-30 32l7-6M-30 32l7 6"), 2.6)).add(chalkedIcon("flame"), {28, 32}, 0.24);
    return tally;
}

// Where the jar takes the phials in, in the shelf's units: the funnel's mouth, where a phial pours from its left.
constexpr Point funnelMouth{-22, -174};

// The phials stand in a row on the shelf beside the jar, each in its hollow. One set down is lifted at once over the
// funnel, tipped, and poured out into it; its mark chalked on the jar fills with spirit, and the phial stands back in
// its place, empty, so that each of the three is plainly what the jar takes and the lamp is filled by them.
Fitting phialsPoured() {
    return [](Mount& mount) {
        const auto& sockets = mount.task<Sockets>().places;
        constexpr double scale = 0.9;
        constexpr int set = Sockets::partFrames;
        constexpr int over = set + 10;
        constexpr int emptied = over + 14;
        constexpr int back = emptied + 10;
        const Picture full = standingPhial();
        const Picture open = standingPhial(Phial::Open);
        const Picture empty = standingPhial(Phial::Empty);
        std::vector<Picture> hinted;
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            const Point place{mount.area.x + 26 + 46.0 * static_cast<double>(index), mount.area.bottom() - 36 * scale};
            // The part's own units: the phial's, at the place.
            const auto local = [&](Point shelf) { return (shelf - place) * (1 / scale); };
            ClipArt part(back + 4);
            emptyPlace(part, full).on(1);
            Pose held = posed({0, -26}, 1.3);
            Pose tipped = posed(local(funnelMouth) - posed({}, 1, 115).matrix()(Point{0, -36}), 1, 115);
            part.put(full).at(held).from(2).until(over - 1).move(2, set, {}, Ease::QuadOut).move(set, over, tipped);
            part.put(open).at(tipped).during(over, emptied - 8);
            part.put(empty).at(tipped).from(emptied - 7).move(emptied, back, posed({}), Ease::QuadInOut);
            // The spirit runs from the phial's mouth down into the funnel.
            const Path stream = svg("M0 0Q6 10 4 30");
            part.put(Picture().stroke(stream, ink, 7).stroke(stream, spiritBlue.base, 4.5))
                .at(local(funnelMouth), 1 / scale)
                .during(over, emptied - 2)
                .untouchable();
            // And its mark on the jar fills.
            const Point mark{10 + tallyXs[index], tallyY};
            part.put(Picture()
                         .icon("vial", around({}, tallySize * 0.8), spiritBlue)
                         .add(chalkedIcon("vial"), {}, tallySize / 100))
                .at(local(mark), 1 / scale)
                .from(over + 4)
                .fadeIn(over + 4, emptied)
                .untouchable();
            mount.clip.put(part, sockets[index].part).at(place, scale);
            hinted.push_back(full);
        }
        mount.hint = inARow(hinted);
    };
}

// The shelf by the trapdoor where the cellar lamp stands dry. Spirit for it is poured through a funnel into the
// stoneware jar beside it, whose tap runs down into the lamp's filler; three phials fill it, and the lamp lights.
Prop lampShelf() {
    Picture body;
    body.dropShadow(box({-220, 60, 440, 24}, 4), 5)
        .plate({-220, 60, 440, 24}, oldOak, 4)
        .solid(svg("M-200 84L-170 150H-150L-180 84z"), oldOak.darker(0.2), 1.6)
        .solid(svg("M200 84L170 150H150L180 84z"), oldOak.darker(0.2), 1.6)
        .column(svg("M-30 60Q-50-20-30-80H50Q70-20 50 60z"), painted(0xC8B89A), 2)
        .fill(box({-36, -40, 92, 14}), painted(0x6A5A8A).base)
        .add(phialTally(), {10, 14})
        .solid(ellipse(around({10, -82}, 72, 16)), painted(0xA8987A), 1.6)
        .solid(ellipse(around({10, -82}, 44, 10)), ebony, 1.2)
        .add(tube(svg("M-30 20H-80Q-96 20-96 36"), 7, brass))
        .ball({-60, 20}, 6, brass);
    // The dry lamp takes a tap, so that it can say it is not to be had yet.
    const Picture cold = Picture().add(lampBody(false), {-120, 20}, 1.1).hitArea(box(around({-120, 12}, 110, 110)));
    return {.body = body,
            .contents = Picture(),
            .leaves = {fading(cold)},
            .face = {70, -50, 150, 100},
            .faceOnLeaf = false,
            .cavity = around({-120, 12}, 110, 110)};
}

// The trapdoor down to the cellar, in the flagged floor.
Prop cellarTrapdoor() {
    return trapdoor(oldOak, nightIron);
}

void drawStillRoom(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Limewash, painted(0x9A9078)},
                  .floor = {Pattern::Flagstones, stone.darker(0.35)},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::Tiles, painted(0x4A6A5A)},
                  .trim = oldOak,
                  .table = oldOak,
                  .light = firelight,
                  .lamp = {330, 300},
                  .gloom = 0.8};
    room.leftWall.add(wallShelf(oldOak, 100).picture, {20, 160});
    room.leftWall.add(bottles(90, 3), {24, 150});
    room.rightWall.add(sconce(firelight), {70, 170});
    room.rightWall.add(window({.width = 70, .height = 100, .frame = oldOak, .sky = Sky::Night}), {60, 150});
    ScreenArt& scene = art.scene("main2", interior(room));
    // Shelves of jars and flasks along the back wall, between the slate and the beam of herbs.
    for (const double y : {120.0, 180.0}) {
        scene.add(wallShelf(oldOak, 140).picture, {290, y});
        scene.add(flasks(120, static_cast<unsigned>(y)), {290, y - 2});
    }
    scene.add(hangingLamp(60, painted(0x5A4A2A), firelight), {250, 44});
    scene.onWall("zoom10", {455, 96}, 120, dryingRack());
    scene.onFloor("zoom6", {160, 390}, 180, {cabinet(oldOak, brass), dials(codes.cabinet)});
    scene.onWall("zoom7", {166, 120}, 84, blackboard(oldOak, painted(0x27423A)).showing(cluePart(codes.still, {2, 3})));
    scene.onFloor("zoom8", {350, 440}, 240,
                  {copperStill(), Fitting(inlay(0, 110, pestlePlace())).in(around({-160, -56}, 110, 110)).kept(),
                   dials(codes.still)});
    scene.onWall("zoom9", {572, 150}, 108, {phialRackProp(), shiftBoard(rackPhials())});
    scene.onWall("zoom11", {590, 290}, 96,
                 {lampShelf(), Fitting(inlay(0, 90, funnelPlace())).in(around({10, -122}, 90, 70)).kept(),
                  Fitting(phialsPoured()).in({70, -50, 150, 110}).kept()});
    scene.flat("zoom12", {570, 446}, 110, {cellarTrapdoor(), keyhole()});
    scene.passage("main3", {570, 426}, Sign::Down, {520, 406, 100, 70});
    scene.passage("main1", {40, 300}, Sign::Left, {10, 240, 60, 120});
    art.screen("zoom12").passage("main3", {359, 240}, Sign::Down, {260, 130, 200, 220});
}

// ---- The cellar

// A wine rack of pigeonholes against the vault, with a drawer under it.
Prop wineRack() {
    Picture body;
    body.contactShadow({0, 166}, 420).plate({-200, -166, 400, 332}, oldOak, 4);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 6; ++column) {
            const Point centre{-166 + column * 66.0, -136 + row * 56.0};
            body.recess(around(centre, 56, 46), ebony, 3);
            if ((row + column) % 3 != 0)
                body.solid(circle(centre, 17), emerald.darker(0.5), 1.4).fill(circle(centre, 6), ink);
        }
    body.plate({-190, -80, 380, 170}, oldOak.darker(0.2), 4).plate({-190, 96, 380, 64}, oldOak.darker(0.15), 4);
    const Picture drawer = Picture().plate({-150, 102, 300, 52}, oldOak.lighter(0.05), 4).ball({0, 128}, 7, nightIron);
    return {.body = body,
            .contents = compartment({-150, 102, 300, 52}, ebony),
            .leaves = {sliding(drawer, {0, 40})},
            .face = {-170, -70, 340, 150},
            .faceOnLeaf = false,
            .cavity = around({0, 128}, 260, 52),
            .trim = nightIron};
}

// Four bottles of the lord's wine lying in their bin, each label marked with the flag of the ship that brought it and
// its place on the rack.
Prop bottleBin(const Code& code) {
    Picture body;
    body.contactShadow({0, 166}, 440)
        .add(timber({-220, -130, 440, 296}, oldOak.darker(0.2), 3))
        .recess({-204, -116, 408, 268}, ebony, 4);
    for (int place = 0; place < 4; ++place) {
        const double y = -94 + place * 64.0;
        body.roller(svg("M-196 " + std::to_string(y) + "H120L150 " + std::to_string(y + 14) + "H196V" +
                        std::to_string(y + 36) + "H150L120 " + std::to_string(y + 50) + "H-196z"),
                    emerald.darker(0.55), 2)
            .stroke(line({-180, y + 10}, {100, y + 10}), emerald.light.faded(0.3), 3);
    }
    Picture labels;
    for (int place = 0; place < 4; ++place) {
        const double y = -94 + place * 64.0;
        labels.plate({-90, y + 5, 150, 40}, vellum, 3, 1.4)
            .fill(circle({-64, y + 25}, 15), ink.faded(0.85))
            .text(std::to_string(place + 1), around({-64, y + 25}, 26), {.size = 20, .color = gold.light})
            .fit(code.symbol(place), around({8, y + 25}, 70, 34));
    }
    labels.add(motifBadge(code.motif), {120, -140}, 0.3);
    return Prop{.body = body, .face = {-100, -100, 180, 250}, .cavity = {-100, -100, 180, 250}}.showing(labels);
}

// The grille's cast lattice, 300 across; laid whole, a clockwork rose stands at its heart inside two bands whose arcs
// cut across the corner and side plates, so that no two plates look alike.
Picture castLattice(bool rose = true) {
    const Rect all{0, 0, 300, 300};
    Picture lattice;
    lattice.fill(box(all), radial({150, 120}, 240, rgb(0x3A2A22), rgb(0x0E0A0C)));
    for (int k = -300; k <= 300; k += 50) {
        lattice.stroke(line({k + 0.0, 0}, {k + 300.0, 300}), ink, 13)
            .stroke(line({k + 300.0, 0}, {k + 0.0, 300}), ink, 13)
            .stroke(line({k + 0.0, 0}, {k + 300.0, 300}), painted(0x8A7A8A).base, 8)
            .stroke(line({k + 300.0, 0}, {k + 0.0, 300}), painted(0x8A7A8A).base, 8);
    }
    // Two bands, each of its own colour, mark the plates apart where a small picture shows them: a broad gold one
    // across the corners and a pale blue one across the sides.
    if (rose) {
        lattice.stroke(circle({150, 150}, 172), ink, 34).stroke(circle({150, 150}, 172), gold.base, 24);
        lattice.stroke(circle({150, 150}, 98), ink, 24).stroke(circle({150, 150}, 98), spiritBlue.base, 15);
    }
    lattice = Picture().within(box(all), lattice);
    lattice.stroke(box(all), painted(0xA898A8).base, 10);
    if (rose) lattice.solid(circle({150, 150}, 46), nightIron, 3).icon("clockwork", around({150, 150}, 80), brass);
    return lattice;
}

// The iron grille over the arch at the cellar's end: eight plates of lattice in a frame, too dark to make out until a
// lamp hangs on the hook in the wall beside it. Laid whole, it swings aside on the steps that go up to the clock tower,
// and the lamp stays on its hook in the wall, clear of the grille's plates and of what lies beyond it.
constexpr Rect lampHangs = around({198, -30}, 76, 110);

Prop towerGrille() {
    Picture body;
    body.fill(box({-200, -166, 400, 332}), ink)
        .add(masonry({-236, -166, 472, 332}, 8, 6, cellarBrick.darker(0.2)))
        .fill(svg("M-160 166V-60Q-160-160 0-160Q160-160 160-60V166z"), rgb(0x0A080C));
    // The lamp's hook, on a bracket leaded into the pier on the arch's right.
    const Point hook = lampHangs.at(0.5, 0) + Point{-9, 26};
    Picture bracket;
    bracket.plate(around({0, -30}, 30, 14), nightIron, 2, 1.4);
    for (const auto& [colour, width] : {std::pair{ink, 7.0}, std::pair{nightIron.light, 3.0}})
        bracket.stroke(svg("M0-24V-6Q0 6 9 6Q16 6 16-2"), colour, width);
    body.add(bracket, hook);
    // Beyond: steps up to the clock tower's door, its clock carved over it.
    Picture beyond;
    for (int step = 0; step < 5; ++step)
        beyond.plate({-120 + step * 12.0, 130 - step * 30.0, 240 - step * 24.0, 26}, stone.darker(0.3 + step * 0.05), 2,
                     1.2);
    beyond.plate({-60, -110, 120, 130}, oldOak.darker(0.2), 4)
        .stroke(line({-60, -60}, {60, -60}), nightIron.base, 6)
        .solid(circle({0, -136}, 20), stone, 1.6)
        .stroke(line({0, -136}, {0, -150}), ink, 2)
        .stroke(line({0, -136}, {10, -136}), ink, 2);
    // Unlit, the grille's lattice is barely to be made out in the dark.
    Picture grille;
    grille.plate({-150, -130, 300, 296}, nightIron.darker(0.3), 6).add(rivets({-146, -126, 292, 288}, nightIron));
    grille.add(Picture().fit(castLattice(false), {-140, -120, 280, 280}))
        .fill(box({-140, -120, 280, 280}), ink.faded(0.7));
    return {.body = body.add(Picture().glow(around({0, 40}, 300, 300), firelight.faded(0.25))),
            .contents = beyond,
            .leaves = {swinging(grille, Side::Left, nightIron.darker(0.5))},
            .face = {-140, -120, 280, 280},
            .cavity = around({0, 140}, 110, 40)};
}

// The oak door at the head of the tower stair, drawn from its hinge on the left.
Picture towerDoorLeaf(const Rect& door) {
    return Picture()
        .plate({0, 0, door.w, door.h}, oldOak.darker(0.2), 4)
        .stroke(line({0, door.h * 0.38}, {door.w, door.h * 0.38}), nightIron.base, 6)
        .ball({door.w - 16, door.h * 0.62}, 6, brass);
}

// The last step: once the poison's label has said that the trail goes on up to the clock tower, the stair's door
// wears the sign of a way on, and lamplight shows round its edges; a tap swings it open on the tower's light.
Fitting towerDoorOpens() {
    return Fitting([](Mount& mount) {
        const Rect door = mount.area;
        const Picture leaf = towerDoorLeaf(door);
        mount.clip
            .put(Picture().fill(box(door), amber.light).glow(around(door.centre(), 300, 260), lamplight.faded(0.8)))
            .from(mount.first)
            .fadeIn(mount.first, mount.first + 10);
        Pose open = posed(door.at(0, 0));
        open.scaleX = 0.12;
        open.shear = -0.25;
        mount.acted = mount.first + 18;
        mount.clip.put(leaf).at(posed(door.at(0, 0))).move(mount.first, mount.acted, open, Ease::QuadIn);
        // The sign, the light and the cue come together, so that nothing asks for the tap before the label is read.
        ClipArt wayUp;
        wayUp.put(Picture()
                      .glow(around({door.centre().x, door.bottom()}, door.w + 40, 30), lamplight.faded(0.7))
                      .stroke(box(door.inset(-2)), amber.light.faded(0.8), 3));
        wayUp.put(passageArrow(ui::Sign::Up)).at(door.centre(), 0.8);
        wayUp.put(tapCue(), std::string(tapCueName)).at(door.centre() + Point{14, 34}).hidden();
        mount.clip.put(wayUp, "wayup").on(mount.rest).hidden().untouchable();
        mount.mark = Picture().add(leaf, door.at(0, 0));
    });
}

// Where the lamp hangs beside the grille: its hollow under the hook, with the lamp drawn in chalk over it, its
// ring, its chimney with the flame standing in it, its round brass body and its foot, so that it reads as the lamp.
Picture lampPlace() {
    return hollowFor(lampBody(false))
        .add(chalkedLines(svg("M-16-50Q0-70 16-50M-18-48H18V-4H-18zM0-36Q-8-22 0-8Q8-22 0-36z"
                              "M-39 18Q-39-5 0-5Q39-5 39 18Q39 41 0 41Q-39 41-39 18zM-30 34H30V44H-30z"),
                          3));
}

// The grille's panels of cast lattice, cut into its square plates.
Symbols grillePlates() {
    Symbols plates = cutUp(castLattice(), 3, 3, nightIron);
    plates[8] = Picture();
    return plates;
}

void drawCellar(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Brick, cellarBrick},
                  .floor = {Pattern::Flagstones, stone.darker(0.5)},
                  .ceiling = Ceiling::Vault,
                  .trim = oldOak,
                  .table = oldOak,
                  .light = firelight,
                  .lamp = {200, 220},
                  .gloom = 0.86};
    room.leftWall.add(cask(oak).picture, {50, 330});
    room.rightWall.add(cask(oak).picture, {60, 330});
    room.rightWall.add(cobweb(60), {0, 60});
    ScreenArt& scene = art.scene("main3", interior(room));
    scene.add(stairs(stone, 6).picture, {80, 330});
    scene.add(lightShaft(90, {120, 330}, firelight), {70, 60});
    scene.add(candles(), {120, 300}, 0.8);
    scene.add(hangingLantern(50, firelight), {300, 60});
    scene.add(cobweb(70), {72, 130});
    // The lord's casks, stacked two high at the back, and bottles binned on the wall above them.
    for (const double x : {340.0, 404.0}) scene.add(cask(oak.darker(0.15)).picture, {x, 300}, 0.8);
    scene.add(cask(oak.darker(0.2)).picture, {372, 246}, 0.8);
    scene.add(wallShelf(oldOak, 130).picture, {372, 160});
    scene.add(bottles(110, 5), {372, 158});
    scene.add(puddle(90, firelight, 3), {420, 460});
    scene.onFloor("zoom13", {230, 340}, 170, {wineRack(), dials(codes.wineRack)});
    scene.onFloor("zoom14", {400, 400}, 90, bottleBin(codes.wineRack));
    scene.onFloor("zoom15", {560, 450}, 150, {chest(oldOak, nightIron), dials(codes.trunk)});
    scene.onWall(
        "zoom16", {540, 226}, 180,
        Subject(towerGrille(), Fitting(inlay(0, 96, lampPlace())).in(lampHangs).kept().onBody(),
                tileBoard({.faces = grillePlates(), .columns = 3}), Fitting(towerDoorOpens()).in({-60, -110, 120, 130}))
            .opensIn(2));
    scene.passage("main2", {80, 220}, Sign::Up, {40, 170, 90, 100});
}

// ---- Inner views

// The seed packet opened: on its back, the rows of the lord's seed bed drawn as the fruit they bear.
Prop packetBack(const Code& code) {
    Picture back;
    back.dropShadow(box({-170, -150, 340, 300}, 4), 6)
        .add(sheet(box({-170, -150, 340, 300}, 4), packetPaper))
        .icon("seedling", around({-130, -116}, 40), leafGreen);
    for (int row = 0; row < 4; ++row)
        back.stroke(line({-140, -70 + row * 52.0}, {140, -70 + row * 52.0}), soil.base.faded(0.4), 6);
    return Prop{.body = back, .face = around({0, 10}, 290, 220), .cavity = around({0, 10}, 290, 220)}.showing(
        clueRow(code));
}

// The almanac open at the week the lord last wrote in it: the weather of four days.
Prop almanacPages(const Code& code) {
    return book(leafGreen.darker(0.1), gold).showing(clueRow(code)).opened();
}

// The poison bottle in the hand: one label, with a corner lifting from the glass as if to be turned; turned, it bears
// a seal with the letter S over the tower's clock.
Prop bottleLabel() {
    const Rect label = around({0, 48}, 132, 112);
    Picture body;
    body.dropShadow(box({-120, -160, 240, 320}, 30), 8).add(poisonFlask(false), {}, 3.2);
    Picture seal;
    seal.plate(label, paper, 6, 1.6)
        .solid(circle({0, 26}, 28), ruby.darker(0.2), 2)
        .text("S", around({0, 26}, 40), {.size = 32, .color = gold.light})
        .icon("clock-tower", around({0, 78}, 36), ink);
    Picture front;
    front.plate(label, paper, 6, 1.6)
        .icon("death-skull", around({-6, 44}, 72), ink)
        .fill(polygon({label.at(1, 1) + Point{-40, 0}, label.at(1, 1), label.at(1, 1) + Point{0, -40}}), rgb(0x123A22))
        .solid(
            polygon({label.at(1, 1) + Point{-40, 0}, label.at(1, 1) + Point{0, -40}, label.at(1, 1) + Point{-34, -34}}),
            paper.darker(0.28), 1.6);
    return {.body = body, .contents = seal, .leaves = {fading(front)}, .face = label, .cavity = label};
}

// What the seal tells, written on a strip across the bottle's foot once the label is turned, so that it reads as the
// trail going on and not as a code for a lock here.
ClipArt sealRead() {
    const Rect strip = around({}, 420, 60);
    return textClip("seal_hv6", strip.inset(8), {.size = 20, .color = paper.light, .wraps = true},
                    Picture().dropShadow(box(strip, 10), 4).plate(strip, ebony, 10, 1.6));
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", packetBack(codes.trunk));
    art.view("iner2", almanacPages(codes.cabinet));
    art.view("iner3", bottleLabel()).extras().put(sealRead(), "seal").at({viewRect.w / 2, 392});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.cabinet = art.code("zoom6", weather(6), icon("sun-cloud", gold)),
                      .still = art.code("zoom8", dicePips(6), icon("round-bottom-flask", copper)),
                      .wineRack = art.code("zoom13", nautical(6), icon("wine-bottle", emerald)),
                      .trunk = art.code("zoom15", fruit(6), icon("seedling", leafGreen))};
    drawGlasshouse(art, codes);
    drawStillRoom(art, codes);
    drawCellar(art, codes);
    drawInnerViews(art, codes);
    art.hint(16,
             firstMoveHint(grillePlates(), art.puzzle<GapSlide>("zoom16").rules().start, 3, 3, 6, art.goal("zoom16")));
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level06

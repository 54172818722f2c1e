// A vintner is missing on the first day of the grape harvest. Zik gathers three bunches from her vines, presses them
// into the bottle whose label opens her cash box, and goes down under the barrel cellar to the cask store where the
// wine merchant who wants her hillside has shut her in with his deed of sale.
#include "levels/zik/framework/art.h"

#include <cmath>
#include <string>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level06/cork_rack.h"
#include "levels/zik/level06/room.h"

namespace vantorels::levels::zik::level06 {
namespace {

using namespace art;
using ui::Sign;

const Material grape = painted(0x5B2C6F);
const Material wine = painted(0x7A1F33);
const Material vineLeaf = painted(0x6E8A36);
const Material bottleGlass = painted(0x2F5A34);
const Material cork = painted(0xC79A5E);
const Material binRed = painted(0xA8432E);
const Material gloveHide = painted(0xB4582A);
const Color lateSun = rgb(0xFFC37A);

constexpr people::Person vintner{.sex = people::Sex::Woman,
                                 .build = people::Build::Slim,
                                 .hair = people::Hair::Long,
                                 .hairColor = painted(0x3A2A22),
                                 .hat = people::Hat::WideBrim,
                                 .hatColor = painted(0xD9C38E),
                                 .coat = people::Coat::Dress,
                                 .coatColor = painted(0x7A1F33),
                                 .trousers = painted(0x4A4F5A),
                                 .trim = painted(0xE8D9B0)};

constexpr people::Person merchant{.build = people::Build::Heavy,
                                  .hair = people::Hair::Short,
                                  .hairColor = painted(0x2A2320),
                                  .whiskers = people::Whiskers::Moustache,
                                  .hat = people::Hat::Bowler,
                                  .hatColor = painted(0x2A2A2E),
                                  .coat = people::Coat::Suit,
                                  .coatColor = painted(0x3B3F52),
                                  .trousers = painted(0x2E3140),
                                  .trim = painted(0xB8352C)};

struct Codes {
    Code mailbox, bin, cupboard, cashBox, chest, candles;
};

// ---- Items

Picture bunchOfGrapes() {
    Picture bunch;
    bunch.stroke(svg("M0-52Q4-64 14-70"), walnut.dark, 5).icon("vine-leaf", around({-20, -50}, 38), vineLeaf);
    for (int row = 0; row < 5; ++row)
        for (int at = 0; at <= 4 - row; ++at) {
            const double x = (at - (4 - row) / 2.0) * 17;
            bunch.ball({x, -30.0 + row * 16}, 10, grape, 1.2);
        }
    return bunch.ball({0, 50}, 9, grape, 1.2);
}

Picture seedPacketPicture() {
    Picture packet;
    packet.plate({-40, -52, 80, 104}, paper, 4, 2).plate({-40, -52, 80, 18}, vineLeaf, 2, 1.5);
    packet.icon("rose", around({0, 8}, 54), rose);
    return packet.stroke(svg("M-30-34H30"), ink.faded(0.4), 2);
}

// A candle in its brass chamberstick: a wide dish with a ring to carry it by, and wax run down from the wick. Alone on
// a flat foot, its outline was a bottle's.
Picture candleStick() {
    const Path ring = circle({42, 33}, 8);
    return Picture()
        .stroke(ring, ink, 7.5)
        .stroke(ring, brass.base, 4)
        .solid(svg("M-36 30H36Q32 44 0 44Q-32 44-36 30Z"), brass, 1.8)
        .roller(box({-11, -34, 22, 60}, 4), paper.lighter(0.3), 1.8)
        .solid(svg("M-11-30H11V-22Q8-14 6-22Q2-10-2-22Q-6-16-11-24Z"), paper.lighter(0.45), 1.2)
        .plate({-16, 22, 32, 10}, brass, 3, 1.5)
        .stroke(svg("M0-34V-44"), ink, 3);
}

// A bottle of the new wine, with a paper label tied round its neck.
Picture bottleOfWine() {
    return Picture()
        .roller(box({-22, -20, 44, 96}, 12), bottleGlass, 2)
        .roller(box({-9, -66, 18, 50}, 6), bottleGlass, 1.8)
        .roller(box({-8, -78, 16, 14}, 3), cork, 1.5)
        .plate({-20, 10, 40, 42}, paper, 3, 1.5)
        .stroke(svg("M-8-46Q-24-40-26-28"), walnut.dark, 2)
        .plate({-40, -30, 26, 18}, paper, 3, 1.5);
}

void drawItems(LevelArt& art) {
    art.items({bunch1, bunch2, bunch3}, bunchOfGrapes());
    art.item(gloves, icon("gloves", gloveHide));
    art.item(houseKey, key(brass, Bow::Ring));
    art.item(shears, icon("gardening-shears", steel));
    art.item(crank, items::crank(iron, oak));
    art.item(bottle, bottleOfWine());
    art.item(seedPacket, seedPacketPicture());
    art.item(cellarKey, key(iron, Bow::Trefoil));
    art.item(knife, icon("bowie-knife", silver));
    art.item(candle, candleStick());
    art.item(matches, matchbox(ruby));
    art.item(crowbar, icon("crowbar", sapphire));
}

// ---- The level's own props

// A clump of vine leaves, and a few ripe bunches hanging under it, for the rows seen from afar.
Picture vineClump(double width, unsigned seed) {
    Picture clump;
    for (int leaf = 0; leaf < 3; ++leaf) {
        const double x = width * (leaf - 1) / 3.0 + std::fmod(seed * 7.3 + leaf * 3.1, 6.0);
        const double y = -std::fmod(seed * 3.7 + leaf * 5.9, 8.0);
        clump.icon("vine-leaf", around({x, y}, width * 0.5), leaf % 2 ? vineLeaf : vineLeaf.darker(0.15));
    }
    for (int bunch = 0; bunch < 2; ++bunch) {
        const double x = width * (bunch ? 0.22 : -0.18);
        clump.fill(polygon({{x - width * 0.1, width * 0.12}, {x + width * 0.1, width * 0.12}, {x, width * 0.38}}),
                   grape.base);
    }
    return clump;
}

// A row of vines on its posts and wire, running across the hill at this depth.
Picture vineRow(double from, double to, double y, double scale, unsigned seed) {
    Picture row;
    const double step = 46 * scale;
    row.stroke(line({from, y - 30 * scale}, {to, y - 30 * scale}), iron.base.faded(0.5), 1.2);
    for (double x = from; x <= to; x += step) {
        row.plate({x - 2.5 * scale, y - 44 * scale, 5 * scale, 44 * scale}, oak.darker(0.2), 0, 1);
        row.add(vineClump(40 * scale, seed + static_cast<unsigned>(x)), {x + step / 2, y - 34 * scale});
    }
    return row;
}

// Rows of vines drawn as stripes along a hill seen from afar.
Picture rowsOn(const Path& hill, const Rect& area, double apart, Color row) {
    Picture stripes;
    for (double y = area.y + apart; y < area.y + area.h; y += apart)
        stripes.stroke(line({area.x, y + 14}, {area.x + area.w, y - 14}), row, apart * 0.35);
    return Picture().within(hill, stripes);
}

// The valley in the late sun: a hazy ridge, a hill of rows crowned with cypresses, and the near slope whose vines
// climb behind the press house.
Picture hillside() {
    Picture hills;
    hills.fill(box({0, 0, 718, 330}), downwards({0, 0, 718, 330}, lateSun.faded(0.75), lateSun.faded(0.45)));
    hills.glow(around({495, 90}, 600, 340), lateSun.faded(0.4));
    const Path ridge = svg("M0 262C120 226 220 250 330 232C450 214 560 246 718 226V330H0Z");
    hills.fill(ridge, downwards({0, 214, 718, 116}, rgb(0xB79C86), rgb(0x8E8A70)));
    const Path middle = svg("M0 300C90 270 190 262 300 284C400 300 430 270 520 262C600 256 660 268 718 276V330H0Z");
    hills.fill(middle, downwards({0, 256, 718, 74}, rgb(0x9C9A4E), rgb(0x747A3A)));
    hills.add(rowsOn(middle, {0, 256, 718, 74}, 9, rgb(0x4E5E2A).faded(0.3)));
    for (const double x : {210.0, 238.0, 470.0, 500.0, 530.0}) {
        const double foot = x < 300 ? 270 : 266;
        hills.fill(ellipse({x - 8, foot - 62, 16, 66}), rgb(0x34402A));
    }
    const Path slope = svg("M300 330C420 300 520 214 718 190V340H300Z");
    hills.fill(slope, downwards({300, 190, 418, 150}, rgb(0xA89A48), rgb(0x707034)));
    const double rows[][3] = {{520, 238, 0.35}, {450, 270, 0.45}, {390, 300, 0.55}, {330, 326, 0.65}};
    unsigned seed = 1;
    for (const auto& row : rows) hills.add(vineRow(row[0], 718, row[1], row[2], seed++));
    return hills;
}

// Nets and thorns: what keeps a bunch from a bare hand, and the chalk outline of the tool that gets past them.
// A bramble cane arching from one point over another to a third, and a point along it.
struct Cane {
    Point from, bend, to;

    Path path() const {
        const auto at = [](Point point) { return std::to_string(point.x) + " " + std::to_string(point.y); };
        return svg("M" + at(from) + "Q" + at(bend) + " " + at(to));
    }
    Point along(double t) const {
        const double u = 1 - t;
        return {u * u * from.x + 2 * u * t * bend.x + t * t * to.x, u * u * from.y + 2 * u * t * bend.y + t * t * to.y};
    }
};

Picture bramblesOver(const Picture& tool) {
    const Material bark = painted(0x6A2E2A);
    Picture thorns;
    for (int stem = 0; stem < 6; ++stem) {
        const double x = -120 + stem * 48;
        const Cane cane{{x, 60}, {x + 40, stem % 2 ? -100.0 : -80.0}, {x + 90, 50}};
        thorns.stroke(cane.path(), bark.dark, 9).stroke(cane.path(), bark.base, 5);
        for (double t = 0.15; t < 0.9; t += 0.14) {
            const Point at = cane.along(t);
            thorns.fill(polygon({{at.x - 4, at.y - 2}, {at.x + 4, at.y - 2}, {at.x, at.y - 13}}), bark.dark);
        }
    }
    return thorns.add(hollowFor(tool), {0, 0}, 0.9);
}

Picture birdNetOver(const Picture& tool) {
    Picture net;
    const Rect bag = around({0, 30}, 150, 190);
    net.fill(ellipse(bag), grape.base.faded(0.55));
    for (double x = bag.x; x <= bag.x + bag.w; x += 18)
        net.stroke(line({x, bag.y}, {x + 40, bag.y + bag.h}), paper.base, 1.4);
    for (double x = bag.x + 40; x >= bag.x - 40; x -= 18)
        net.stroke(line({x + 40, bag.y}, {x, bag.y + bag.h}), paper.base, 1.4);
    Picture clipped;
    clipped.within(ellipse(bag), net);
    clipped.stroke(ellipse(bag), paper.dark, 2);
    clipped.stroke(svg("M-20-66Q0-80 20-66M0-72V-112"), rgb(0xD8CFA8), 4);
    return clipped.add(hollowFor(tool), {120, -40}, 0.7);
}

// A vine trained on a trellis: a gnarled stock between two posts, its leaves along the wires. Its last bunch hangs in
// a bird net that is tied fast to the wire.
Prop tiedVine() {
    Picture body;
    body.contactShadow({0, 150}, 300);
    for (const double x : {-140.0, 140.0}) body.column(box({x - 8, -150, 16, 300}), oak.darker(0.2), 1.8);
    body.stroke(line({-150, -120}, {150, -120}), iron.dark, 2.5).stroke(line({-150, -60}, {150, -60}), iron.dark, 2.5);
    body.solid(svg("M-10 150C-14 80 4 40-6-10C-14-50-60-64-110-60L-110-50C-60-54-24-40-14 0C-4 40-26 90-24 150Z"),
               walnut.darker(0.1), 2);
    body.solid(svg("M-8 0C10-40 60-58 110-60V-50C60-48 18-30 0 10Z"), walnut.darker(0.1), 2);
    for (int leaf = 0; leaf < 8; ++leaf) {
        const double x = -130 + leaf * 37;
        body.icon("vine-leaf", around({x, leaf % 2 ? -130.0 : -76.0}, 62),
                  leaf % 3 ? vineLeaf : vineLeaf.lighter(0.15));
    }
    return {.body = body, .face = around({0, 30}, 240, 200), .faceOnLeaf = false, .cavity = around({0, 40}, 160, 150)};
}

// The pickers' bin: a red wooden tub on two wheels, with a lid that lifts on its hinges. What it holds lies at its
// brim, above the dials on its front.
Prop pickersBin() {
    Picture body;
    body.contactShadow({0, 150}, 320);
    body.solid(polygon({{-150, -70}, {150, -70}, {130, 110}, {-130, 110}}), binRed, 2.5);
    for (const double y : {-30.0, 10.0, 50.0, 90.0}) body.stroke(line({-146, y}, {146, y}), binRed.dark.faded(0.4), 2);
    body.plate({-150, -78, 300, 14}, binRed.darker(0.2), 3, 2);
    for (const double x : {-100.0, 100.0}) {
        body.ball({x, 118}, 32, rubber, 2).ball({x, 118}, 12, steel, 1.5);
    }
    const Picture lid =
        Picture().plate({-156, -100, 312, 24}, binRed.darker(0.1), 4, 2).plate({-30, -110, 60, 12}, oak, 4, 1.5);
    // Lifted, the lid stands on the bin's back rim and shows its underside, braced by two battens.
    Picture underside = Picture().plate({-156, -78, 312, 24}, binRed.darker(0.45), 4, 2);
    for (const double x : {-96.0, 96.0}) underside.fill(box({x - 9, -76, 18, 20}), binRed.darker(0.3).base);
    return {.body = body,
            .leaves = {lifting(lid, underside, 76)},
            .face = around({0, 44}, 240, 116),
            .faceOnLeaf = false,
            .cavity = around({0, -46}, 200, 44)};
}

// A bramble hedge at the end of the rows, thick and thorny, with a bunch fallen deep inside it.
Prop brambleHedge() {
    Picture body;
    body.contactShadow({0, 140}, 340);
    body.add(bush(vineLeaf.darker(0.35), 320, paper.light), {0, 140});
    body.fill(ellipse(around({0, 50}, 170, 110)), rgb(0x1B1A10).faded(0.2));
    return {.body = body, .face = around({0, 30}, 260, 170), .faceOnLeaf = false, .cavity = around({0, 60}, 130, 90)};
}

// The wine press: a basket of oak staves on a stone bed with a spout, an iron screw through a beam on two posts, and
// the boss at the screw's head for a crank.
Prop winePress() {
    Picture body;
    body.contactShadow({0, 170}, 340);
    body.plate({-170, 100, 340, 40}, stone, 8, 2.2).plate({-160, 140, 320, 24}, stone.darker(0.15), 4, 2);
    body.solid(svg("M150 112H196L204 132H150Z"), stone.darker(0.1), 2);
    for (const double x : {-150.0, 150.0}) body.column(box({x - 12, -190, 24, 290}), oak.darker(0.25), 2);
    body.plate({-170, -200, 340, 34}, oak.darker(0.2), 4, 2.2);
    body.column(box({-9, -168, 18, 88}), iron, 1.8);
    for (double y = -162; y < -84; y += 12) body.stroke(line({-9, y}, {9, y + 7}), iron.dark, 1.6);
    body.plate({-30, -228, 60, 30}, iron, 6, 2).ball({0, -212}, 10, steel, 1.5);
    const Rect basket{-120, -80, 240, 180};
    body.fill(box(basket), columnLit(oak, basket));
    for (double x = basket.x + 20; x < basket.x + basket.w; x += 20)
        body.stroke(line({x, basket.y}, {x, basket.y + basket.h}), ink.faded(0.45), 2.5);
    for (const double y : {-62.0, 80.0}) body.plate({-126, y, 252, 14}, iron, 3, 1.6);
    body.plate({-112, -96, 224, 20}, oak.lighter(0.1), 4, 1.8);
    // Pressed: the must stands dark between the staves, and the spout runs into the bottle standing under it.
    Picture pressed;
    pressed.fill(box({-118, -48, 236, 128}), wine.darker(0.35).base.faded(0.92));
    for (double x = basket.x + 20; x < basket.x + basket.w; x += 20)
        pressed.stroke(line({x, -48}, {x, 80}), ink.faded(0.45), 2.5);
    Scatter skins(6);
    for (int skin = 0; skin < 14; ++skin)
        pressed.ball({skins.between(-104, 104), skins.between(-36, 70)}, skins.between(4, 7), grape, 1);
    pressed.solid(svg("M196 130Q203 138 202 150H208Q209 138 204 130Z"), wine, 1.2);
    return {.body = body,
            .contents = pressed,
            .face = around({0, 10}, 230, 150),
            .faceOnLeaf = false,
            .cavity = around({206, 186}, 48, 74)};
}

// A cork in a bottle's neck seen end on: standing out, it shows its side and casts a shadow; home, it is flush.
Picture corkFace(bool home) {
    Picture face;
    face.solid(regularPolygon({}, 46, 6, 30), oak.darker(0.35), 2.5);
    face.fill(circle({}, 32), ink.faded(0.15)).ball({}, 28, bottleGlass, 2);
    if (home) {
        face.ball({}, 17, cork, 1.5).stroke(circle({}, 10), cork.dark.faded(0.5), 1.5);
    } else {
        face.fill(circle({8, 10}, 22), ink.faded(0.6));
        face.solid(svg("M-17 0L-27-16A17 17 0 0 1 7-16L17 0A17 17 0 0 1-17 0Z"), cork.darker(0.15), 1.5);
        face.ball({-10, -16}, 17, cork.lighter(0.2), 1.5);
    }
    return face.hitArea(circle({}, 46));
}

// Bottles of 46 drawn at 0.85 stand side by side in the rack's cells at this distance.
constexpr double corksApart = 70;

Point corkPlace(int index, double apart) {
    if (index == 1) return {};
    return polar(apart, 60.0 * (index - 2));
}

// The rack of seven bottles, and the card that shows every cork home.
Fitting corkRack(Picture motif) {
    return [motif = std::move(motif)](Mount& mount) {
        const Point middle = mount.area.centre();
        const double k = std::min(mount.area.w, mount.area.h) / 290;
        mount.clip
            .put(Picture()
                     .solid(regularPolygon(middle, 150 * k, 6, 30), oak, 2.5)
                     .fill(regularPolygon(middle, 134 * k, 6, 30), ebony.base))
            .untouchable();
        Picture goal;
        for (int index = 1; index <= CorkRules::corks; ++index) {
            ClipArt driving(5);
            driving.playsOnce().put(corkFace(true)).at(posed({}, 1.1)).move(1, 5, posed({}, 1), Ease::QuadOut);
            ClipArt face(2);
            face.put(corkFace(false)).on(1);
            face.put(driving).on(2);
            mount.clip.put(face, CorkRules::name(index)).at(middle + corkPlace(index, corksApart * k), k * 0.85);
            goal.add(corkFace(true), corkPlace(index, corksApart), 0.85);
        }
        mount.clip.put(motifBadge(motif)).at(mount.area.at(0, 0) + Point{20, 20}, 0.4).untouchable();
        mount.goal = goal;
        mount.hint = goal;
    };
}

// An open vat of oak staves, brimming with crushed grapes.
Picture vat(double width) {
    const double height = width * 0.7;
    Picture tub;
    tub.contactShadow({0, 0}, width * 1.05);
    const Rect side{-width / 2, -height, width, height};
    tub.fill(box(side, 6), columnLit(oak.darker(0.1), side));
    for (double x = side.x + 16; x < side.x + side.w; x += 16)
        tub.stroke(line({x, -height}, {x, 0}), ink.faded(0.5), 2);
    for (const double y : {-height * 0.8, -height * 0.25}) tub.plate({-width / 2 - 3, y, width + 6, 9}, iron, 2, 1.4);
    tub.fill(ellipse(around({0, -height}, width, width * 0.18)), grape.dark);
    for (int berry = 0; berry < 9; ++berry)
        tub.ball({-width * 0.4 + berry * width * 0.1, -height - std::fmod(berry * 5.0, 7)}, width * 0.04, grape, 0.8);
    return tub.stroke(box(side, 6), ink, 2);
}

// A picker's basket heaped with bunches.
Picture grapeBasket() {
    Picture basket;
    basket.contactShadow({0, 0}, 90);
    for (int berry = 0; berry < 12; ++berry)
        basket.ball({-30.0 + (berry % 6) * 12, -50.0 - (berry / 6) * 9 + (berry % 2) * 3}, 7, grape, 0.8);
    basket.icon("vine-leaf", around({26, -62}, 26), vineLeaf);
    basket.solid(polygon({{-42, -50}, {42, -50}, {32, 0}, {-32, 0}}), pine, 2);
    for (const double y : {-38.0, -24.0, -11.0}) basket.stroke(line({-40, y}, {40, y}), pine.dark.faded(0.5), 1.6);
    return basket;
}

// The niche in the cellar wall: a holder for a candle, and a plate that cannot be read until the candle burns.
Prop niche() {
    Picture body;
    body.plate({-150, -150, 300, 300}, fieldstone, 12, 2).recess({-120, -130, 240, 250}, ebony, 60);
    body.plate({-100, 96, 200, 16}, stone, 3, 1.5);
    // The dark leaves the flame's own shape bare, and the body darkens it as deeply beneath, so that the flame burns
    // in its full colour from the first moment while the light spreads through the niche.
    const Color gloom = rgb(0x0B0908).faded(0.94);
    body.fill(svg("M-70 30Q-82 16-70 0Q-58 16-70 30Z"), gloom);
    const Picture dark = Picture().fill(svg("M-60-128H60A58 58 0 0 1 118-70V60A58 58 0 0 1 60 118H-60A58 58 0 0 1 "
                                            "-118 60V-70A58 58 0 0 1-60-128ZM-70 30Q-58 16-70 0Q-82 16-70 30Z"),
                                        gloom);
    const Picture flame = Picture()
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
        .icon("vine-leaf", around({}, 36), ruby.darker(0.35));
}

// The tasting table: a cloth, glasses and an opened bottle.
Picture tastingTable() {
    Picture top;
    top.add(table(walnut, 190).picture, {0, 0});
    top.solid(polygon({{-92, -100}, {92, -100}, {98, -70}, {-98, -70}}), paper.lighter(0.2), 1.5);
    for (const double x : {-60.0, -20.0, 50.0}) {
        top.fill(svg("M-9-130H9Q10-112 0-108Q-10-112-9-130Z").transformed(posed({x, 0}).matrix()),
                 glass.base.faded(0.4))
            .fill(svg("M-7-120H7Q6-111 0-110Q-6-111-7-120Z").transformed(posed({x, 0}).matrix()), wine.base)
            .stroke(svg("M0-108V-100M-8-100H8").transformed(posed({x, 0}).matrix()), glass.dark, 1.6);
    }
    top.roller(box({10, -150, 22, 50}, 6), bottleGlass, 1.5).roller(box({16, -170, 10, 22}, 3), bottleGlass, 1.2);
    return top;
}

// Casks lying two high on their racks along a wall.
Picture caskRows(int columns, double scale) {
    Picture rows;
    for (int tier = 0; tier < 2; ++tier)
        for (int column = 0; column < columns; ++column)
            rows.add(cask(tier ? oak.darker(0.15) : oak).picture, {column * 80.0 * scale, -tier * 88.0 * scale}, scale);
    return rows;
}

// The merchant's deed of sale for her hillside: a drawn plan of the rows, a seal, and an empty line for her name.
Picture deedOfSale() {
    Picture deed;
    deed.plate({-60, -76, 120, 152}, paper, 3, 1.8).plate({-46, -60, 92, 60}, vineLeaf.lighter(0.3), 2, 1.2);
    for (int row = 0; row < 5; ++row)
        deed.stroke(line({-40, -52.0 + row * 11}, {40, -56.0 + row * 11}), vineLeaf.dark, 2);
    for (int line_ = 0; line_ < 3; ++line_)
        deed.stroke(line({-44, 12.0 + line_ * 10}, {44, 12.0 + line_ * 10}), ink.faded(0.6), 1.5);
    deed.stroke(line({-44, 62}, {10, 62}), ink, 2).ball({34, 56}, 12, ruby, 1.2);
    return deed.add(icon("quill-ink", ink.faded(0.1)), {80, 40}, 0.5);
}

// ---- The ending

Subject freeingTheVintner() {
    using enum people::Stance;
    return Subject(
        wholeCloseUp(),
        closingScene(
            {{.look = Picture().add(deedOfSale(), {0, 0}, 0.8), .at = {330, 360}},
             {.look = people::figure(merchant,
                                     {.stance = HandsUp, .mood = people::Mood::Angry, .facing = people::Facing::Left}),
              .at = {640, 440},
              .size = 0.8},
             freedFromChair(vintner, {470, 440}, 41, 0.9, -80),
             {.look = people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}),
              .at = {200, 440},
              .enters = posed({40, 440}, 0.9)}},
            {{"rescued", {420, 40, 260, 90}, {440, 170}, 17}, {"mystery_solved", {60, 40, 240, 70}, {200, 160}, 48}}));
}

// ---- Scenes

void drawVineRows(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(vineRow(300, 718, 392, 0.9, 11)).add(picketFence(200), {120, 345}, 0.7);
    dressing.add(bush(vineLeaf.darker(0.1), 80), {330, 472});
    ScreenArt& scene = art.scene("main1", exterior({.sky = Sky::Day,
                                                    .distance = Distance::None,
                                                    .ground = {Pattern::Grass, painted(0x8A8A3A)},
                                                    .facades = {{.finish = {Pattern::RoughStone, sandstone},
                                                                 .right = 300,
                                                                 .top = 150,
                                                                 .roof = Roof::Tiled,
                                                                 .trim = clay}},
                                                    .light = lateSun,
                                                    .lamp = {600, 200},
                                                    .behind = hillside(),
                                                    .dressing = dressing,
                                                    .openGround = true,
                                                    .seed = 7}));
    scene.onFloor("zoom3", {165, 338}, 170, {door(oak, iron), keyhole()});
    scene.passage("main2", {165, 290}, Sign::Up, {115, 180, 100, 150});
    art.screen("zoom3").passage("main2", {359, 300}, Sign::Up, {290, 130, 138, 260});
    scene.onWall("zoom2", {262, 215}, 62, plaque(brass, oak).showing(clueRow(codes.mailbox)));
    scene.onFloor("zoom6", {640, 360}, 120,
                  {brambleHedge(), tool(Motion::Reach, bramblesOver(icon("gloves", gloveHide)))});
    scene.onFloor("zoom4", {395, 420}, 112,
                  {tiedVine(), tool(Motion::Cut, birdNetOver(icon("gardening-shears", steel)))});
    scene.onFloor("zoom5", {530, 425}, 104, {pickersBin(), dials(codes.bin)});
    scene.onFloor("zoom1", {75, 440}, 84, {mailbox(painted(0x5A2C3A), brass), dials(codes.mailbox)});
    scene.onFloor("zoom7", {245, 465}, 84, crate(pine));
    scene.onFloor("zoom8", {665, 470}, 66, flowerPot(clay, rose));
}

Picture pressHouseDressing() {
    return Picture()
        .add(window({.width = 90, .height = 100, .sky = Sky::Dusk, .distance = Distance::Forest}), {640, 150})
        .add(vat(150), {640, 380})
        .add(vat(110), {80, 360})
        .add(grapeBasket(), {250, 392})
        .add(grapeBasket(), {540, 400}, 0.9)
        .add(grapeBasket(), {585, 404}, 0.8);
}

void drawPressHouse(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", interior({.wall = {Pattern::Limewash, paper.darker(0.15)},
                                                    .floor = {Pattern::Flagstones, sandstone.darker(0.2)},
                                                    .ceiling = Ceiling::Beams,
                                                    .dado = Finish{Pattern::RoughStone, sandstone},
                                                    .trim = oak.darker(0.3),
                                                    .light = lateSun,
                                                    .lamp = {600, 160},
                                                    .gloom = 0.5,
                                                    .dressing = pressHouseDressing(),
                                                    .seed = 6}));
    const auto bench = scene.add(workbench(oak.darker(0.3), 160), {470, 352});
    scene.onWall("zoom11", {115, 150}, 72, {wallCabinet(oak, iron), dials(codes.cupboard)});
    scene.onWall("zoom12", {205, 150}, 58, poster(painted(0xB08A3A)).showing(clueRow(codes.cupboard)));
    scene.onWall("zoom14", {359, 135}, 92, {puzzlePanel(oak, brass), corkRack(icon("champagne-cork", cork))});
    scene.onWall("zoom13", {520, 150}, 62, poster(painted(0x7A4A5E)).showing(cluePart(codes.bin, {2, 3})));
    scene.onFloor("zoom15", {330, 420}, 140,
                  {winePress(), inlay(0, 100).in(around({0, -236}, 120, 80)).kept(),
                   hollows({{0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}}, 0, 80).in(around({0, 10}, 230, 150))});
    scene.on("zoom16", bench[0], 0.5, 70, {strongbox(iron, brass), dials(codes.cashBox)});
    scene.flat("zoom17", {160, 440}, 120, {trapdoor(oak, iron), keyhole()});
    scene.passage("main3", {160, 430}, Sign::Down, {110, 395, 100, 80});
    art.screen("zoom17").passage("main3", {359, 300}, Sign::Down, {260, 200, 200, 160});
    scene.passage("main1", {620, 455}, Sign::Down);
}

void drawBarrelCellar(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(caskRows(3, 0.8), {90, 360}).add(caskRows(3, 0.8), {500, 360});
    ScreenArt& scene = art.scene("main3", interior({.wall = {Pattern::Brick, clay.darker(0.25)},
                                                    .floor = {Pattern::Flagstones, stone.darker(0.3)},
                                                    .ceiling = Ceiling::Vault,
                                                    .trim = oak.darker(0.3),
                                                    .light = firelight,
                                                    .gloom = 0.75,
                                                    .dressing = dressing,
                                                    .seed = 6}));
    scene.add(candles(), {300, 240}).add(candles(), {560, 230}, 0.8);
    scene.add(tastingTable(), {420, 400}, 0.8);
    Symbols ends = squareTiles(numbers(8), oak.lighter(0.1));
    ends.push_back(Picture());
    scene.onWall("zoom21", {125, 150}, 80,
                 {puzzlePanel(oak, brass), keyBoard(codes.candles, {.form = KeyBoard::Form::Round})});
    scene.onWall("zoom22", {215, 160}, 56, blackboard().showing(clueRow(codes.candles)));
    scene.onWall("zoom23", {355, 135}, 88, {puzzlePanel(walnut, brass), tileBoard({.faces = ends, .columns = 3})});
    // The niche is as large as the wall between its neighbours lets it be, so that the candle's place in it reads as
    // a candle's from the room.
    scene.onWall("zoom25", {495, 160}, 84,
                 {niche().showing(cluePart(codes.chest, {0, 1})), inlay(0, 86).in(around({-70, 64}, 100, 100)).kept(),
                  inlay(0, 60).in(around({50, 75}, 80, 70))});
    scene.onWall("zoom27", {580, 150}, 52, note(paper).showing(cluePart(codes.chest, {2, 3})));
    scene.onFloor(
        "zoom24", {250, 455}, 104,
        {chest(oak, iron), tool(Motion::Cut, waxSeal(), Pose{.y = -20, .rotation = -45}), dials(codes.chest)});
    scene.onFloor("zoom28", {100, 460}, 70, basket());
    scene.onFloor("zoom26", {650, 345}, 160, {door(driftwood, iron), tool(Motion::Pry, planks())});
    scene.passage("main2", {560, 455}, Sign::Up);
}

void drawCaskStore(LevelArt& art) {
    Picture dressing;
    dressing.add(caskRows(2, 0.9), {70, 350}).add(caskRows(1, 0.9), {600, 350});
    ScreenArt& scene = art.scene("main4", interior({.wall = {Pattern::RoughStone, stone.darker(0.2)},
                                                    .floor = {Pattern::Earth, soil},
                                                    .ceiling = Ceiling::Vault,
                                                    .trim = oak.darker(0.4),
                                                    .light = firelight,
                                                    .gloom = 0.7,
                                                    .dressing = dressing,
                                                    .seed = 3}));
    scene.add(candles(), {330, 250});
    scene.onFloor("rescue", {359, 460}, 598, freeingTheVintner());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    Picture label;
    label.add(bottleOfWine(), {-205, 20}, 2.4).plate({-100, -120, 240, 220}, paper, 8, 2);
    label.icon("grapes", around({20, -96}, 40), grape).stroke(svg("M-60 80H100"), ink.faded(0.4), 2);
    art.view("iner1", Prop{.body = label, .cavity = around({20, -10}, 210, 120)}.showing(clueRow(codes.cashBox)));
    Picture packet;
    packet.plate({-150, -170, 300, 340}, paper, 10, 2.5).plate({-150, -170, 300, 50}, vineLeaf, 6, 2);
    packet.icon("rose", around({0, -80}, 110), rose);
    art.view("iner2", Prop{.body = packet, .cavity = around({0, 70}, 260, 130)}.showing(cluePart(codes.bin, {0, 1})));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.mailbox = art.code("zoom1", numbers(9), icon("grapes", grape)),
                      .bin = art.code("zoom5", flowers(6), icon("rose", rose)),
                      .cupboard = art.code("zoom11", clockHands(12), icon("stopwatch", steel)),
                      .cashBox = art.code("zoom16", dicePips(6), icon("wine-bottle", bottleGlass)),
                      .chest = art.code("zoom24", moonPhases(8), icon("candle-light", paper)),
                      .candles = sequenceOf(art, "zoom21", shapes(5), icon("candles", paper))};
    drawVineRows(art, codes);
    drawPressHouse(art, codes);
    drawBarrelCellar(art, codes);
    drawCaskStore(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level06

#include "art/props/parts.h"
#include "levels/qo/level04/art.h"
#include "levels/qo/level04/room.h"

namespace vantorels::levels::qo::level04 {

using namespace art;

namespace {

// The perfumer's book of formulas: rose-red cloth with a gold bottle on its cover.
Picture formulaBookPicture() {
    return Picture()
        .plate(around({4, 4}, 72, 92), paper.darker(0.1), 4, 1.5)
        .plate(around({}, 72, 92), roseMadder, 4, 1.5)
        .stroke(box(around({}, 60, 80), 2), gold.base, 1.5)
        .icon("perfume-bottle", around({0, -6}, 44), gold);
}

Picture pestlePicture() {
    return Picture().add(
        Picture().column(box(around({0, -8}, 16, 70), 8), marble, 1.5).ball({0, 30}, 14, marble.darker(0.1), 1.5),
        Pose{.rotation = 35});
}

Picture secateursPicture() {
    return Picture().add(icon("gardening-shears", steel), {}, 0.9, -20);
}

Picture spannerPicture() {
    return Picture().add(icon("spanner", steel.lighter(0.1)), {}, 0.95, 30);
}

// A cut-crystal stopper, a faceted knob over its ground-glass stem.
Picture stopperPicture() {
    return Picture()
        .column(box(around({0, 26}, 18, 30), 4), glass.darker(0.1), 1.5)
        .solid(svg("M-30-10L-18-40H18L30-10L0 14z"), glass.lighter(0.1), 2)
        .stroke(svg("M-18-40L-8-10L0-40L8-10L18-40M-30-10H30"), rgb(0xFFFFFF, 0.8), 1.5)
        .solid(circle({0, -26}, 6), blush, 1);
}

Picture atomiserPicture() {
    return Picture()
        .solid(svg("M-26 40Q-34 0-18-16H18Q34 0 26 40z"), blush.darker(0.1), 2)
        .plate(around({0, -24}, 18, 14), gold, 2, 1)
        .stroke(svg("M9-24H30Q44-24 44-8"), ink, 4)
        .ball({44, 2}, 12, roseMadder, 1.5)
        .add(sheen(svg("M-26 40Q-34 0-18-16H18Q34 0 26 40z")));
}

// The grower's notebook: green oilcloth with a rose stencilled on it.
Picture notebookPicture() {
    return Picture()
        .plate(around({}, 84, 64), leafGreen, 5, 1.5)
        .plate(around({-40, 0}, 10, 64), leather, 3, 1.2)
        .icon("rose", around({6, 0}, 40), blush);
}

Picture crankPicture() {
    return items::crank(ironwork.lighter(0.3), roseMadder);
}

}  // namespace

Picture emeraldPicture() {
    return Picture()
        .glow(around({}, 110), rgb(0x9CF2B8, 0.5))
        .solid(svg("M-26-40H26L40-20V20L26 40H-26L-40 20V-20z"), art::emerald, 2)
        .fill(svg("M-16-24H16L24-12V12L16 24H-16L-24 12V-12z"), rgb(0x7CE0A0, 0.6))
        .stroke(svg("M-26-40L-16-24M26-40L16-24M26 40L16 24M-26 40L-16 24"), rgb(0xFFFFFF, 0.7), 1.5)
        .stroke(svg("M-26-40H26L40-20V20L26 40H-26L-40 20V-20z"), ink, 2);
}

// A cake of yellow beeswax stamped with a rose; broken, it shows the hollow in which the key lay.
Picture waxCakePicture(bool broken) {
    Picture cake;
    cake.column(box(around({0, 4}, 96, 56), 22), beeswax, 2).icon("rose", around({0, 0}, 34), beeswax.darker(0.3));
    if (!broken) return cake;
    return cake.add(crack({-30, -26}, {10, 30}, 2))
        .add(crack({30, -24}, {-4, 26}, 5))
        .recess(around({0, 4}, 44, 20), ebony, 6);
}

Picture necklacePicture(Heart heart) {
    Picture necklace;
    necklace.add(tube(arc({0, -40}, 70, 30, 330), 6, gold));
    for (const double angle : {120.0, 150.0, 210.0, 240.0})
        necklace.solid(circle(Point{0, -40} + polar(78, angle), 11), sapphire, 1.5)
            .solid(circle(Point{0, -40} + polar(78, angle), 5), jade, 1);
    necklace.solid(svg("M-44 30Q0 4 44 30L0 92z"), gold, 2)
        .solid(svg("M-32 34Q0 16 32 34L0 80z"), sapphire.darker(0.2), 1.5);
    switch (heart) {
        case Heart::Empty: return necklace.add(hollowFor(emeraldPicture()), {0, 46}, 0.42);
        case Heart::Glass:
            return necklace.solid(svg("M-11 29H11L17 38V54L11 63H-11L-17 54V38z"), glass.lighter(0.3), 1.5)
                .add(sheen(svg("M-11 29H11L17 38V54L11 63H-11L-17 54V38z")));
        case Heart::Emerald: return necklace.add(emeraldPicture(), {0, 46}, 0.42);
    }
    return necklace;
}

void drawItems(LevelArt& art) {
    art.item(distilleryKey, key(brass, Bow::Trefoil));
    art.item(formulaBook, formulaBookPicture());
    art.item(pestle, pestlePicture());
    art.item(secateurs, secateursPicture());
    art.item(spanner, spannerPicture());
    art.item(stopper, stopperPicture());
    art.item(waxCake, waxCakePicture(false));
    art.item(glasshouseKey, uprightKey(ironwork.lighter(0.4), Bow::Heart));
    art.item(atomiser, atomiserPicture());
    art.item(notebook, notebookPicture());
    art.item(crank, crankPicture());
    art.item(jewelBox, smallBox(leafGreen, gold));
    art.item(emerald, emeraldPicture());
}

}  // namespace vantorels::levels::qo::level04

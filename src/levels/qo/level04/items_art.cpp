#include <array>

#include "art/props/parts.h"
#include "art/props/props.h"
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

// Pruning secateurs, open: two long red-gripped handles crossing at the bolt into a short hooked blade each, so that
// even as a bare outline they read as shears and not as a bird.
Picture secateursPicture() {
    const Path blade = svg("M-9 6Q-8-30 16-50Q24-22 9 6z");
    const Path handle = svg("M-7 0Q-18 44-12 88Q-2 94 4 86Q0 44 8 2z");
    const Path grip = svg("M-16 44Q-17 66-12 88Q-2 94 4 86Q1 64 2 44z");
    Picture shears;
    Picture arm;
    arm.solid(handle, steel, 1.5).solid(grip, ruby, 1.5).solid(blade, steel.lighter(0.2), 1.5);
    for (const double side : {1.0, -1.0}) shears.add(arm, Pose{.scaleX = side, .rotation = side * 26});
    return shears.stroke(svg("M-16 34Q-8 24 0 34Q8 44 16 34"), steel.base, 3.5).ball({}, 7, brass, 1.2);
}

// A bunch of red roses, fresh cut: long stems fanned out from where raffia ties them, a leaf on each side, and each
// scalloped head apart from the others at the end of its stem, so that even the bunch's outline reads as roses.
Picture rosesPicture() {
    constexpr std::array<Point, 3> heads{{{-38, -30}, {0, -46}, {38, -30}}};
    const Path leaf = svg("M0 0Q10-20 34-16Q22 6 0 0z");
    const Picture bloom =
        Picture()
            .solid(svg("M-10 4L0 20L10 4z"), leafGreen, 1)
            .solid(svg("M-16 2Q-18-12-9-16Q-4-20 0-15Q4-20 9-16Q18-12 16 2Q12 15 0 15Q-12 15-16 2z"), roseMadder, 1.5)
            .icon("rose", around({0, -1}, 24), blush);
    Picture bunch;
    for (const Point& head : heads) bunch.stroke(line({0, 56}, head), leafGreen.base, 5);
    bunch.add(Picture().solid(leaf, leafGreen, 1), {-2, 16}, 1, 180)
        .add(Picture().solid(leaf, leafGreen, 1), {2, 4}, 1, -20);
    for (const Point& head : heads) bunch.add(bloom, head);
    return bunch.plate(around({0, 36}, 22, 10), painted(0xD8C088), 3, 1);
}

// A box of long matches, open, a red head showing.
Picture matchesPicture() {
    return Picture()
        .plate(around({0, 8}, 84, 44), painted(0x2F5A8A), 4, 2)
        .plate(around({0, 8}, 74, 16), painted(0x6A4A2E), 2, 1)
        .icon("flame", around({-20, 8}, 26), amber)
        .column(box({-6, -40, 60, 8}, 3), painted(0xE8D2A0), 1.2)
        .ball({56, -36}, 8, ruby, 1.2);
}

// The tester atomiser once the still has filled it: deep rose essence up to a rippled line below its shoulder, with
// bubbles rising in it, and a rose on its side. The empty one is clear glass, so that the two differ in outline
// too: a place for the filled one shows where it is filled to, and its bubbles.
Picture scentPicture() {
    const Path bottle = svg("M-26 40Q-34 0-18-16H18Q34 0 26 40z");
    const Path surface = svg("M-29 4Q-22 0-14 4T0 4T14 4T29 4");
    Picture scent;
    scent.solid(bottle, blush.darker(0.1), 2)
        .within(bottle, Picture()
                            .fill(svg("M-40 4Q-22 0-14 4T0 4T14 4T40 4V44H-40z"), roseMadder.base.faded(0.85))
                            .stroke(surface, roseMadder.dark, 2.4));
    for (const Point bubble : {Point{-16, 16}, Point{-12, 30}, Point{18, 20}})
        scent.outlined(circle(bubble, 4), blush.lighter(0.3).base, 1.6);
    return scent.icon("rose", around({2, 24}, 22), blush.lighter(0.2))
        .plate(around({0, -24}, 18, 14), gold, 2, 1)
        .stroke(svg("M9-24H30Q44-24 44-8"), ink, 4)
        .ball({44, 2}, 12, roseMadder, 1.5)
        .add(sheen(bottle));
}

// The perfumer's ledger: dark leather, a gold quill stamped on it.
Picture ledgerPicture() {
    return Picture()
        .plate(around({4, 4}, 80, 96), paper.darker(0.1), 4, 1.5)
        .plate(around({}, 80, 96), leather.darker(0.2), 4, 1.5)
        .plate(around({-34, 0}, 12, 96), ebony, 3, 1.2)
        .icon("quill-ink", around({6, 0}, 50), gold);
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

}  // namespace

// The emerald's casket, green enamel trimmed with gold: the same in the strip as when it is opened.
Prop jewelCasket() {
    return art::jewelBox(leafGreen.lighter(0.1), gold);
}

Picture crankPicture() {
    return items::crank(ironwork.lighter(0.3), roseMadder);
}

Picture emeraldPicture() {
    return Picture()
        .glow(around({}, 110), rgb(0x9CF2B8, 0.5))
        .solid(svg("M-26-40H26L40-20V20L26 40H-26L-40 20V-20z"), art::emerald, 2)
        .fill(svg("M-16-24H16L24-12V12L16 24H-16L-24 12V-12z"), rgb(0x7CE0A0, 0.6))
        .stroke(svg("M-26-40L-16-24M26-40L16-24M26 40L16 24M-26 40L-16 24"), rgb(0xFFFFFF, 0.7), 1.5)
        .stroke(svg("M-26-40H26L40-20V20L26 40H-26L-40 20V-20z"), ink, 2);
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
    art.item(atomiser, atomiserPicture());
    art.item(secateurs, secateursPicture());
    art.item(stopper, stopperPicture());
    art.item(glasshouseKey, uprightKey(ironwork.lighter(0.4), Bow::Heart));
    art.item(roses, rosesPicture());
    art.item(matches, matchesPicture());
    art.item(scent, scentPicture());
    art.item(notebook, notebookPicture());
    art.item(crank, crankPicture());
    art.item(ledger, ledgerPicture());
    art.item(jewelBox, Picture().fit(jewelCasket().closed(), around({}, 104)));
    art.item(emerald, emeraldPicture());
}

}  // namespace vantorels::levels::qo::level04

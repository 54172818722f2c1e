#include "art/props/parts.h"
#include "levels/qo/level08/art.h"
#include "levels/qo/level08/room.h"

namespace vantorels::levels::qo::level08 {

using namespace art;

namespace {

// The year's pattern book: a blue cloth cover with a coin stamped in gold.
Picture patternBookPicture() {
    return Picture()
        .plate(around({4, 4}, 72, 90), paper.darker(0.1), 4, 1.5)
        .plate(around({}, 72, 90), mintBlue, 4, 1.5)
        .stroke(box(around({}, 60, 78), 2), gold.base, 1.5)
        .ball({0, -6}, 20, gold, 1.5)
        .icon("eagle-emblem", around({0, -6}, 26), gold.darker(0.3))
        .plate(around({0, 28}, 44, 8), gold, 2, 1);
}

// A worker's brass check, hung on a board when he clocks in: a round tag with a hole and his number.
Picture checkPicture() {
    return Picture()
        .solid(circle({}, 34), brass, 2)
        .solid(circle({}, 27), brass.lighter(0.15), 1)
        .recess(around({0, -20}, 10, 10), ebony, 5)
        .text("17", {-24, -10, 48, 34}, {.size = 28, .color = ink});
}

Picture spannerPicture() {
    return Picture().add(Picture()
                             .column(box(around({0, 8}, 14, 70), 5), steel.lighter(0.1), 1.5)
                             .solid(svg("M-16-30A18 18 0 1 1 16-30L6-40V-24H-6V-40z"), steel, 1.5),
                         Pose{.rotation = 40});
}

// A mason's mallet: a round wooden head on a short handle.
Picture malletPicture() {
    return Picture().add(Picture()
                             .column(box(around({0, 18}, 10, 64), 4), oak.lighter(0.1), 1.5)
                             .roller(box(around({0, -24}, 70, 34), 14), pine.lighter(0.1), 1.5)
                             .stroke(line({-20, -40}, {-20, -8}), oak.darker(0.3).base, 2)
                             .stroke(line({20, -40}, {20, -8}), oak.darker(0.3).base, 2),
                         Pose{.rotation = -30});
}

// Long iron tongs with curved jaws.
Picture tongsPicture() {
    const Material metal = iron.lighter(0.25);
    return Picture()
        .stroke(svg("M-30 44L6-28Q10-40 2-46"), ink, 9)
        .stroke(svg("M-30 44L6-28Q10-40 2-46"), metal.base, 5)
        .stroke(svg("M-16 48L16-24Q24-34 18-44"), ink, 9)
        .stroke(svg("M-16 48L16-24Q24-34 18-44"), metal.base, 5)
        .ball({-2, 10}, 6, brass, 1.5);
}

// The master die: a short steel cylinder whose face is cut with a star.
Picture diePicture() {
    return Picture()
        .column(box(around({0, 14}, 44, 50), 6), steel, 1.5)
        .solid(ellipse(around({0, -12}, 44, 18)), steel.lighter(0.25), 1.5)
        .fill(star({0, -12}, 5, 12, 5), ink.faded(0.55));
}

Picture loupePicture() {
    return Picture()
        .column(box(around({0, 8}, 40, 34), 8), ebony.lighter(0.25), 1.5)
        .solid(ellipse(around({0, -14}, 44, 18)), brass, 1.5)
        .solid(ellipse(around({0, -14}, 32, 12)), glass, 1)
        .glow(around({-6, -16}, 16), rgb(0xFFFFFF, 0.6));
}

Picture ledgerPicture() {
    return Picture()
        .plate(around({}, 84, 64), assayGreen, 5, 1.5)
        .plate(around({-40, 0}, 10, 64), leather, 3, 1.2)
        .plate(around({6, 0}, 46, 20), paper, 2, 1)
        .icon("gold-bar", around({6, 0}, 18), gold);
}

}  // namespace

Picture barPicture(bool scratched) {
    Picture bar;
    bar.solid(svg("M-46 16L-34-16H34L46 16z"), gold, 2)
        .fill(svg("M-34-16H34L28 0H-28z"), gold.light.faded(0.3))
        .stroke(svg("M-30-8H30"), gold.dark.faded(0.4), 1.5);
    if (scratched)
        bar.solid(ragged(around({6, -2}, 46, 16), 3, 4u), lead, 1.2)
            .stroke(line({-12, -4}, {22, 0}), lead.dark.faded(0.7), 1.5);
    return bar;
}

// The sculptor's plaster model of a coin, a hand across, on its little stand; broken, it shows the hollow in which
// the key was hidden.
Picture modelPicture(bool broken) {
    Picture model;
    model.plate(around({0, 44}, 56, 12), plaster.darker(0.15), 3, 1.5)
        .solid(circle({0, -4}, 44), plaster, 2)
        .stroke(circle({0, -4}, 38), plaster.darker(0.2).base, 2)
        .icon("eagle-emblem", around({0, -4}, 52), plaster.darker(0.12));
    if (!broken) return model;
    return model.add(crack({-24, -40}, {10, 30}, 2))
        .add(crack({26, -30}, {-4, 20}, 5))
        .recess(around({0, 0}, 30, 22), ebony, 6);
}

void drawItems(LevelArt& art) {
    art.item(labKey, key(steel, Bow::Square));
    art.item(patternBook, patternBookPicture());
    art.item(token, checkPicture());
    art.item(spanner, spannerPicture());
    art.item(mallet, malletPicture());
    art.item(tongs, tongsPicture());
    art.item(die, diePicture());
    art.item(plasterModel, modelPicture(false));
    art.item(vaultKey, uprightKey(gold, Bow::Crown));
    art.item(loupe, loupePicture());
    art.item(ledger, ledgerPicture());
    art.item(cageKey, key(iron, Bow::Trefoil));
    art.item(barCase, smallBox(mintBlue, gold));
    art.item(goldBar, barPicture());
}

}  // namespace vantorels::levels::qo::level08

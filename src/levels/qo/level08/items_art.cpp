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

// The watchman's clock card: a buff card with a punched edge and a clock printed at its head.
Picture cardPicture() {
    return Picture()
        .plate(around({}, 60, 84), painted(0xEEDFB0), 3, 1.5)
        .fill(circle({0, -24}, 14), ink.faded(0.2))
        .icon("alarm-clock", around({0, -24}, 22), ink.faded(0.7))
        .stroke(line({-20, 6}, {20, 6}), ink.faded(0.4), 2)
        .stroke(line({-20, 18}, {20, 18}), ink.faded(0.4), 2)
        .stroke(line({-20, 30}, {12, 30}), ink.faded(0.4), 2);
}

// A hook ladder of iron rungs between two side rails, its hooks at the top.
Picture ladderPicture() {
    const Material metal = iron.lighter(0.25);
    Picture ladder;
    ladder.column(box(around({-16, 6}, 7, 86), 3), metal, 1.2).column(box(around({16, 6}, 7, 86), 3), metal, 1.2);
    for (int rung = 0; rung < 5; ++rung) ladder.plate(around({0, -26.0 + 17 * rung}, 34, 5), metal, 2, 1);
    return ladder.stroke(svg("M-16-38Q-16-50-6-48"), ink, 6)
        .stroke(svg("M-16-38Q-16-50-6-48"), metal.base, 3)
        .stroke(svg("M16-38Q16-50 26-48"), ink, 6)
        .stroke(svg("M16-38Q16-50 26-48"), metal.base, 3);
}

// The watchman's book of rounds: a black oilcloth cover, its pages edged red.
Picture roundsBookPicture() {
    return Picture()
        .plate(around({4, 4}, 70, 88), painted(0xB04030), 4, 1.5)
        .plate(around({}, 70, 88), ebony.lighter(0.2), 4, 1.5)
        .plate(around({0, -18}, 44, 22), paper, 2, 1)
        .icon("notebook", around({0, -18}, 18), ink.faded(0.7))
        .stroke(line({-28, 30}, {28, 30}), painted(0xB04030).base, 3);
}

// The mint's brass check weight: a knobbed cylinder with its mass struck on the side.
Picture weightPicture() {
    return Picture()
        .column(box(around({0, 12}, 56, 50), 6), brass, 1.5)
        .solid(ellipse(around({0, -13}, 56, 18)), brass.lighter(0.25), 1.5)
        .column(box(around({0, -24}, 18, 18), 4), brass, 1.2)
        .solid(ellipse(around({0, -33}, 18, 8)), brass.lighter(0.3), 1)
        .text("1kg", {-24, 2, 48, 24}, {.size = 18, .color = ink});
}

// The assayer's slip, torn from his pad.
Picture notePicture() {
    Picture slip = Picture().solid(svg("M-30-40H30V34L20 40L10 34L0 40L-10 34L-20 40L-30 34z"), paper, 1.5);
    for (int row = 0; row < 4; ++row)
        slip.stroke(line({-20, -24.0 + 14 * row}, {20, -24.0 + 14 * row}), assayGreen.base, 2);
    return slip;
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

void drawItems(LevelArt& art) {
    art.item(token, checkPicture());
    art.item(patternBook, patternBookPicture());
    art.item(loupe, loupePicture());
    art.item(clockCard, cardPicture());
    art.item(spanner, spannerPicture());
    art.item(ladder, ladderPicture());
    art.item(leadBar, barPicture(true));
    art.item(tongs, tongsPicture());
    art.item(die, diePicture());
    art.item(mallet, malletPicture());
    art.item(cageKey, key(iron, Bow::Trefoil));
    art.item(barCase, smallBox(mintBlue, gold));
    art.item(goldBar, barPicture());
    art.item(roundsBook, roundsBookPicture());
    art.item(checkWeight, weightPicture());
    art.item(assayNote, notePicture());
}

}  // namespace vantorels::levels::qo::level08

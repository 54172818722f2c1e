#include "art/props/parts.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/qo/level07/art.h"
#include "levels/qo/level07/room.h"

namespace vantorels::levels::qo::level07 {

using namespace art;

namespace {

// The dance card: a folded card of rose pink, a tasselled cord and a little mask in gold on its cover.
Picture danceCardPicture() {
    return Picture()
        .plate(around({4, 4}, 64, 88), paper.darker(0.1), 4, 1.5)
        .plate(around({}, 64, 88), ballroomRose, 4, 1.5)
        .stroke(box(around({}, 52, 76), 2), gold.base, 1.5)
        .icon("carnival-mask", around({0, -6}, 40), gold)
        .stroke(svg("M26-40Q40-30 34-6"), gold.base, 2.5)
        .ball({34, -2}, 5, gold);
}

// The buffet's cake knife: a broad silver blade on a mother-of-pearl handle.
Picture cakeKnifePicture() {
    return Picture().add(Picture()
                             .column(box(around({0, 28}, 16, 44), 6), papier, 1.5)
                             .plate(around({0, 4}, 22, 8), silver, 2, 1)
                             .solid(svg("M-10 0V-52Q-10-62 0-64Q12-60 12-40V0z"), silver.lighter(0.15), 1.5)
                             .add(sheen(svg("M-10 0V-52Q-10-62 0-64Q12-60 12-40V0z"))),
                         Pose{.rotation = -35});
}

Picture pliersPicture() {
    return Picture().add(Picture()
                             .stroke(svg("M-4 0Q-16 30-14 56"), ink, 12)
                             .stroke(svg("M4 0Q16 30 14 56"), ink, 12)
                             .stroke(svg("M-4 0Q-16 30-14 56"), ruby.base, 8)
                             .stroke(svg("M4 0Q16 30 14 56"), ruby.base, 8)
                             .solid(svg("M-8 4L-6-46Q0-54 6-46L8 4z"), steel, 1.5)
                             .stroke(line({0, -44}, {0, -4}), ink, 1.5)
                             .ball({0, 2}, 6, steel.lighter(0.2)),
                         Pose{.rotation = 30});
}

Picture operaGlassesPicture() {
    Picture glasses;
    glasses.add(Picture().column(box(around({0, 30}, 10, 56), 4), ballroomRose, 1.5), Pose{.x = 30, .rotation = -30});
    for (const double x : {-22.0, 22.0})
        glasses.solid(box(around({x, -6}, 30, 34), 6), gold, 1.5)
            .solid(circle({x, -26}, 17), gold.darker(0.1), 1.5)
            .solid(circle({x, -26}, 12), glass, 1)
            .glow(around({x - 4, -30}, 10), rgb(0xFFFFFF, 0.6));
    return glasses.plate(around({0, -14}, 16, 12), gold, 2, 1);
}

Picture logbookPicture() {
    return Picture()
        .plate(around({}, 84, 64), lagoon, 5, 1.5)
        .plate(around({-40, 0}, 10, 64), leather, 3, 1.2)
        .icon("anchor", around({6, 0}, 38), gold);
}

// The square of the fresco that fell out: the very square that the fresco's gap takes, the lion's golden head, so that
// it shows one picture in the gondola, in the side bar and in its place. Its plaster edge is rough where it broke away.
Picture frescoTilePicture() {
    const Rect square = around({}, 80, 80);
    return Picture()
        .solid(box(square, 3), papier, 2)
        .fit(cutUp(lionFrescoPicture(), 3, 3).at(fallenSquare - 1), square.inset(5));
}

}  // namespace

Picture cloakTokenPicture() {
    return Picture()
        .stroke(circle({0, -34}, 10), ruby.base, 3)
        .solid(circle({}, 30), brass, 2)
        .solid(circle({}, 22), brass.lighter(0.2), 1)
        .text("17", {-22, -16, 44, 32}, {.size = 26, .color = ink});
}

Picture cloakTokenPlace() {
    const Picture token = cloakTokenPicture();
    Picture place;
    place.fit(hollowFor(token), token.bounds())
        .add(chalkedLines(circle({0, -34}, 6), 2.5))
        .add(chalkedLines(circle({}, 21), 2.5))
        .text("17", {-22, -16, 44, 32}, {.size = 24, .color = chalkWhite});
    return place;
}

Picture silverMaskPicture() {
    return Picture()
        .glow(around({}, 110), rgb(0xE6F0FF, 0.45))
        .add(icon("carnival-mask", silver), {}, 1.0)
        .solid(svg("M0-30L8-18L0-6L-8-18z"), sapphire, 1.5)
        .glow(around({0, -18}, 18), rgb(0x9FC0FF, 0.7));
}

Picture maskPegPicture() {
    return Picture().ball({}, 42, papier, 2).add(icon("carnival-mask", ruby), {0, 2}, 0.62);
}

Picture mouldPicture(bool cut) {
    Picture head;
    head.contactShadow({0, 44}, 80).solid(svg("M-34 40Q-44-10-30-36Q0-58 30-36Q44-10 34 40z"), papier, 2);
    head.stroke(svg("M-18-10Q-10-16-4-10M4-10Q10-16 18-10"), ink.faded(0.5), 2.5)
        .stroke(svg("M-8 18Q0 24 8 18"), ink.faded(0.5), 2.5)
        .stroke(svg("M0-6V10"), ink.faded(0.3), 2);
    if (!cut) return head;
    return head.stroke(svg("M-34 2Q0 10 34 2"), ink, 2.5).recess(around({0, 22}, 36, 24), ebony, 6);
}

Picture lionFrescoPicture() {
    Picture fresco;
    const Rect all = around({}, 300, 300);
    fresco.fill(box(all), gradient({0, -150}, {0, 150}, rgb(0x3A86A8), rgb(0x1C4E6A)));
    fresco.fill(circle({0, -10}, 120), rgb(0xE8C060, 0.35));
    fresco.add(icon("lion", gold), {0, 0}, 2.3);
    fresco.add(icon("feathered-wing", papier), Pose{.x = -96, .y = -70, .scaleX = 0.9, .scaleY = 0.9, .rotation = -20});
    fresco.add(icon("feathered-wing", papier), Pose{.x = 96, .y = -70, .scaleX = -0.9, .scaleY = 0.9, .rotation = -20});
    fresco.stroke(svg("M-150 120Q-75 100 0 120T150 120"), papier.base, 5);
    // The lion's open book under its paw, and a sail on the lagoon: the squares of the water row are told apart by
    // them, not by the water alone.
    fresco.icon("open-book", around({4, 88}, 62), papier).icon("sailboat", around({102, 84}, 58), ruby);
    for (const double at : {-50.0, 50.0}) {
        fresco.stroke(line({at, -150}, {at, 150}), ebony.base.faded(0.4), 2);
        fresco.stroke(line({-150, at}, {150, at}), ebony.base.faded(0.4), 2);
    }
    return fresco;
}

void drawItems(LevelArt& art) {
    art.item(workshopKey, key(iron, Bow::Trefoil));
    art.item(danceCard, danceCardPicture());
    art.item(cloakToken, cloakTokenPicture());
    art.item(scissors, icon("scissors", steel));
    art.item(cakeKnife, cakeKnifePicture());
    art.item(pliers, pliersPicture());
    art.item(maskPeg, maskPegPicture());
    art.item(mould, mouldPicture(false));
    // Once the knife has cut it, the mould shows the sketch rolled up in its hollow.
    art.laterLook(mould, Picture(mouldPicture(true)).column(box(around({0, 22}, 28, 12), 5), paper, 1.5));
    art.item(gateKey, uprightKey(gold, Bow::Crown));
    art.item(operaGlasses, operaGlassesPicture());
    art.item(logbook, logbookPicture());
    art.item(frescoTile, frescoTilePicture());
    art.item(hatbox, smallBox(ballroomRose, gold));
    art.item(silverMask, silverMaskPicture());
}

}  // namespace vantorels::levels::qo::level07

#include "art/props/parts.h"
#include "art/props/props.h"
#include "levels/qo/level09/art.h"
#include "levels/qo/level09/room.h"

namespace vantorels::levels::qo::level09 {

using namespace art;

namespace {

// The evening's programme: a teal card with the palace's sphinx in gold.
Picture programmePicture() {
    return Picture()
        .plate(around({4, 4}, 70, 92), paper.darker(0.1), 4, 1.5)
        .plate(around({}, 70, 92), lotusTeal, 4, 1.5)
        .stroke(box(around({}, 58, 80), 2), gold.base, 1.5)
        .icon("egyptian-sphinx", around({0, -8}, 44), gold)
        .plate(around({0, 30}, 44, 8), gold, 2, 1);
}

// A torn-off ticket stub, pink, with a star printed on it.
Picture stubPicture() {
    return Picture()
        .solid(ragged(around({}, 80, 46), 2, 3), painted(0xE88AA0), 1.5)
        .stroke(box(around({}, 66, 32), 3), seatRed.base, 2)
        .fill(star({-18, 0}, 5, 11, 5), seatRed.base)
        .stroke(line({-2, -6}, {26, -6}), seatRed.base, 3)
        .stroke(line({-2, 6}, {20, 6}), seatRed.base, 3);
}

Picture crowbarPicture() {
    return Picture()
        .stroke(svg("M-34 42L26-30Q34-42 22-46L14-44"), ink, 12)
        .stroke(svg("M-34 42L26-30Q34-42 22-46L14-44"), lotusTeal.lighter(0.2).base, 8);
}

// The projector's lens: a brass barrel with glass at its end.
Picture lensPicture() {
    return Picture()
        .roller(box(around({-8, 0}, 60, 44), 8), brass, 1.5)
        .plate(around({-22, 0}, 6, 46), brass.darker(0.25), 2, 1)
        .solid(circle({26, 0}, 24), brass.darker(0.1), 1.5)
        .solid(circle({26, 0}, 17), glass, 1)
        .glow(around({20, -6}, 16), rgb(0xFFFFFF, 0.6));
}

Picture logbookPicture() {
    return Picture()
        .plate(around({}, 84, 64), nightBlue, 5, 1.5)
        .plate(around({-40, 0}, 10, 64), leather, 3, 1.2)
        .icon("film-spool", around({8, 0}, 40), silver);
}

// A glass lantern slide in its card mount.
Picture slidePicture() {
    return Picture()
        .plate(around({}, 84, 70), paper.darker(0.25), 4, 1.5)
        .solid(box(around({}, 56, 44), 2), painted(0x3A6AB8), 1.2)
        .icon("egyptian-pyramids", around({0, 4}, 40, 32), templeOchre)
        .add(sheen(box(around({}, 56, 44), 2)));
}

}  // namespace

Picture sphinxPicture() {
    return Picture().glow(around({}, 110), rgb(0xFFE6A0, 0.45)).add(items::statuette(gold, "egyptian-sphinx"));
}

// A round film can: taped shut around its rim, or cut open.
Picture filmCanPicture(bool taped) {
    Picture can;
    can.solid(circle({}, 44), silver.darker(0.1), 2)
        .solid(circle({}, 36), silver, 1.5)
        .icon("film-spool", around({}, 44), steel);
    if (taped) return can.stroke(line({-44, 0}, {44, 0}), painted(0xD8C040).base, 10);
    return can.stroke(line({-44, 0}, {-8, 0}), painted(0xD8C040).base, 10)
        .stroke(line({8, 0}, {44, 0}), painted(0xD8C040).base, 10);
}

void drawItems(LevelArt& art) {
    art.item(brassKey, key(brass, Bow::Trefoil));
    art.item(programme, programmePicture());
    art.item(stub, stubPicture());
    art.item(screwdriver, art::screwdriver(amber));
    art.item(scissors, Picture().icon("scissors", around({}, 80), steel));
    art.item(crowbar, crowbarPicture());
    art.item(fuse, items::fuse(ruby, silver));
    art.item(filmCan, filmCanPicture(true));
    art.item(cloakroomKey, uprightKey(silver, Bow::Heart));
    art.item(lens, lensPicture());
    art.item(logbook, logbookPicture());
    art.item(slide, slidePicture());
    art.item(velvetBox, Picture().fit(jewelBox(seatRed, gold).closed(), around({}, 96)));  // as its view shows it
    art.item(sphinx, sphinxPicture());
}

}  // namespace vantorels::levels::qo::level09

#include "levels/qo/level05/art.h"
#include "levels/qo/level05/room.h"

namespace vantorels::levels::qo::level05 {

using namespace art;

namespace {

// A dark wood, so that the wood lying on its hook is not taken for the pale outline of a place.
constexpr Material poleWood = oak;

Picture rubberCup() {
    return Picture()
        .column(svg("M-40 24C-40-14-22-34 0-34S40-14 40 24z"), lacquer, 2)
        .roller(ellipse(around({0, 24}, 84, 16)), lacquer.darker(0.2), 1.5)
        .roller(ellipse(around({0, -30}, 18, 10)), lacquer.lighter(0.2), 1.5);
}

// The wood lies slanted, as a stick does in the side bar; what is made of it keeps the slant, with its parts fitted on
// along it: the cup over its foot, the rod onto its head.
constexpr double slant = 45;
constexpr double cupSize = 0.6;
// Where the cup's middle and the rod's middle stand on the wood, as if it stood upright.
constexpr Point cupAt{2, 76};
constexpr Point rodAt{-4, -96};

Point along(Point upright) {
    return Pose{.rotation = slant}.matrix()(upright);
}

Picture uprightRod() {
    Picture rod = Picture().column(box(around({0, 0}, 12, 84), 2), steel, 1.5);
    // Its thread is at the foot, where it screws into the wood.
    for (double y = 14; y <= 38; y += 6) rod.stroke(line({-6, y}, {6, y + 3}), steel.dark, 1.5);
    return rod;
}

Picture threadedRod() {
    return Picture().add(uprightRod(), Pose{.rotation = slant});
}

// The wood with the red cup pushed over its foot.
Picture plungerPicture() {
    // The cup's picture is centred on its origin but for its nub, which stands 3.5 above.
    const Point middle = along(cupAt) - along({0, -3.5 * cupSize});
    return Picture()
        .add(stick(poleWood))
        .add(rubberCup(), Pose{.x = middle.x, .y = middle.y, .scaleX = cupSize, .scaleY = cupSize, .rotation = slant});
}

// The plunger lengthened by the steel rod screwed into the head of its wood.
Picture longPolePicture() {
    return Picture().add(threadedRod(), along(rodAt)).add(plungerPicture());
}

// A square about a point of a picture, as the side bar and the views have the picture: fitted into 100 units.
Rect fittedSquare(const Picture& raw, Point centre, double side) {
    const Pose fitted = fitting(raw.bounds(), around({}, 100));
    return around(fitted.matrix()(centre), side * fitted.scaleX, side * fitted.scaleX);
}

}  // namespace

// An inlay draws its item at 0.92 of its area.
Rect cupEnd() {
    return fittedSquare(stick(poleWood), along(cupAt), 84 * cupSize / 0.92);
}

Rect rodEnd() {
    return fittedSquare(plungerPicture(), along(rodAt), threadedRod().bounds().w / 0.92);
}

namespace {

Picture knobbedRod() {
    return Picture().add(
        Picture().column(box(around({0, 6}, 12, 80), 4), copper, 1.5).ball({0, -38}, 13, copper.lighter(0.1)),
        Pose{.rotation = -40});
}

Picture clueSheet(std::string_view emblem, const Material& ink) {
    return Picture()
        .plate(around({0, 0}, 70, 88), paper, 4, 1.5)
        .stroke(line({-24, -30}, {24, -30}), paper.dark, 2)
        .icon(emblem, around({0, 8}, 50), ink);
}

}  // namespace

Picture doll(const Material& glaze, std::string_view flower) {
    return Picture()
        .column(svg("M-20 46C-26 10-20-8-14-14H14C20-8 26 10 20 46z"), glaze, 2)
        .roller(ellipse(around({0, 46}, 40, 8)), glaze.darker(0.3), 1.5)
        .icon(flower, around({0, 18}, 26), paper)
        .ball({0, -32}, 22, hinoki, 2)
        .solid(svg("M-22-36C-22-58 22-58 22-36C14-46-14-46-22-36z"), ebony, 1.5)
        .ball({-7, -28}, 2, ebony, 0)
        .ball({7, -28}, 2, ebony, 0)
        .stroke(svg("M-4-20q4 3 8 0"), lacquer.dark, 1.5);
}

void drawItems(LevelArt& art) {
    art.item(pole, stick(poleWood));
    const Material robes[]{lacquer, indigo, emerald, amber, amethyst};
    const std::string_view flowers[]{"sun", "moon", "snowflake-1", "water-drop", "flame"};
    for (int index = 0; index < 5; ++index) art.item(dolls[index], doll(robes[index], flowers[index]));
    art.item(plungerCup, rubberCup());
    art.item(ringPaper, clueSheet("cycle", indigo));
    art.item(sunSymbol, token(amber, "sun"));
    art.item(shortRod, threadedRod());
    art.item(moonSymbol, token(indigo, "moon"));
    art.item(fork, icon("pitchfork", steel));
    art.item(redWheel, valveWheel(ruby));
    art.item(tilePaper, clueSheet("jigsaw-piece", lacquer));
    art.item(mask, icon("steampunk-goggles", rubber));
    art.item(ladder, icon("ladder", pine));
    art.item(starSymbol, token(emerald, "star-formation"));
    art.item(waveSymbol, token(tealTile, "wave-crest"));
    // Painted red, as a tool of the house is, so that it is not taken for the pale outline of a place.
    art.item(crowbar, icon("crowbar", ruby));
    art.item(net, icon("fishing-net", hinoki.darker(0.2)));
    art.item(spanner, icon("spanner", steel));
    art.item(blueWheel, gearWheel(sapphire, 12));
    art.item(brush, icon("paint-brush", oak));
    art.item(sumsPaper, clueSheet("abacus", emerald));
    art.item(gasoline, icon("jerrycan", ruby));
    art.item(fuse, items::fuse());
    art.item(spray, icon("spray", emerald));
    art.item(screwKey, key(silver, Bow::Square));
    art.item(lighter, icon("lighter", amber));
    art.item(panelRod, knobbedRod());
    art.item(crankRod, crank(steel, oak));
    art.item(scale, icon("weight-scale", brass));
    const Bow bows[]{Bow::Ring, Bow::Trefoil, Bow::Heart, Bow::Diamond};
    const Material metals[]{gold, silver, copper, bronze};
    for (int index = 0; index < 4; ++index) art.item(keys[index], key(metals[index], bows[index]));
    art.item(torch, icon("flashlight", lemon));
    art.item(plunger, plungerPicture());
    art.item(longPole, longPolePicture());
    art.item(tomato, icon("tomato", ruby));
    art.item(orange, icon("orange", amber));
    art.item(brinjal, icon("aubergine", amethyst));
    art.item(onion, icon("garlic", rose));
}

}  // namespace vantorels::levels::qo::level05

#include <algorithm>

#include "art/props/parts.h"
#include "levels/qo/level05/art.h"
#include "levels/qo/level05/room.h"

namespace vantorels::levels::qo::level05 {

using namespace art;

namespace {

// A dark wood, so that the wood lying on its hook is not taken for the pale outline of a place.
constexpr Material poleWood = oak;

// A plunger's rubber cup, wide and low, on the short wooden socket that the wood is pushed into: drawn alone it reads
// as a small plunger, not as a bell or a brush's head. Upright, with the top of the rubber at the origin.
const Path cupBody = svg("M-48 46C-48 14-28 0 0 0S48 14 48 46z");
const Path cupLip = ellipse(around({0, 46}, 104, 18));
const Path cupCollar = ellipse(around({0, 1}, 22, 8));

Picture rubberCup() {
    return Picture()
        .add(tube(svg("M0 4V-34"), 11, poleWood))
        .column(cupBody, lacquer, 2)
        .roller(cupLip, lacquer.darker(0.2), 1.5)
        .roller(cupCollar, lacquer.lighter(0.2), 1.5);
}

// Over the cup's outline, its rubber's red under chalk and the lines of its lip and collar, so that the outline reads
// as the cup the side bar shows: a bare hatched dome on a stick reads as a brush.
Picture cupMarks() {
    const Color rubber = lacquer.base.faded(0.55);
    return Picture()
        .fill(cupBody, rubber)
        .fill(cupLip, rubber)
        .add(chalkedLines(cupLip, 4))
        .add(chalkedLines(cupCollar, 3.5))
        .add(chalkedLines(svg("M-30 34C-30 22-22 12-10 8"), 3.5));
}

// The wood lies slanted, as a stick does in the side bar; what is made of it keeps the slant, with its parts fitted on
// along it: the cup over its foot, the rod onto its head.
constexpr double slant = 45;
constexpr double cupSize = 0.68;
// Where the top of the cup's rubber and the rod's middle stand on the wood, as if it stood upright: the wood's foot
// goes into the cup's socket.
constexpr Point cupAt{2, 64};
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

// Where the cup stands on the wood.
Pose cupOnWood() {
    const Point top = along(cupAt);
    return Pose{.x = top.x, .y = top.y, .scaleX = cupSize, .scaleY = cupSize, .rotation = slant};
}

// The wood with the red cup pushed over its foot.
Picture plungerPicture() {
    return Picture().add(stick(poleWood)).add(rubberCup(), cupOnWood());
}

// The plunger lengthened by the steel rod screwed into the head of its wood.
Picture longPolePicture() {
    return Picture().add(threadedRod(), along(rodAt)).add(plungerPicture());
}

// The outline of a picture with the cup on it, as the side bar has the picture: fitted into 100 units, with the
// cup's marks where the cup stands.
Picture outlineWithCup(const Picture& whole, Pose cup) {
    const Pose fitted = fitting(whole.bounds(), around({}, 100));
    return hollowFor(Picture().add(whole, fitted)).add(Picture().add(cupMarks(), cup), fitted);
}

// A square about a point of a picture, as the side bar and the views have the picture: fitted into 100 units.
Rect fittedSquare(const Picture& raw, Point centre, double side) {
    const Pose fitted = fitting(raw.bounds(), around({}, 100));
    return around(fitted.matrix()(centre), side * fitted.scaleX, side * fitted.scaleX);
}

}  // namespace

// An inlay draws its item at 0.92 of its area.
Rect cupEnd() {
    const Rect cup = rubberCup().bounds();
    return fittedSquare(stick(poleWood), along(cupAt + cup.centre() * cupSize),
                        std::max(cup.w, cup.h) * cupSize / 0.92);
}

Picture cupPlace() {
    return outlineWithCup(rubberCup(), Pose{});
}

// As any tool's chalked outline over its work is drawn, at 0.9 of its size.
Fitting plungerAtWork(Motion motion, bool lengthened) {
    const Picture place = outlineWithCup(lengthened ? longPolePicture() : plungerPicture(), cupOnWood());
    return tool(motion, Picture().add(place, {}, 0.9), posed({}, 0.9));
}

Rect rodEnd() {
    return fittedSquare(plungerPicture(), along(rodAt), threadedRod().bounds().w / 0.92);
}

// The copper lever that the teal machine lacks, on its own housing: a bare rod with a ball at its end read as a ring
// spanner, on the machine as in the side bar.
Jointed copperLever() {
    return jointedLever(copper.lighter(0.1), copper);
}

namespace {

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
    art.item(panelRod, copperLever().whole());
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

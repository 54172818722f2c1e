#include "levels/qo/level06/art.h"
#include "levels/qo/level06/room.h"

namespace vantorels::levels::qo::level06 {

using namespace art;

namespace {

Picture iconItem(std::string_view name, const Material& material, double size = 86) {
    return Picture().icon(name, around({}, size), material);
}

Picture matchBoxPicture() {
    return Picture().add(matchBoxCase()).add(standingMatch());
}

// The sluice lever: a square-socketed shaft with a crossbar grip, so that it reads apart from the door's ball-knobbed
// lever, and its hollow too.
Picture sluiceLever() {
    return Picture()
        .column(box({-5, -34, 10, 78}, 2), iron, 2)
        .roller(box({-34, -50, 68, 18}, 9), ruby, 2)
        .plate(around({0, 46}, 26, 22), iron, 3, 2)
        .solid(box(around({0, 46}, 10, 10)), ebony.darker(0.5), 1);
}

// The printout of the gauges' map: round gauges joined by pipes, as the board it is for lays them out.
Picture gaugeMapPrintout() {
    const Point nodes[]{{-22, -14}, {0, -22}, {22, -12}, {-14, 12}, {12, 14}, {0, 30}};
    const std::pair<int, int> pipes[]{{0, 1}, {1, 2}, {0, 3}, {2, 4}, {3, 4}, {3, 5}, {4, 5}, {1, 4}};
    Picture sheet = paperScrap(paper);
    for (const auto& [from, to] : pipes) sheet.stroke(line(nodes[from], nodes[to]), sapphire.base, 2.5);
    for (const Point& node : nodes) sheet.ball(node, 6, sapphire, 1.2);
    return sheet;
}

// The printout as the computer puts it out, folded in half with its blank back up, as its view first shows it: the
// print shows faintly through, and a corner is turned up.
Picture foldedPrintout() {
    const Picture print = gaugeMapPrintout();
    const Rect page = print.bounds();
    const Rect half{page.x + page.w * 0.25, page.y, page.w * 0.5, page.h};
    Picture sheet;
    sheet.dropShadow(box(half, 2), 2).plate(half, paper.darker(0.04), 2, 1.2);
    sheet.within(box(half), Picture().add(print, Pose{.scaleX = -1, .alpha = 0.18}));
    sheet
        .stroke(line({half.right() - 2, half.y + 3}, {half.right() - 2, half.bottom() - 3}), paper.dark.faded(0.6), 1.6)
        .fill(polygon({{half.x, half.y + 14}, {half.x + 14, half.y}, {half.x, half.y}}), paper.darker(0.2).base)
        .stroke(line({half.x, half.y + 14}, {half.x + 14, half.y}), paper.dark.faded(0.7), 1.2);
    return sheet;
}

// One tongue of flame over the match's head, and its bright core: a forked flame's outline read as a spanner's jaws.
constexpr std::string_view flameTongue = "M22-22c-10 0-15-9-10-19l18-33c3 14 10 21 10 33c0 11-8 19-18 19z";
constexpr std::string_view flameCore = "M22-28c-5 0-7-5-5-10l8-15c1 7 5 10 5 15c0 6-4 10-8 10z";

// The match's thin stick and its round head, slanted as it is held.
Picture matchStick() {
    const Pose slant{.rotation = 35};
    return Picture()
        .add(Picture().column(box(around({0, 10}, 7, 84), 3), pine, 1.2), slant)
        .add(Picture().ball({0, -36}, 11, ruby.darker(0.3), 1.2), slant);
}

// The match struck: a thin stick with a round head, burning, a flame with a bright core and a warm glow round it.
Picture fireStickPicture() {
    return Picture()
        .add(matchStick())
        .glow(around({24, -48}, 64, 80), lemon.light.faded(0.45))
        .fill(svg(flameTongue), signalOrange.light)
        .fill(svg(flameCore), lemon.light);
}

// A round bomb, dark as cast iron, with its cap and its fuse: a snowflake on its shell says what it holds. A pale shell
// with a star on it read as a compass.
Picture snowBombPicture() {
    return Picture()
        .ball({0, 8}, 36, painted(0x34465C), 2)
        .icon("snowflake-2", around({0, 10}, 32), iceBlue.lighter(0.3))
        .plate(around({0, -32}, 22, 14), iron, 3, 1.5)
        .stroke(svg("M4-38q10-16 22-10"), paper.dark, 3.5)
        .ball({28, -48}, 4, paper.darker(0.3), 1);
}

// Lines drawn in the units of the item's picture as it was drawn, laid on its hollow as that picture is fitted.
Picture chalkOver(const LevelArt& art, const Item& item, const Picture& lines) {
    return hollowFor(art.picture(item)).add(lines, art.pictureFit(item));
}

}  // namespace

Picture chalkedPlace(const LevelArt& art, const Item& item) {
    if (item.id == circuitSymbol.id) return hollowFor(art.picture(item)).add(chalkedIcon("circuitry"), {}, 0.56);
    if (item.id == doorLever.id)
        // The ball of its grip, solid in chalk so that it reads as a knob and not as a ring spanner's eye, its arm, and
        // the foot and the housing that it turns in.
        return chalkOver(art, item,
                         Picture()
                             .outlined(circle({33, -26}, 10), chalkWhite, 1.5)
                             .fill(box({-44, 32, 42, 7}), chalkWhite)
                             .add(chalkedLines(svg("M-23 30L22-15M-42 30a19 19 0 0 1 38 0"), 3.5))
                             .outliningAnItem());
    if (item.id == fireStick.id)
        // Only the stick and its round head are hollowed, with no flame: with the flame in its outline, the whole read
        // as a spanner's jaws on a handle, and a flame filled in warm chalk at the fuse's end read as the fuse already
        // burning. The fuse shows a flame only once it is lit.
        return hollowFor(matchStick());
    if (item.id == snowBomb.id)
        // The snowflake on its round shell, the cap, and the fuse with a spark at its tip: a round outline with a cap
        // and a curl alone read as a tied sack.
        return chalkOver(art, item,
                         Picture()
                             .add(chalkedIcon("snowflake-2"), {0, 10}, 0.5)
                             .add(chalkedLines(svg("M-11-39h22v14h-22zM4-38q10-16 22-10"), 3))
                             .add(chalkedLines(svg("M28-56v-16M28-40v16M20-48h-16M36-48h16"
                                                   "M22-54l-10-10M34-54l10-10M22-42l-10 10M34-42l10 10"),
                                               3.5)));
    throw std::invalid_argument("no chalked place for " + std::string(item.flag));
}

namespace {

Picture driveStick(const Material& shell) {
    return Picture()
        .plate(around({-8, 0}, 70, 30), shell, 8, 1.5)
        .plate(around({36, 0}, 22, 18), silver, 2, 1.2)
        .recess(around({38, -3}, 10, 4), ebony, 1)
        .recess(around({38, 3}, 10, 4), ebony, 1)
        .ball({-32, 0}, 5, ebony, 1);
}

// Each wire has a course of its own, so that their places differ in shape and not only in colour.
Picture wirePicture(const Material& sheath, std::string_view course, Point from, Point to) {
    return Picture()
        .stroke(svg(course), sheath.dark, 11)
        .stroke(svg(course), sheath.base, 7)
        .plate(around(from, 14, 10), brass, 2, 1)
        .plate(around(to, 14, 10), brass, 2, 1);
}

Picture paperWith(std::string_view emblem, const Material& ink) {
    return paperScrap(paper).icon(emblem, around({0, 4}, 40), ink);
}

}  // namespace

Picture plusBall() {
    return Picture().ball({}, 34, amber, 2).plate(around({}, 34, 8), ebony, 2, 0).plate(around({}, 8, 34), ebony, 2, 0);
}

Picture minusBall() {
    // A nut, not a ball, so that its hollow differs from the plus ball's.
    return Picture().solid(regularPolygon({}, 38, 6, 30), silver, 2).plate(around({0, 0}, 34, 8), ebony, 2, 0);
}

// The radio's pair of cells, still in the card that they were sold on: a card with its hanging hole, the two cells
// standing in it and the band across their feet. Loose, as two cells, their place read as one for the two red cells
// of the panel, which it does not take.
Picture cellsOnCard() {
    const Material card = painted(0xE2C878);
    return Picture()
        .plate({-54, -66, 108, 128}, card, 10, 2)
        .recess(around({0, -52}, 22, 10), card.darker(0.4), 5)
        .add(battery(emerald), {-22, 4}, 0.72)
        .add(battery(emerald), {22, 4}, 0.72)
        .plate({-54, 30, 108, 32}, card.darker(0.12), 4, 2)
        .stroke(line({-30, 46}, {30, 46}), card.darker(0.45).base, 4);
}

void drawItems(LevelArt& art) {
    art.item(matchBox, matchBoxPicture());
    art.item(knife, iconItem("bowie-knife", steel));
    art.item(rope, iconItem("rope-coil", painted(0xC8A060)));
    art.item(snowBomb, snowBombPicture());
    art.item(carKey, key(silver, Bow::Modern));
    art.item(violetDrive, driveStick(violet));
    art.item(fireStick, fireStickPicture());
    art.item(smallSpanner, iconItem("spanner", steel, 70));
    art.item(bigSpanner, iconItem("mighty-spanner", iron));
    art.item(hookSpanner, iconItem("wrench", copper));
    art.item(ratchetSpanner, iconItem("monkey-wrench", brass));
    art.items({plusBall1, plusBall2, plusBall3}, plusBall());
    art.items({minusBall1, minusBall2, minusBall3}, minusBall());
    art.item(bigBattery, iconItem("car-battery", painted(0x2F4F7A)));
    art.item(blueWire, wirePicture(sapphire, "M-40 20C-20 -40 20 40 40 -20", {-42, 22}, {42, -22}));
    art.item(redWire, wirePicture(ruby, "M-42 0C-36 -44 -14 -44 -14 0S8 44 14 0S36 -44 42 0", {-44, 0}, {44, 0}));
    art.item(doorLever, lever(signalOrange, steel));
    art.item(toolBox, Picture().add(toolbox(painted(0x2F6A8A), steel).closed(), {}, 0.26));
    art.item(boxSymbol, tile(Outline::Hexagon, jade, "cog"));
    art.item(cells, cellsOnCard());
    art.item(pushKnob, looseButton(ruby, steel));
    art.item(blackDrive, driveStick(rubber));
    art.item(printout, foldedPrintout());
    art.item(codeCard, paperWith("card-random", ruby));
    art.item(accessCard, art::accessCard(painted(0x2F6A8A)));
    art.item(leverPlan, paperWith("crown", sapphire));  // the badge of the sluice code that it holds
    art.item(buckle, iconItem("belt-buckles", gold, 76));
    art.item(multimeter, Picture()
                             .plate(around({0, -8}, 56, 76), lemon, 8, 1.5)
                             .recess(around({0, -26}, 40, 24), painted(0x9EC29E), 3)
                             .stroke(line({-12, -17}, {8, -34}), ink, 2)
                             .ball({0, 6}, 10, rubber, 1)
                             .stroke(svg("M-12 30q-12 12 -26 4M12 30q12 12 26 4"), ruby.base, 4));
    art.items({cell1, cell2, cell3, cell4, cell5, cell6}, battery(ruby));
    art.item(dotPaper, paperWith("dice-six-faces-six", ebony));
    art.item(logBook, Picture().add(book(painted(0x2F4F7A), silver).closed(), {}, 0.24));
    art.item(redBall, gem(ruby, Outline::Round));
    art.item(blueBall, gem(sapphire, Outline::Diamond));
    art.item(circuitSymbol, tile(Outline::Square, silver, "circuitry"));
    // Each fits a socket of its own shape.
    art.item(yellowArrow, tile(Outline::Triangle, lemon, "plain-arrow"));
    art.item(orangeArrow, tile(Outline::Square, signalOrange, "plain-arrow"));
    art.item(greenArrow, tile(Outline::Round, emerald, "plain-arrow"));
    art.item(gateLever, Picture().add(sluiceLever(), {}, 1.1));
    // It hangs by its bow from the shield's hook; small enough that its bow stays within its slot.
    art.item(yellowKey, Picture().add(uprightKey(gold, Bow::Trefoil), {0, 6}, 0.78));
    art.item(gearPaper, paperWith("gears", amber));
}

// An open box of matches: a row of red heads peeks over its top edge and a brown striking strip runs along its foot,
// so that the one match that stands taller reads as a match among others, not as a lever on a box.
Picture matchBoxCase() {
    Picture box;
    for (int match = 0; match < 5; ++match) {
        const double x = -30 + 11.0 * match;
        box.column(art::box(around({x, -22}, 5, 16), 2), pine, 1).ball({x, -28}, 4.5, ruby, 1);
    }
    return box.plate(around({0, 6}, 84, 52), signalOrange, 5, 1.5)
        .plate(around({0, 28}, 80, 7), painted(0x5A3A26), 2, 1)
        .plate(around({0, 6}, 60, 30), paper, 3, 1)
        .icon("fire", around({0, 6}, 24), ruby);
}

Picture standingMatch() {
    return Picture().column(box(around({30, -26}, 6, 30), 2), pine, 1).ball({30, -42}, 5, ruby, 1);
}

}  // namespace vantorels::levels::qo::level06

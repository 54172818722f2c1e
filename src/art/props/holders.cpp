#include "art/places/lighting.h"
#include "art/props/parts.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

Prop holding(const Picture& body, const Rect& place) {
    return {.body = body, .face = place, .cavity = place};
}

}  // namespace

Prop tray(const Material& metal, const Material& cloth) {
    const Rect dish{-196, 10, 392, 148};
    Picture body;
    body.contactShadow({0, 140}, 380)
        .add(bothSides(tube(svg("M180 58q48-4 46 24t-46 26"), 8, metal)))
        .column(ellipse(dish.moved({0, 10})), metal.darker(0.3))
        .solid(ellipse(dish), metal)
        .add(engraved(ellipse(dish.inset(9, 6)), 1.5))
        .outlined(ellipse(dish.inset(30, 18)), downwards(dish, cloth.dark, cloth.light))
        .stroke(ellipse(dish.inset(44, 27)), gold.base.faded(0.7), 1.5);
    for (int bead = 0; bead < 24; ++bead) {
        const Point reach = polar(0.5, bead * 15);
        body.ball(dish.inset(19, 12).at(0.5 + reach.x, 0.5 + reach.y), 3, metal, 0.8);
    }
    return holding(body, {-130, 0, 260, 130});
}

Prop wallHook(const Material& wood, const Material& metal) {
    const Path shield =
        svg("M0-160Q50-128 128-140Q110-70 124 10Q124 110 0 160Q-124 110-124 10Q-110-70-128-140Q-50-128 0-160z");
    Picture body;
    body.dropShadow(shield, 8)
        .add(padded(shield, wood))
        .within(shield, grain(shield.bounds(), Run::Down, 2))
        .add(engraved(shield.transformed(posed({}, 0.87).matrix())))
        .plate(around({0, -96}, 34, 56), metal, 16)
        .add(rivetRow({0, -113}, {0, -79}, 2, metal, 3))
        .add(tube(svg("M0-96V-62q0 22 18 20q14-2 12-22"), 9, metal))
        .ball({30, -68}, 8, metal);
    Prop hook = holding(body, {-80, -56, 160, 160});
    hook.hook = Point{13, -48};  // on the bend of the hook, where what hangs on it rests
    return hook;
}

Prop pegboard(const Material& material) {
    const Rect panel = around({}, 440, 300);
    Path holes;
    for (int hole = 0; hole < 15 * 10; ++hole) holes.append(circle(panel.inset(16).cell(hole, 15, 10).centre(), 2.8));
    Picture body;
    body.dropShadow(box(panel), 7)
        .solid(box(panel), material.darker(0.12))
        .fill(holes, ink.faded(0.7))
        .add(moulding(panel, 13, material.darker(0.35)))
        .add(screws(panel.inset(24), steel, 5));
    // It has no tools of its own: what a level hangs among tools drawn in shade was read as one of them, fixed to
    // the board, and a thing that hangs on it alone is plainly there to be taken.
    body.add(bothSides(tube(svg("M40-112v16q0 10 9 6M160-108v12M160 34v10"), 5, steel)));
    Prop board = holding(body, {-110, -88, 220, 190});
    board.hook = Point{45, -92};  // a lone thing hangs from the peg right of the middle, not pressed flat on the board
    return board;
}

Prop hangingBoard(const Material& material) {
    Prop board = pegboard(material);
    board.hook.reset();
    board.face = {-190, -130, 380, 250};
    return givesBelow(board, 0.52);
}

Prop bucket(const Material& metal) {
    const Rect mouth{-128, -84, 256, 104};
    Picture body;
    body.contactShadow({0, 156}, 220)
        .add(tube(svg("M-134-10C-160-206 160-206 134-10"), 5, metal))
        .roller(box({-40, -166, 80, 19}, 8), oak)
        .column(svg("M-128-32L-96 142C-80 178 80 178 96 142L128-32z"), metal)
        .add(engraved(svg("M-118 22C-90 72 90 72 118 22M-102 110C-80 150 80 150 102 110"), 3))
        .add(scratches({-90, 50, 180, 100}))
        .column(ellipse(mouth), metal.darker(0.55))
        // Its far wall catches the light and its floor seam shows low in the mouth, so that an empty bucket looks
        // empty, not full of something dark.
        .within(ellipse(mouth), Picture().fill(box({-128, -84, 256, 64}),
                                               downwards({-128, -84, 256, 64}, metal.base, metal.darker(0.55).base)))
        .stroke(ellipse({-76, -26, 152, 34}), metal.darker(0.7).base, 2.5)
        .add(tube(ellipse(mouth), 8, metal))
        .add(rivetRow({-131, -8}, {131, -8}, 2, metal, 9));
    return holding(body, {-85, -108, 170, 120});
}

Prop holder(const Picture& thing) {
    const Picture fitted = Picture().fit(thing, around({}, 360, 300));
    const Rect area = fitted.bounds();
    return holding(Picture().contactShadow({0, 160}, area.w).add(fitted, Point{0, 164 - area.bottom()}),
                   {-85, 36, 170, 130});
}

Prop givesBelow(Prop prop, double share) {
    const Rect place = prop.face;
    prop.face = {place.x, place.y, place.w, place.h * share};
    prop.cavity = {place.x + place.w * 0.2, prop.face.bottom(), place.w * 0.6, place.h * (1 - share)};
    return prop;
}

Prop givesBeside(Prop prop, double share) {
    const Rect place = prop.face;
    prop.face = {place.x, place.y, place.w * share, place.h};
    prop.cavity = {prop.face.right(), place.y, place.w * (1 - share), place.h};
    return prop;
}

Prop remade(const Picture& item, const Rect& fittedAt) {
    Prop prop = holder(item);
    const Rect whole = prop.body.bounds();
    prop.leaves = {Leaf{.picture = prop.body, .hinge = whole.centre(), .open = {.alpha = 0}}};
    prop.body = Picture().hitArea(box(whole));
    // Where the thing stands in it, and so where what it becomes will lie.
    const Rect drawn = item.bounds();
    const double scale = std::min(360 / drawn.w, 300 / drawn.h);
    prop.rewardScale = scale;
    const Rect fitted = around({}, drawn.w * scale, drawn.h * scale);
    prop.cavity = prop.face = fitted.moved({0, 164 - fitted.bottom()});
    // What it becomes may be of another shape: it stays in as much room as the thing could have, about its middle,
    // where the view shows it.
    prop.madeRoom = around(prop.cavity.centre(), 360, 300);
    if (!fittedAt.empty())
        prop.face = {prop.cavity.x + (fittedAt.x - drawn.x) * scale, prop.cavity.y + (fittedAt.y - drawn.y) * scale,
                     fittedAt.w * scale, fittedAt.h * scale};
    return prop;
}

}  // namespace vantorels::art::inline props

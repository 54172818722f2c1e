#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

// A cabinet's door stands open a little past square to the front, at its hinge, seen nearly edge-on: it comes out past
// the carcass by no more than this, and so never over what stands beside the cabinet in its scene.
constexpr double doorStandsOut = 16;

double doorReach(const Rect& door, const Rect& carcass, Side hinge = Side::Left) {
    const double toSide = hinge == Side::Left ? door.x - carcass.x : carcass.right() - door.right();
    return (toSide + doorStandsOut) / door.w;
}

Picture dropHandle(Point at, const Material& metal) {
    return Picture()
        .add(tube(arc(at + Point{0, -6}, 20, 100, 260), 4.5, metal))
        .add(rivetRow(at + Point{-20, -4}, at + Point{20, -4}, 2, metal, 6.5));
}

// The drawn-out drawer seen from the front and above: the inside of its back board across the top, drawn narrower
// than the front as it is farther off, its floor, and its two sides running from the back out to the front's corners,
// so that the drawer reads as a box come out towards the player and not as a front that has dropped.
Picture drawerBox(const Rect& slot, const Material& material) {
    constexpr double side = 15;
    constexpr double back = 22;
    constexpr double nearer = 18;  // how much wider the front is seen than the back, on each side
    const Rect rear{slot.x + nearer, slot.y, slot.w - 2 * nearer, back};
    const Rect floor{slot.x + side, slot.y + back, slot.w - 2 * side, slot.h - back};
    const Path well = polygon({{rear.x + side, rear.bottom()},
                               {rear.right() - side, rear.bottom()},
                               {slot.right() - side, slot.bottom()},
                               {slot.x + side, slot.bottom()}});
    // The left side's top edge, lit, and the shadow that it throws on the floor beside it.
    const Picture sides =
        Picture()
            .solid(polygon({rear.at(0, 0), {rear.x + side, rear.y}, {slot.x + side, slot.bottom()}, slot.at(0, 1)}),
                   material.lighter(0.15), 2)
            .fill(polygon({{rear.x + side, rear.bottom()},
                           {rear.x + side + 6, rear.bottom()},
                           {slot.x + side + 6, slot.bottom()},
                           {slot.x + side, slot.bottom()}}),
                  ink.faded(0.55));
    return Picture()
        .solid(box(slot), material.darker(0.5))
        .fill(well, downwards(floor, material.darker(0.6).dark, material.base))
        .within(well, grain(floor.inset(10), Run::Across, 2))
        .glow(floor, lamplight.faded(0.2))
        .add(timber({rear.x + side, slot.y, rear.w - 2 * side, back}, material.darker(0.25), 3))
        .fill(box({rear.x + side, rear.bottom(), rear.w - 2 * side, 6}), ink.faded(0.6))
        .add(bothSides(sides));
}

}  // namespace

Prop chest(const Material& wood, const Material& trim) {
    // The box sits low in its close-up, so that its lid thrown back has room above it to stand at a good part of its
    // own height, and reads as a lid, not as a strip along the top.
    constexpr double sunk = 32;
    const Rect top{-190, -116 + sunk, 380, 120};
    const Rect front{-190, 2 + sunk, 380, 160 - sunk};
    const Matrix down = posed({0, sunk}).matrix();
    const Path dome = svg("M-194 4C-198-60-190-110-160-122H160C190-110 198-60 194 4z").transformed(down);
    Picture staves;
    staves.add(grain({-195, -120, 390, 120}, Run::Across, 3))
        .add(engraved(svg("M-200-108H200M-200-84H200M-200-52H200")));
    // The straps and the band along the front edge, which the lid keeps when it is thrown back.
    Picture straps;
    straps
        .add(bothSides(Picture()
                           .roller(svg("M166 4C170-60 162-110 138-124H162C192-110 200-60 196 4z"), trim)
                           .roller(svg("M62 4C64-60 62-105 54-124H76C86-105 88-60 86 4z"), trim)
                           .add(rivetRow({182, -34}, {176, -84}, 3, trim))
                           .add(rivetRow({75, -34}, {72, -98}, 3, trim))))
        .plate({-198, -17, 396, 22}, trim, 4)
        .add(rivetRow({-180, -6}, {180, -6}, 12, trim, 3.5));
    Picture lid;
    lid.roller(svg("M-194 4C-198-60-190-110-160-122H160C190-110 198-60 194 4z"), wood)
        .within(svg("M-194 4C-198-60-190-110-160-122H160C190-110 198-60 194 4z"), staves)
        .add(straps)
        .solid(svg("M-24 4V-26Q-24-40 0-50Q24-40 24-26V4z"), trim.lighter(0.1))
        .ball({0, -22}, 9, ruby);
    Prop prop = liddedBox(top, Picture().add(lid, Point{0, sunk}), dome, wood, painted(0x8C2236),
                          Picture().add(straps, Point{0, sunk}));
    // A box of boards, square at its corners, banded top and foot, with an iron strap down each end.
    prop.body.add(feet(front, 7, trim))
        .add(bothSides(tube(ellipse({184, 62, 24, 48}), 6, trim)))
        .add(planks(front, 4, wood))
        .plate({-192, 152, 384, 11}, trim, 3)
        .add(bothSides(Picture()
                           .solid(svg("M194 34H150q0 14 14 20V136q-14 6-14 27h44z"), trim)
                           .add(rivetRow({179, 50}, {179, 146}, 4, trim, 4.5))));
    // The fittings have the whole front between its straps, down to the band at its foot, so that a row of dials
    // keeps its size.
    prop.face = {-150, front.y + 2, 300, 158 - front.y};
    prop.trim = trim;
    return prop;
}

Prop crate(const Material& wood, const Material& trim) {
    // Low in its close-up, as the chest sits, so that the lid thrown back stands at a good part of its height.
    constexpr double sunk = 40;
    const Rect top{-185, -116 + sunk, 370, 120};
    const Rect front{-185, 2 + sunk, 370, 166 - sunk};
    const Path slab = tapered({-188, -117, 376, 106}, 23);
    // The planks, their battens and the rail along the front edge, which the lid keeps when it is thrown back.
    const Picture boards = planks({-190, -117, 380, 106}, 4, wood.lighter(0.15));
    const Picture battens = Picture()
                                .add(bothSides(Picture()
                                                   .solid(svg("M118-120h30l20 106h-36z"), wood.lighter(0.08))
                                                   .add(rivetRow({135, -106}, {148, -28}, 4, trim, 3))))
                                .add(timber({-190, -13, 380, 18}, wood, 4));
    Picture lid;
    lid.within(slab, boards).stroke(slab, ink, 2).add(battens);
    Prop prop = liddedBox(top, Picture().add(lid, Point{0, sunk}), tapered({-190, -117 + sunk, 380, 122}, 23), wood,
                          wood.darker(0.2), Picture().add(Picture().within(slab, boards).add(battens), Point{0, sunk}));
    prop.body.contactShadow({0, 164}, 370)
        .add(planks(front, 4, wood.darker(0.18)))
        .add(timber({-185, front.y, 370, 20}, wood, 6))
        .add(timber({-185, 148, 370, 20}, wood, 8))
        .add(bothSides(timber({147, front.y, 38, front.h}, wood, 5).add(rivetRow({166, 76}, {166, 126}, 2, trim, 3))))
        .add(cornerCaps(front, 36, trim));
    prop.face = {-146, front.y + 8, 292, front.h - 16};
    prop.trim = trim;
    return prop;
}

Prop cabinet(const Material& wood, const Material& trim, CabinetFace face) {
    const Rect carcass{-168, -146, 336, 302};
    const Rect mouth{-152, -134, 304, 140};
    const auto leaf = [&](Side side) {
        const Rect area = mouth.cell(side == Side::Left ? 0 : 1, 2);
        const Rect pane = area.inset(20, 15);
        Path leading;
        for (int half = 0; half < 2; ++half) {
            const Rect cell = pane.cell(half, 2);
            leading.append(polygon({cell.at(0.5, 0), cell.at(1, 0.5), cell.at(0.5, 1), cell.at(0, 0.5)}));
        }
        return swinging(timber(area, wood, 2)
                            .solid(box(pane), jade.darker(0.5))
                            .add(sheen(box(pane)))
                            .stroke(leading, trim.base, 2)
                            .add(moulding(pane.inset(-5), 7, wood.lighter(0.1)))
                            .ball(area.at(side == Side::Left ? 0.94 : 0.06, 0.55), 6.5, trim),
                        side, wood, doorReach(area, carcass, side));
    };
    Picture body;
    body.add(feet(carcass, 13, wood))
        .add(timber(carcass, wood.darker(0.15), 2))
        .solid(svg("M-176-150Q-90-148-56-160Q0-178 56-160Q90-148 176-150z"), wood.lighter(0.1))
        .roller(box({-182, -152, 364, 15}, 6), wood)
        .add(flourish({0, -158}, 76, trim))
        .roller(box({-178, 7, 356, 10}, 5), wood.lighter(0.1))
        .add(fieldedPanel({-156, 19, 312, 132}, wood))
        .roller(box({-178, 150, 356, 10}, 4), wood);
    const bool below = face == CabinetFace::Below;
    return {.body = body,
            .contents = compartment(mouth, wood),
            .leaves = {leaf(Side::Left), leaf(Side::Right)},
            // What keeps it shut is on the doors that it keeps shut, by the left one's free edge, and swings open
            // with it.
            .face = below ? Rect{-140, 20, 280, 130} : Rect{-144, -122, 136, 116},
            .faceOnLeaf = !below,
            .cavity = mouth.inset(28, 13),
            .trim = trim};
}

Prop wallCabinet(const Material& wood, const Material& trim) {
    const Rect carcass{-172, -112, 344, 234};
    const Rect door = carcass.inset(15, 12);
    Picture body;
    body.dropShadow(box(carcass), 10)
        .add(bothSides(Picture().solid(svg("M160 124v42q-14 0-16-16q-24 0-28-26z"), wood.darker(0.1))))
        .solid(svg("M-120 124H120Q70 128 40 142Q0 158-40 142Q-70 128-120 124z"), wood.darker(0.1))
        .add(timber(carcass, wood.darker(0.18), 4))
        .solid(svg("M-176-122Q-100-120-62-146Q0-178 62-146Q100-120 176-122z"), wood)
        .add(flourish({0, -140}, 116, trim))
        .roller(box({-190, -124, 380, 16}, 6), wood.lighter(0.08))
        .roller(box({-184, 116, 368, 13}, 6), wood.lighter(0.08));
    const Picture leaf = timber(door, wood, 2).add(fieldedPanel(door.inset(13), wood)).add(cornerCaps(door, 28, trim));
    return {.body = body,
            .contents = compartment(door, wood),
            .leaves = {swinging(leaf, Side::Left, wood, doorReach(door, carcass))},
            // The hinges lie on the stile beside the door, whose edge they hold once it has swung out, and not over
            // the opening, where they were left hanging in the air.
            .front = hinges(door.inset(-7, 0), Side::Left, trim),
            .face = around(door.centre(), 270, 160),
            .cavity = door.inset(34),
            .trim = trim};
}

Prop drawers(const Material& wood, const Material& trim) {
    const Rect carcass{-185, -126, 370, 278};
    const Rect upper{-168, -116, 336, 146};
    Picture body;
    body.add(feet(carcass, 17, wood))
        .add(timber(carcass, wood.darker(0.2), 2))
        .add(topOf({-200, -134, 400, 1}, 24, wood))
        .roller(box({-202, -136, 404, 14}, 6), wood.lighter(0.1))
        .roller(box({-192, 144, 384, 12}, 5), wood);
    // Below the one drawer the carcass is bare, with no front, field or pull of its own that could pass for a second
    // drawer, so that the drawer coming out over it, down to the rail at the foot, reads as pulled towards the player.
    body.roller(box({upper.x, 31, upper.w, 8}, 4), wood.darker(0.1));
    // The deep drawer has its pulls, so that it reads as a drawer that slides out at the player, and not as a flap
    // that drops.
    const Picture front = timber(upper, wood.lighter(0.06), 6)
                              .add(pinstripe(upper.inset(8), trim))
                              .add(bothSides(dropHandle({92, upper.centre().y}, trim)));
    // Pulled out, the front stands forward and lower, its top edge here.
    constexpr double frontTop = -12;
    // Behind it the drawer's box is seen from above, its back board well down in the dark hole that it came out of,
    // and its sides running out from there to the front, which has grown as it came out, so that it reads as a
    // drawer pulled out and not as a chest opened at its top.
    const Rect box{upper.x - 7, upper.y + 34, upper.w + 14, frontTop + 6 - upper.y - 34};
    return {.body = body,
            .contents = compartment(upper, wood).add(drawerBox(box, pine.darker(0.2))),
            // It comes out towards the player over the bare carcass, and grows as it comes, out over the stiles
            // beside it but within the carcass, so that it reads as a drawer drawn out at the player and not as a
            // front that has slid down the carcass.
            .leaves = {pulled(front, {upper.x - 7, upper.y, upper.w + 14, 146 - upper.y})},
            .face = around(upper.centre(), 290, 134),
            // What lies in the drawer stands on its floor, above the front's top edge, and may rise past its back.
            .cavity = {-120, frontTop - 110, 240, 110},
            .trim = trim};
}

Prop puzzleBox(const Material& wood, const Material& trim) {
    const Rect carcass{-184, -154, 368, 314};
    const Rect door = around(carcass.centre(), 316, 296);
    Picture body;
    body.add(feet(carcass, 9, trim))
        .add(topOf(carcass, 15, wood))
        .add(timber(carcass, wood.darker(0.1), 2))
        .add(bothSides(Picture().add(fretwork({-112, -6, 224, 12}, trim.base), Point{171, 3}, 1, 90)))
        .add(cornerCaps(carcass, 42, trim));
    const Picture leaf = timber(door, wood.darker(0.3), 4).add(moulding(door, 8, trim));
    // The door carries the puzzle: it opens to stand within the box, over the margin by its hinges, with the board
    // still on it, where swung out past the box's side it showed a bare back beside the box.
    constexpr double margin = 38;
    return {.body = body,
            .contents = compartment(door, painted(0x2B3F7A)),
            .leaves = {swingingAside(leaf, Side::Left, margin)},
            .face = door.inset(8),
            .cavity = door.inset(margin + 4, 60),
            .trim = trim};
}

}  // namespace vantorels::art::inline props

#include <algorithm>

#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

// The whole thing flies apart in wedges, and leaves its foot and some shards.
Prop shattering(const Picture& whole, const Material& material, const Rect& face) {
    constexpr int pieces = 5;
    Prop prop{.body = Picture().contactShadow({0, 162}, 220), .face = face, .cavity = {-115, 28, 230, 120}};
    prop.contents.solid(ellipse({-84, 122, 168, 36}), material.darker(0.5))
        .column(svg("M-56 168L-88 128L-64 142L-48 132L-24 150L4 138L30 150L56 134L68 142L88 126L56 168z"), material)
        .solid(svg("M-170 166l14-40l42 22l-8 18zM112 168l20-34l44 14l-6 18zM-108 168l10-14l18 14z"), material);
    // The unbroken picture lies over the wedges and vanishes first, so that no seams show while it is whole.
    prop.leaves = {{.picture = whole, .open = {.alpha = 0}, .ease = Ease::ExpoOut}};
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = 360.0 * piece / pieces;
        const double to = from + 360.0 / pieces;
        const Path wedge = polygon({{}, polar(70, from + 14), polar(260, from), polar(260, to), polar(70, to + 14)});
        const Point away = polar(110, (from + to) / 2);
        prop.leaves.push_back(falling(Picture().within(wedge, whole), {away.x, 70 + away.y / 2}, away.x / 2));
    }

    return prop;
}

Picture blossom(Point at, double radius, const Material& petals) {
    Picture picture;
    for (int petal = 0; petal < 6; ++petal)
        picture.ball(at + polar(radius * 0.6, petal * 60), radius * 0.42, petals, 1.3);
    return picture.ball(at, radius * 0.32, lemon, 1.3);
}

}  // namespace

Prop barrel(const Material& wood, const Material& hoops) {
    const Rect head{-138, -160, 276, 124};
    const Path staves = svg("M-138-98C-176-20-172 70-136 134C-100 180 100 180 136 134C172 70 176-20 138-98z");
    Path seams;
    for (const double x : {-108.0, -66.0, -22.0, 22.0, 66.0, 108.0})
        seams.moveTo({x, -98}).curveTo({x * 1.25, -20}, {x * 1.25, 80}, {x * 0.94, 170});
    const Picture bands = Picture()
                              .add(grain(staves.bounds(), Run::Down, 3))
                              .add(engraved(seams))
                              .column(svg("M-160-76C-120 2 120 2 160-76V-52C120 26-120 26-160-52z"), hoops)
                              .column(svg("M-160 86C-110 158 110 158 160 86V108C110 180-110 180-160 108z"), hoops)
                              .add(rivetRow({-40, -8}, {40, -8}, 2, hoops.lighter()))
                              .add(rivetRow({-40, 148}, {40, 148}, 2, hoops.lighter()));
    Picture body;
    body.contactShadow({0, 156}, 280)
        .column(staves, wood)
        .within(staves, bands)
        .stroke(staves, ink, 2.2)
        .solid(ellipse(head), wood.lighter(0.1));
    const Picture lid = Picture()
                            .within(ellipse(head.inset(9, 6)), planks(head, 4, wood.lighter(0.15)))
                            .stroke(ellipse(head.inset(9, 6)), ink, 2.5)
                            .solid(ellipse({44, -104, 36, 18}), pine);
    return {.body = body,
            .contents = Picture().column(ellipse(head.inset(9, 6)), wood.darker(0.65)).glow(head, lamplight.faded(0.2)),
            // The head is lifted off and stood on its edge against the barrel's side, in sight, so that what opened it
            // is plain and the mouth is clear.
            .leaves = {sliding(lid, {176, 112}, 86)},
            .face = {-120, 6, 240, 130},
            .faceOnLeaf = false,
            .cavity = around(head.centre(), 220, 110)};
}

Prop sack(const Material& fabric) {
    const Path bag =
        svg("M-36-92C-120-60-158 30-156 110Q-176 150-160 164Q-140 168-120 160Q0 178 120 160Q146 170 164 162Q174 146 "
            "154 110C156 30 120-60 36-92z");
    Path weave;
    for (double at = -170; at < 170; at += 9)
        weave.append(line({at, -100}, {at, 170})).append(line({-170, at}, {170, at + 6}));
    Picture tied =
        draped(svg("M-34-88Q-44-120-78-146Q-50-166-28-150Q0-174 26-152Q56-168 80-142Q44-120 34-88z"), fabric, 4);
    tied.add(padded(bag, fabric))
        .within(bag, Picture().stroke(weave, ink.faded(0.09), 1.2))
        .add(engraved(svg("M-22-84Q-60-50-72-14M0-84Q-4-56-10-34M22-84Q56-56 70-22M-130 130q20 14 46 14")))
        .solid(box({84, 92, 46, 42}, 3), fabric.darker(0.25), 1.3)
        .add(stitches({88, 96, 38, 34}, ink))
        .add(tube(svg("M-40-96Q0-84 40-96M-40-86Q0-74 40-86M30-86q30 10 30 46M30-86q44-4 56 24"), 6, oak));
    Picture slumped = padded(svg("M-140 50Q-186 110-168 160Q0 180 168 160Q186 110 140 50z"), fabric);
    slumped.outlined(ellipse({-138, 0, 276, 110}), fabric.darker(0.55).dark)
        .add(tube(blob({-150, -6, 300, 122}, 2), 18, fabric));
    return {.body = Picture().contactShadow({0, 162}, 300),
            .contents = slumped,
            .leaves = {{.picture = tied, .hinge = {0, 168}, .open = {.scaleY = 0.4, .alpha = 0}}},
            .face = {-100, -6, 200, 130},
            .cavity = {-90, -24, 180, 120}};
}

Prop urn(const Material& material, const Material& pattern) {
    const Path belly =
        svg("M-56-150Q-40-104-66-90C-150-60-140 50-46 136L-64 166H64L46 136C140 50 150-60 66-90Q40-104 56-150z");
    const Picture glaze = Picture()
                              .fill(box({-150, -72, 300, 32}).append(box({-150, 88, 300, 14})), pattern.base)
                              .add(fretwork({-130, -65, 260, 18}, material.light))
                              .stroke(svg("M-150-33H150M-150 81H150M-150-124H150M-150 138H150"), pattern.base, 3)
                              .icon("laurels", around({0, 24}, 92), pattern.base.faded(0.8))
                              .glow({-100, -80, 70, 150}, white.faded(0.3));
    Picture whole = bothSides(tube(svg("M50-128C150-160 180-70 112-36"), 13, material));
    whole.add(padded(belly, material))
        .within(belly, glaze)
        .add(crack({70, -30}, {40, 70}, 2))
        .stroke(belly, ink, 2.2)
        .column(box({-74, -166, 148, 20}, 9), material);
    return shattering(whole, material, {-95, -38, 190, 120});
}

Prop vase(const Material& material, const Material& pattern) {
    const Path belly =
        svg("M-58-164Q-22-130-34-84C-44-50-120-40-118 40C-116 90-76 130-58 150L-66 167H66L58 150C76 130 116 90 118 "
            "40C120-40 44-50 34-84Q22-130 58-164z");
    const Picture glaze = Picture()
                              .fill(box({-120, -170, 240, 22}).append(box({-120, 142, 240, 30})), pattern.dark)
                              .add(fretwork({-60, -106, 120, 16}, pattern.dark))
                              .add(fretwork({-100, 116, 200, 16}, pattern.dark))
                              .stroke(svg("M-120-40Q0-22 120-40M-120-48Q0-30 120-48"), pattern.base, 3)
                              .icon("hummingbird", around({-22, 36}, 100), pattern.base)
                              .icon("fern", around({62, 50}, 70), pattern.dark)
                              .glow({-100, -30, 60, 130}, white.faded(0.5));
    return shattering(padded(belly, material).within(belly, glaze).stroke(belly, ink, 2.2), material,
                      {-80, -16, 160, 120});
}

Prop flowerPot(const Material& pot, const Material& petals) {
    const Material green = emerald.darker(0.15);
    Picture plant = tube(svg("M0 14Q-6-60 4-120M-6 14Q-30-50-84-88M8 14Q40-40 88-76"), 5, green);
    const Picture leaf =
        Picture().solid(svg("M0 0Q-34-50 0-112Q34-50 0 0z"), green).stroke(line({0, -8}, {0, -92}), green.dark, 1.6);
    for (const double angle : {-76, 74, -22, 26, -52, 54})
        plant.add(leaf, Point{angle / 3, 16}, angle * angle > 4000 ? 1.1 : 0.85, angle);
    plant.add(blossom({4, -130}, 37, petals)).add(blossom({-88, -94}, 32, petals)).add(blossom({92, -82}, 30, petals));
    Picture body;
    body.contactShadow({0, 160}, 200)
        .column(box({-96, 150, 192, 18}, 8), pot.darker(0.15))
        .column(svg("M-106 40L-76 150Q0 166 76 150L106 40z"), pot)
        .add(speckles({-76, 70, 152, 76}))
        .column(svg("M-120 8V42C-90 74 90 74 120 42V8z"), pot.lighter(0.08))
        .solid(ellipse({-120, -16, 240, 50}), pot.lighter(0.15))
        .solid(ellipse({-108, -10, 216, 38}), walnut.darker(0.4));
    return {.body = body,
            .leaves = {falling(plant, {70, -50}, 25)},
            .face = {-80, 54, 160, 100},
            .faceOnLeaf = false,
            .cavity = {-85, -96, 170, 120}};
}

Prop basket(const Material& wicker, const Material& cloth) {
    const Rect mouth{-186, -78, 372, 126};
    const Path side = svg("M-186-14L-150 140C-110 178 110 178 150 140L186-14z");
    Path strands;
    for (int row = 0; row < 11; ++row) {
        for (int strand = -5; strand <= 5; ++strand) {
            const double x = (strand + row % 2 * 0.5) * (40 - row * 0.7);
            strands.append(box(around({x, 30 + row * 14 - x * x / 900}, 34 - row * 0.6, 12), 6));
        }
    }
    const Picture weave = Picture().outlined(strands, columnLit(wicker, side.bounds()), 1.2);
    Picture body;
    body.contactShadow({0, 158}, 310)
        .add(tube(svg("M-176-20C-170-204 170-204 176-20"), 15, wicker))
        .fill(side, wicker.darker(0.3).dark)
        .within(side, weave)
        .stroke(side, ink, 2.2)
        .column(ellipse(mouth), wicker.darker(0.6))
        .add(tube(ellipse(mouth), 14, wicker));
    const Path napkin =
        svg("M-178-16Q-150-84-50-90Q40-104 120-76Q176-54 180-14Q140 30 96 36L50 74L0 44Q-120 44-178-16z");
    Path checks;
    for (double at = -200; at < 200; at += 40) checks.append(box({at, -120, 20, 220}));
    const Picture stripes = Picture().fill(checks, cloth.base.faded(0.55));
    const Picture cover = padded(napkin, marble)
                              .within(napkin, stripes, Pose{.rotation = 30})
                              .within(napkin, stripes, Pose{.scaleY = 2, .rotation = -70});
    return {.body = body,
            .leaves = {falling(cover, {90, -60}, 20)},
            .face = {-130, 44, 260, 120},
            .faceOnLeaf = false,
            .cavity = around({0, -22}, 240, 112)};
}

namespace {

// The back and sides of a glass case seen through its open front: pale panes that the wall shows through, their
// edges in the trim and a streak of light on each, so that the case still reads as glass once its cover is off.
Picture glassBox(const Rect& pane, const Material& trim) {
    const Rect far{pane.x + 30, pane.y + 22, pane.w - 60, pane.h - 22};
    Picture panes;
    panes.fill(box(far), glass.light.faded(0.16))
        .stroke(line(pane.at(0, 0), far.at(0, 0)).append(line(pane.at(1, 0), far.at(1, 0))), trim.base.faded(0.8), 3)
        .stroke(box(far), trim.base.faded(0.8), 3)
        .stroke(line(far.at(0.12, 0.1), far.at(0.3, 0.02)), white.faded(0.45), 5)
        .stroke(line(far.at(0.2, 0.32), far.at(0.46, 0.1)), white.faded(0.3), 4);
    return panes;
}

}  // namespace

Prop glassCase(const Material& wood, const Material& trim, double base) {
    const double taller = base - 98;
    const Rect pane{-166, -136, 332, 190 - taller};
    const Rect stand{-180, 60 - taller, 360, base};
    Picture body;
    body.add(feet(stand, 11, trim))
        .add(glassBox(pane, trim))
        .add(padded(box({-124, 24 - taller, 248, 32}, 15), painted(0x8C2236)))
        .add(timber(stand, wood, 2))
        .add(pinstripe(stand.inset(10), trim))
        .roller(box({-194, 50 - taller, 388, 14}, 6), wood.lighter(0.1));
    // The glass top and the frame stay; the front pane swings out on its left edge, whole, and is seen standing open
    // beside the case, so that the case reads as opened rather than as one whose glass has gone.
    const Path top = tapered({-166, -164, 332, 28}, 34);
    body.outlined(top, glass.base.faded(0.75)).add(tube(top, 6, trim));
    const auto paneOf = [&](const Path& outline, const Path& rim) {
        return Picture()
            .fill(outline, downwards(pane, glass.light.faded(0.6), glass.base.faded(0.4)))
            .add(sheen(outline))
            .add(tube(rim, 6, trim));
    };
    // The pane hangs on a brass post at either corner of the case, which stays; its own frame runs round the other
    // three sides, clear of the post it turns on, so that its edge seen turning is only glass.
    const double clear = pane.x + 21;
    Picture posts;
    for (const double x : {pane.x - 4, pane.right() - 18}) posts.column(box({x, pane.y - 4, 22, pane.h + 8}, 3), trim);
    const Picture front =
        paneOf(box(pane), polyline({{clear, pane.y}, pane.at(1, 0), pane.at(1, 1), {clear, pane.bottom()}}));
    // Swung round, its free edge is the nearer and is seen the taller, so that the open pane reads as a whole pane
    // turned out towards the player, not as half of one; and it is soon past edge-on, so that it is seen so for most
    // of its swing. It stands on the line of the base's top, as it stood shut: seen taller, it rises above its hinged
    // edge and comes no lower, where its near corner came down over the base.
    const Rect shut = front.bounds();
    const double rise = std::min(2 * swungFlare(shut, 0.12, 24), pane.y + 168);
    const Path swung = polygon({pane.at(0, 0), {pane.right(), pane.y - rise}, pane.at(1, 1), pane.at(0, 1)});
    const Picture turned = paneOf(swung, swung);
    Leaf opening = swinging(front, Side::Left, turned);
    opening.hinge = {opening.hinge.x, pane.bottom()};
    opening.open.shear = 0;
    opening.ease = Ease::QuadOut;
    return {.body = body,
            .contents = Picture().glow(pane, lamplight.faded(0.4)),
            .leaves = {opening},
            .front = posts,
            .face = around(stand.centre(), 280, base - 8),
            .faceOnLeaf = false,
            .cavity = {-125, pane.y + std::max(12.0, 40 - taller), 250,
                       pane.bottom() - 20 - pane.y - std::max(12.0, 40 - taller)},
            .trim = trim};
}

Prop aquarium(const Material& frame, const Material& water) {
    const Rect tank{-200, -104, 400, 246};
    const Rect depths{-198, -84, 396, 224};
    Picture body;
    body.add(feet({-208, 0, 416, 160}, 9, frame))
        .fill(box(tank), downwards(tank, glass.darker(0.6).dark, glass.darker(0.3).dark));
    Picture full;
    full.fill(box(depths), downwards(depths, water.light, water.dark))
        .stroke(line(depths.at(0, 0), depths.at(1, 0)), white.faded(0.7), 3)
        .icon("clownfish", around({-86, -24}, 76), amber)
        .icon("tropical-fish", around({84, 30}, 70), lemon)
        .stroke(circle({130, -14}, 5).append(circle({140, -38}, 7)).append(circle({132, -64}, 4)), white.faded(0.7),
                1.5);
    Picture front;
    front.icon("algae", {-198, 26, 60, 104}, emerald)
        .icon("coral", {136, 64, 60, 66}, rose)
        .solid(svg("M-200 142V120Q-130 106-60 120T80 118T200 116V142z"), sandstone, 1.5)
        .add(speckles({-195, 122, 390, 18}))
        .add(sheen(box(tank)), Pose{.alpha = 0.7})
        .add(tube(box(tank), 6, frame))
        .add(topOf({-208, -124, 416, 1}, 18, frame))
        .plate({-210, -124, 420, 24}, frame, 4)
        .plate({-210, 140, 420, 22}, frame, 4);
    return {.body = body,
            .leaves = {{.picture = full, .hinge = depths.at(0.5, 1), .open = {.scaleY = 0.1, .alpha = 0}}},
            .front = front,
            .face = around({0, 10}, 280, 150),
            .cavity = {-130, -36, 260, 140}};
}

}  // namespace vantorels::art::inline props

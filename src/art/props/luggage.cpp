#include <cmath>

#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

constexpr double closeUpTop = -170;
// How much narrower a case's front is at its far edge, each side, for its width, once thrown back and leaning away.
constexpr double leaning = 0.045;

// Four corners, rounded off by `corner`: the outline of a case's front seen at a slant.
Path rounded(const std::vector<Point>& corners, double corner) {
    Path outline;
    const std::size_t count = corners.size();
    for (std::size_t at = 0; at < count; ++at) {
        const Point before = corners[(at + count - 1) % count];
        const Point here = corners[at];
        const Point after = corners[(at + 1) % count];
        const auto towards = [&](Point other) {
            const Point step = other - here;
            const double length = std::hypot(step.x, step.y);
            return here + step * (corner / length);
        };
        if (at == 0)
            outline.moveTo(towards(before));
        else
            outline.lineTo(towards(before));
        outline.curveTo(here, here, towards(after));
    }
    return outline.close();
}

// The front of a case seen from inside once it is thrown over: its far edge, at the foot of `area`, leans away from
// the player and so is drawn narrower.
Path leaningAway(const Rect& area, double corner) {
    const double taper = area.w * leaning;
    return rounded(
        {area.at(0, 0), area.at(1, 0), {area.right() - taper, area.bottom()}, {area.x + taper, area.bottom()}}, corner);
}

// A case that stands on its edge, and whose front swings up on its top edge and over, as the lid of a case lying on
// its back opens: thrown open, it stands above the case, leaning back, with its lining towards the player. The case
// stands low in its close-up, so that the open front has room above it within the view, and nothing of it comes
// down towards the way back below. `handle` is what the case carries on its top.
Prop uprightCase(const Rect& closed, const Picture& front, const Picture& handle, const Material& outside,
                 const Material& lining) {
    constexpr Point by{0, 20};
    const Rect shell = closed.moved(by);
    const Rect mouth = shell.inset(13);
    const Picture inside = Picture()
                               .within(box(mouth, 14), compartment(mouth, lining))
                               .stroke(box(mouth, 14), ink, 2)
                               .add(stitches(mouth.inset(34), lining.light.faded(0.4)));
    const Rect padding = shell.inset(16, 18);
    const Rect pocket{padding.x + 10, padding.bottom() - padding.h * 0.3, padding.w - 20, padding.h * 0.3 - 8};
    const Picture underside =
        Picture()
            .solid(leaningAway(shell, 24), outside.darker(0.2), 3)
            .outlined(leaningAway(padding, 16), downwards(padding, lining.darker(0.45).dark, lining.base))
            .add(stitches(padding.inset(14, 12), lining.light.faded(0.45)))
            .solid(leaningAway(pocket, 8), lining.darker(0.25), 2)
            .add(stitches(pocket.inset(8, 6), lining.light.faded(0.35)));
    // The front is the outside of a lid of real depth, and as it turns up and over that depth is seen: first the lid's
    // lower wall under its rising edge, in shade, then its far wall standing above the lining once it is thrown back.
    // Each wall is a slice of the lid's own outline, hidden under the front while it is shut, so that the closed case
    // looks as it always has; the lower wall draws away to nothing as the lining turns towards the player.
    constexpr double farWall = 14;     // the far wall's height above the lining, thrown back
    constexpr double depth = 20;       // the lower wall's height when the lid stands edge-on
    constexpr double lowerSlice = 68;  // enough that the lower wall never parts from the rising edge
    // Its free edge, swung up to edge-on, is as much nearer the player as its far edge is further once thrown back.
    constexpr double nearing = leaning * 1.5;
    const double height = shell.y - closeUpTop - 2 - farWall;
    const double turns = height / shell.h;  // how tall the front stands thrown back, for each unit of its height shut
    const Path outline = box(shell, 24);
    const auto slice = [&](double tall, const Material& material) {
        const Rect band{shell.x - 4, shell.bottom() - tall, shell.w + 8, tall + 4};
        return Picture().within(box(band), Picture().fill(outline, material.base).stroke(outline, ink, 3));
    };
    // Drawn away, the lower wall is a hair's breadth across the lining, where the front thrown back is narrower than it
    // stood: it is drawn no wider than the front there, so that no line sticks out past the case on either side.
    const double wallDown = depth * (1 + turns) - height;
    const double narrowed = shell.w * (1 - 2 * leaning * -wallDown / height) - 8;
    const Leaf lowerWall{.picture = slice(lowerSlice, outside.darker(0.4)),
                         .hinge = shell.at(0.5, 0),
                         .open = {.y = wallDown, .scaleX = narrowed / (shell.w + 12), .scaleY = 0.01}};
    const Leaf farEdge{.picture = slice(farWall / turns, outside.lighter(0.05)),
                       .hinge = shell.at(0.5, 0),
                       .open = {.y = -farWall, .scaleX = 1 - 2 * leaning, .scaleY = -turns}};
    return {.body = Picture()
                        .contactShadow(shell.at(0.5, 1), shell.w)
                        .add(padded(box(shell.inset(12, 0).moved({0, -20}), 22), outside.lighter(0.12)))
                        .solid(box(shell, 24), outside.darker(0.25))
                        .add(handle, by),
            .contents = inside,
            .leaves = {{.picture = Picture().add(front, by),
                        .hinge = shell.at(0.5, 0),
                        .open = {.scaleY = -height / shell.h},
                        .reverse = underside,
                        .nearing = nearing},
                       farEdge,
                       lowerWall},
            .face = around(shell.centre(), 280, 150),
            .cavity = mouth.inset(38, 34)};
}

}  // namespace

Prop suitcase(const Material& hide, const Material& trim) {
    const Rect shell{-208, -84, 416, 232};
    Picture front = padded(box(shell, 24), hide);
    front.add(stitches(shell.inset(13), hide.lighter(0.5).light))
        .add(scratches(shell, 3))
        .add(bothSides(Picture()
                           .solid(box({148, -86, 28, 236}, 2), hide.darker(0.4))
                           .add(tube(box({145, -26, 34, 30}, 5), 4, trim))
                           .add(rivetRow({162, 24}, {162, 64}, 3, ebony, 2.2))
                           .solid(svg("M209-46V-62Q209-85 186-85H178Q180-52 209-46zM209 110V126Q209 149 186 "
                                      "149H178Q180 116 209 110z"),
                                  trim)))
        .add(Picture().solid(box(around({}, 66, 30), 4), paper, 1.2).add(handwriting({-26, -10, 70, 16}, 1, ruby.dark)),
             Point{-96, -62}, 1, -7);
    const Picture handle = Picture()
                               .add(carryHandle({0, -95}, 140, 46, hide.darker(0.3), trim))
                               .add(bothSides(Picture().solid(svg("M140-105h26l10 21h-28z"), hide.darker(0.35))));
    Prop prop = uprightCase(shell, front, handle, hide, painted(0x3F6B5E));
    prop.trim = trim;
    return prop;
}

Prop briefcase(const Material& shell, const Material& trim) {
    const Rect outline{-198, -84, 396, 232};
    Picture front = padded(box(outline, 24), shell);
    front.add(tube(box(outline.inset(4), 20), 6, trim))
        .add(engraved(svg("M-172-56H172M-172 120H172M-160-46V110M160-46V110")))
        .add(sheen(box(outline, 24)), Pose{.alpha = 0.5})
        .add(bothSides(Picture().plate({96, -88, 52, 26}, trim, 4).recess({106, -80, 32, 10}, trim, 3)));
    Prop prop = uprightCase(outline, front, carryHandle({0, -95}, 124, 44, shell, trim), shell, painted(0x7A2430));
    prop.trim = trim;
    return prop;
}

Prop jewelBox(const Material& enamel, const Material& trim) {
    // The box sits low in its close-up, so that its lid thrown back stands at a good part of its height within the
    // view, and the belly under it keeps the room for its fittings.
    constexpr double sunk = 40;
    const Rect top{-172, -112 + sunk, 344, 120};
    const Path belly = svg("M-172 46H172C193 72 186 118 164 146H-164C-186 118-193 72-172 46z");
    const Path shape = svg("M-176 0C-176-60-164-106-146-114Q0-136 146-114C164-106 176-60 176 0z");
    Picture lid = padded(shape, enamel);
    lid.add(tube(svg("M-152-24C-152-60-144-90-132-97Q0-116 132-97C144-90 152-60 152-24z"), 3, trim))
        .add(bothSides(flourish({84, -60}, 104, trim)))
        .solid(star({0, -62}, 25, 33, 12), trim)
        .ball({0, -62}, 19, rose)
        .add(sheen(shape))
        .roller(box({-181, -10, 362, 19}, 8), trim)
        .add(rivetRow({-166, -1}, {166, -1}, 22, marble, 4.5));
    Prop prop = liddedBox(top, Picture().add(lid, Point{0, sunk}), shape.transformed(posed({0, sunk}).matrix()), trim,
                          painted(0xA8305A));
    prop.body.contactShadow({0, 162}, 330)
        .add(padded(belly, enamel))
        .roller(box({-170, 140, 340, 12}, 6), trim)
        .add(bothSides(Picture()
                           .add(flourish({}, 76, trim), Point{160, 96}, 1, 92)
                           .solid(svg("M120 148h46q0 10 14 12q6 9-8 9q-24 0-30-12q-16 2-22-9z"), trim)));
    // The fittings have the belly's full width and height above its foot, so that a row of dials keeps its size.
    prop.face = {-155, 48, 310, 92};
    prop.trim = trim;
    return prop;
}

Prop locket(const Material& metal, const Material& jewel) {
    const Rect oval{-104, -90, 216, 252};
    Picture body;
    body.dropShadow(ellipse(oval), 8);
    for (int link = 0; link < 7; ++link)
        body.add(
            bothSides(tube(ellipse(around({16.0 + link * 16, -124 - link * (12 - link * 1.0)}, 20, 12)), 2.5, metal)));
    body.add(tube(circle({4, -106}, 16), 7, metal)).solid(ellipse(oval), metal.darker(0.15));
    Picture cover = padded(ellipse(oval), metal);
    cover.add(engraved(ellipse(oval.inset(14)).append(ellipse(oval.inset(20))), 1.4))
        .add(flourish({4, -36}, 96, metal.darker(0.4)))
        .add(flourish({4, 108}, 96, metal.darker(0.4)))
        .icon("hearts", around(oval.centre(), 70), jewel);
    const Picture lining =
        Picture().solid(ellipse(oval), metal, 3).solid(ellipse(oval.inset(18)), jewel.darker(0.3), 3);
    return {.body = body,
            .contents = sheet(ellipse(oval.inset(13)), paper),
            .leaves = {swinging(cover, Side::Left, lining)},
            .face = around(oval.centre(), 150, 140),
            .cavity = around(oval.centre(), 156, 130),
            .trim = metal};
}

}  // namespace vantorels::art::inline props

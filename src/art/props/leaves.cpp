#include "art/props/leaves.h"

#include <algorithm>

namespace vantorels::art::inline props {
namespace {

constexpr double widestReach = 238;
constexpr double highestReach = 168;
constexpr double boxTaper = 22;

Point hingeOf(const Rect& door, Side side) {
    return door.at(side == Side::Left ? 0 : 1, 0.5);
}

double awayFrom(Side hinge) {
    return hinge == Side::Left ? 1 : -1;
}

}  // namespace

Leaf swinging(const Picture& door, Side hinge, const Picture& reverse, double reach) {
    const Rect area = door.bounds();
    const Point pivot = hingeOf(area, hinge);
    const double room = widestReach + pivot.x * awayFrom(hinge);
    const double sag = std::clamp(highestReach - area.bottom(), 0.0, 20.0);
    return {.picture = door,
            .hinge = pivot,
            .open = {.scaleX = -std::min({room / area.w, 0.5, reach}), .shear = awayFrom(hinge) * sag / area.w},
            .reverse = reverse};
}

double swungFlare(const Rect& door, double share, double most) {
    const double sag = std::clamp(highestReach - door.bottom(), 0.0, 20.0);
    return std::max(0.0, std::min({door.h * share, most, door.y + highestReach, highestReach - door.bottom() - sag}));
}

Path swungPart(const Rect& part, const Rect& door, Side hinge, double by) {
    const double free = hinge == Side::Left ? door.right() : door.x;
    const double hinged = hinge == Side::Left ? door.x : door.right();
    const double at = hinge == Side::Left ? part.right() : part.x;
    const double from = hinge == Side::Left ? part.x : part.right();
    const double grow = by * (at - hinged) / (free - hinged);
    const double start = by * (from - hinged) / (free - hinged);
    return polygon(
        {{from, part.y - start}, {at, part.y - grow}, {at, part.bottom() + grow}, {from, part.bottom() + start}});
}

Leaf swinging(const Picture& door, Side hinge, const Material& inside, double reach) {
    const Rect area = door.bounds();
    // Swung round towards the player, the door's free edge is the nearer, and is seen taller than its hinged one:
    // the back is drawn widening away from the hinge, so that it reads as a door turned out, not as a panel squeezed
    // flat beside the opening.
    const double flare = swungFlare(area);
    const Rect back = area.inset(2);
    const Rect panel = area.inset(area.w / 5, area.h / 9);
    const Rect edge{hinge == Side::Left ? area.right() - area.w / 7 : area.x, area.y, area.w / 7, area.h};
    return swinging(door, hinge,
                    Picture()
                        .solid(swungPart(back, area, hinge, flare), inside.darker(0.15), 4)
                        .solid(swungPart(panel, area, hinge, flare * 0.6), inside, 3)
                        .solid(swungPart(edge.inset(2), area, hinge, flare), inside.lighter(0.15), 4),
                    reach);
}

Leaf swingingAside(const Picture& door, Side hinge, double reach) {
    // So steeply turned, it is seen square to the player's eye: its free edge no taller than its hinged one, and with
    // no sag, so that neither end of it stands out past the frame above or below. Turned on past edge-on it showed
    // its bare back, and the board that the player had just solved on it seemed to have gone.
    const Rect area = door.bounds();
    return {.picture = door,
            .hinge = hingeOf(area, hinge),
            .open = {.scaleX = std::min(reach, area.w) / area.w},
            .keepsFittings = true};
}

Leaf swingingIn(const Picture& door, Side hinge) {
    const Rect area = door.bounds();
    return {.picture = door,
            .hinge = hingeOf(area, hinge),
            .open = {.scaleX = 0.13, .shear = -awayFrom(hinge) * 14 / area.w}};
}

Leaf lifting(const Picture& lid, const Picture& reverse, double height) {
    const Rect area = reverse.bounds();
    return {.picture = lid, .hinge = area.at(0.5, 0), .open = {.scaleY = -height / area.h}, .reverse = reverse};
}

Leaf sliding(const Picture& slider, Point by, double rotation) {
    return {.picture = slider, .hinge = slider.bounds().centre(), .open = posed(by, 1, rotation)};
}

Leaf pulled(const Picture& front, const Rect& room) {
    const Rect closed = front.bounds();
    const double scale = std::min({1.08, room.w / closed.w, (room.bottom() - closed.y) / closed.h});
    const Point hinge = closed.at(0.5, 0);
    const Point by{room.centre().x - hinge.x, room.bottom() - closed.bottom() - closed.h * (scale - 1)};
    return {.picture = front, .hinge = hinge, .open = posed(by, scale), .ease = Ease::QuadOut};
}

Leaf gathered(const Picture& picture, Point edge, double across, double down) {
    return {.picture = picture, .hinge = edge, .open = {.scaleX = across, .scaleY = down}};
}

Leaf sinking(const Picture& slab) {
    return gathered(slab, slab.bounds().at(0.5, 1), 1, 0.04);
}

Leaf falling(const Picture& piece, Point by, double rotation) {
    Leaf leaf = sliding(piece, by, rotation);
    leaf.open.alpha = 0;
    leaf.ease = Ease::QuadIn;
    return leaf;
}

Leaf fading(const Picture& cover) {
    return {.picture = cover, .open = {.alpha = 0}};
}

Prop liddedBox(const Rect& top, const Picture& lid, const Path& outline, const Material& shell, const Material& lining,
               const Picture& marks) {
    const Path rim = tapered(top, boxTaper);
    const Rect mouth = top.inset(12, 7);
    const Rect back{mouth.x + boxTaper, mouth.y, mouth.w - 2 * boxTaper, mouth.h};
    const Material shaded = lining.darker(0.3);
    const Picture inside = Picture()
                               .solid(rim, shell.lighter(0.15))
                               .fill(tapered(mouth, boxTaper - 2), shaded.dark)
                               .fill(box(back), downwards(back, shaded.base, shaded.darker(0.3).dark))
                               .glow(back, lamplight.faded(0.25))
                               .stroke(tapered(mouth, boxTaper - 2), ink, 2);
    // Thrown back, the lid stands on the back edge of the rim, hinged there, and is seen from below: its rim, as wide
    // as the box's back edge at the hinge and a little narrower at its free edge, which leans away; within it the
    // hollow of the lid, lined, with its end walls curving away on either side, a dome's ends as a dome's and a flat
    // lid's as the shallow walls of a slab. What stands on the lid's outside, and its own outline, are out of sight
    // behind it: drawn upside down over the box they read as a bowl hanging in the air.
    // The underside is drawn where the lid lies shut, and turned over with it, so its hinge edge is the top of `plain`.
    const Rect plain = outline.bounds();
    const double hinged = top.w - 2 * boxTaper;
    const double lean = std::min(8.0, hinged * 0.025);
    const double centre = top.centre().x;
    // A dome's ends stand deep in the middle of its height; a slab's walls, and a hipped lid's, are as shallow there
    // as at its top.
    const auto inFrom = [&](double down) {
        const double y = plain.y + down;
        double in = 0;
        while (in < plain.w / 2 && !outline.encloses({plain.x + in, y})) in += 1;
        return in;
    };
    const double atTop = inFrom(3);
    const bool domed = atTop > plain.w * 0.04 && inFrom(plain.h * 0.5) < atTop * 0.3;
    const double wall = domed ? std::clamp(hinged * 0.06, 8.0, 22.0) : 0;
    // A dome stood on end still shows its curve: its free edge, the dome's own outline seen from below, arches up in
    // the middle, so that the lid thrown back is plainly the domed one that was shut, and not a flat slab.
    const double arch = domed ? plain.h * 0.22 : 0;
    // From the free edge's corner at `from` over to the other side, arching in the middle up to `peak`.
    const auto arched = [&](Path path, Point from, double peak) {
        const Point to{2 * centre - from.x, from.y};
        if (arch == 0) return path.lineTo(to);
        const double pull = peak + (peak - from.y) / 3;
        return path.curveTo({from.x, pull}, {to.x, pull}, to);
    };
    const auto rimOf = [&](double inset) {
        const double atHinge = hinged / 2 - inset;
        const double atEdge = hinged / 2 - lean - inset;
        return arched(Path()
                          .moveTo({centre - atHinge, plain.y + inset})
                          .lineTo({centre + atHinge, plain.y + inset})
                          .lineTo({centre + atEdge, plain.bottom() - inset - arch}),
                      {centre + atEdge, plain.bottom() - inset - arch}, plain.bottom() - inset)
            .close();
    };
    const double edge = std::clamp(std::min(hinged, plain.h) * 0.07, 5.0, 10.0);
    // The hollow's outline: its sides bow inwards where the end walls stand deepest, midway up the lid.
    const double inner = hinged / 2 - edge;
    const double innerEdge = inner - lean;
    const double middle = (plain.y + plain.bottom()) / 2;
    const double corner = plain.bottom() - edge - arch;
    const Path hollow =
        arched(Path()
                   .moveTo({centre - inner, plain.y + edge})
                   .lineTo({centre + inner, plain.y + edge})
                   .curveTo({centre + inner - wall * 1.3, middle - plain.h * 0.2},
                            {centre + innerEdge - wall * 1.3, corner - plain.h * 0.1}, {centre + innerEdge, corner}),
               {centre + innerEdge, corner}, plain.bottom() - edge)
            .curveTo({centre - innerEdge + wall * 1.3, corner - plain.h * 0.1},
                     {centre - inner + wall * 1.3, middle - plain.h * 0.2}, {centre - inner, plain.y + edge})
            .close();
    // By the hinge it is in the shadow of the box; its free edge leans back into the light.
    const auto inShade = [&](const Material& material) {
        return downwards(plain, material.darker(0.45).dark, material.lighter(0.1).base);
    };
    const Material lined = lining.darker(0.15);
    Picture underside;
    underside.fill(rimOf(0), inShade(shell))
        .fill(rimOf(edge), inShade(shell.darker(0.25)))
        .fill(hollow, inShade(lined))
        .glow({centre - inner * 0.7, middle - plain.h * 0.05, inner * 1.4, plain.h * 0.4}, lined.light.faded(0.35))
        // The marks come in to the width of the rim at the hinge, and lie in the box's shadow there as the lid does.
        .within(rimOf(0), marks, {.x = centre * (1 - hinged / plain.w), .scaleX = hinged / plain.w})
        .fill(rimOf(0), downwards(plain, ink.faded(0.4), ink.faded(0)))
        .stroke(hollow, shell.darker(0.6).dark, 2.5)
        .stroke(rimOf(edge), ink.faded(0.5), 1.5)
        .stroke(rimOf(0), ink, 2.5);
    // It turns over its own top and comes down onto the back edge of the rim, so that it stands on the box with no
    // gap under it and nothing of it in the box, as far as the room above lets it. It draws in to the width of that
    // edge all the way up, as its front edge goes back from the player: lifted part way it was seen as wide as when
    // shut, a slab hanging out over the box's sides, and then at once the narrower lid standing on it.
    const double reach = std::min(highestReach + top.y, top.h * 0.7);
    const Point hinge = plain.at(0.5, 0);
    const double narrowed = std::min(1.0, hinged / plain.w);
    const Leaf thrownBack{
        .picture = lid,
        .hinge = hinge,
        .open = {.y = top.y - plain.y, .scaleX = narrowed, .scaleY = -reach / plain.h},
        .reverse = Picture().add(underside, Pose{.x = hinge.x * (1 - 1 / narrowed), .scaleX = 1 / narrowed})};
    return {.contents = inside, .leaves = {thrownBack}, .faceOnLeaf = false, .cavity = top.inset(boxTaper + 16, 4)};
}

Picture drawerTray(const Rect& slot, const Material& material) {
    const Rect bottom = slot.inset(16, 0);
    return Picture()
        .solid(tapered(slot.inset(-6, 0), 8), material.lighter(0.1))
        .outlined(tapered(slot.inset(4, 0), 8), material.darker(0.3).dark)
        .fill(tapered(bottom, 8), downwards(bottom, material.darker(0.6).dark, material.base))
        .add(grain(bottom.inset(10), Run::Across, 2))
        .glow(bottom, lamplight.faded(0.2));
}

}  // namespace vantorels::art::inline props

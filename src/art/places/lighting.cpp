#include "art/places/lighting.h"

#include "art/places/brush.h"
#include "art/places/perspective.h"

namespace vantorels::art {
namespace {

using namespace brush;

constexpr double closeUpHorizon = closeUpFloor - 38;

// Larger, as it is nearer, and veiled in its own colour so that it does not compete with the subject.
Picture enlarged(const Finish& finish, double scale, double veil, unsigned seed) {
    return Picture()
        .add(texture(finish, {0, 0, viewRect.w / scale, viewRect.h / scale}, seed), {}, scale)
        .fill(box(viewRect), mix(finish.material.base, finish.material.dark, 0.45).faded(veil));
}

Picture junction() {
    constexpr double y = closeUpHorizon;
    return Picture()
        .fill(box({0, y - 70, viewRect.w, 70}), fadingShade({0, y}, {0, y - 70}, 0.5))
        .fill(box({0, y, viewRect.w, 40}), fadingShade({0, y}, {0, y + 40}, 0.55));
}

Picture nearFloor(const Finish& finish, unsigned seed) {
    constexpr double scale = 1.7;
    const Picture floor = floorInPerspective(finish, {viewRect.w / 2, 290}, 413, seed);
    return Picture().within(box({0, closeUpHorizon, viewRect.w, viewRect.h - closeUpHorizon}), floor,
                            posed({viewRect.w / 2 * (1 - scale), closeUpHorizon - 413 * scale}, scale));
}

Picture nearTable(const Material& material, unsigned seed) {
    Scatter scatter(seed);
    const Rect top{0, closeUpHorizon, viewRect.w, 78};
    const Rect edge{0, top.bottom(), viewRect.w, 20};
    const Rect apron{0, edge.bottom(), viewRect.w, viewRect.h - edge.bottom()};
    return Picture()
        .fill(box(top), downwards(top, material.base, mix(material.base, material.light, 0.6)))
        .add(woodGrain(top, material, scatter))
        .fill(box(edge), downwards(edge, material.base, material.dark))
        .add(woodGrain(edge, material, scatter))
        .fill(box(apron), mix(material.dark, shadow, 0.6))
        .stroke(line(edge.at(0, 0), edge.at(1, 0)), material.light, 2)
        .stroke(line(top.at(0, 0), top.at(1, 0)), ink, 1.5);
}

}  // namespace

Picture falloff(Point lamp, Color light, double gloom) {
    // Light gives way to shade where both are transparent: a blend of the two would show as a grey ring.
    const Paint paint = movie::RadialGradient{lamp,
                                              500,
                                              {{0, light.faded(0.23)},
                                               {0.1, light.faded(0.2)},
                                               {0.24, light.faded(0.1)},
                                               {0.39, light.faded(0)},
                                               {0.391, shadow.faded(0)},
                                               {0.52, shadow.faded(gloom * 0.2)},
                                               {0.75, shadow.faded(gloom * 0.62)},
                                               {1, shadow.faded(gloom * 0.92)}}};
    return Picture().overlay(Picture().fill(box(viewRect), paint));
}

Picture vignette() {
    const Paint paint = movie::RadialGradient{
        viewRect.centre(), 450, {{0.58, shadow.faded(0)}, {0.8, shadow.faded(0.13)}, {1, shadow.faded(0.42)}}};
    return Picture().overlay(Picture().fill(box(viewRect), paint));
}

Picture inShade(const Picture& picture) {
    return Picture(picture).add(picture.silhouette(ink.faded(0.3)));
}

Picture floorInPerspective(const Finish& finish, Point vanishingPoint, double horizon, unsigned seed) {
    const Perspective perspective(vanishingPoint);
    const Rect plan{0, 0, viewRect.w, perspective.depthAtY(horizon, viewRect.h) + 1};
    const Rect seen{0, horizon, viewRect.w, viewRect.h - horizon};
    Picture floor = perspective.level(texture(finish, plan, seed), horizon);
    if (finish.pattern == Pattern::Grass) {
        // Blades stand up, so they cannot be part of the plan.
        Scatter scatter(seed);
        Tones tufts;
        for (int left = countFor(seen, 17); left > 0; --left) {
            const Point foot = somewhereIn(seen, scatter);
            const double size = 3 + (foot.y - horizon) * scatter.between(0.03, 0.08);
            const auto at = [&](double x, double y) { return foot + Point{x, y} * size; };
            tufts.add(polygon({at(-0.3, 0), at(-0.6, -0.8), at(-0.1, -0.25), at(0.05, -1.2), at(0.2, -0.25),
                               at(0.7, -0.7), at(0.35, 0)}),
                      scatter);
        }
        floor.add(tufts.painted(finish.material, 0.7));
    }
    return Picture().within(box(seen), floor);
}

void addCloseUps(Place& place, const CloseUpSet& set) {
    const Picture light = falloff(viewRect.at(0.47, 0.43), set.light, 0.88);
    const Picture wall = enlarged(set.wall, 2.1, 0.42, set.seed);
    const Picture behind = set.distance.empty() ? wall : set.distance;
    place.wall = Picture(wall).add(light);
    place.ground = Picture(behind).add(nearFloor(set.floor, set.seed)).add(junction()).add(light);
    place.shelf = Picture(behind).add(nearTable(set.table, set.seed)).add(junction()).add(light);
    place.tabletop =
        enlarged(set.flatThingsLieOn.value_or(Finish{Pattern::Boards, set.table}), 3, 0.3, set.seed).add(light);
}

}  // namespace vantorels::art

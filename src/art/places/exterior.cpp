#include "art/places/exterior.h"

#include "art/places/brush.h"

namespace vantorels::art {
namespace {

using namespace brush;

constexpr double eyeHeight = 150;

Picture stoneCourse(const Rect& strip, const Material& material) {
    Path joints;
    for (double x = strip.x + 46; x < strip.right() - 10; x += 52)
        joints.append(line({x, strip.y}, {x, strip.bottom()}));
    return Picture().plate(strip, material, 1.5, 1.3).stroke(joints, material.dark, 1.2);
}

Picture roofOf(const Facade& facade, const Rect& wall, unsigned seed) {
    Picture picture;
    const auto strip = [&](double y, double height, double overhang) {
        return Rect{wall.x - overhang, wall.y + y, wall.w + 2 * overhang, height};
    };
    switch (facade.roof) {
        case Roof::Ruined: break;
        case Roof::Coping: picture.add(stoneCourse(strip(-10, 13, 5), facade.trim)); break;
        case Roof::Cornice: {
            Path dentils;
            for (double x = wall.x + 3; x < wall.right() - 8; x += 16) dentils.append(box({x, wall.y + 6, 8, 8}));
            picture.outlined(dentils, facade.trim.base, 1).plate(strip(-4, 11, 4), facade.trim.darker(0.15), 0, 1.3);
            picture.add(stoneCourse(strip(-13, 10, 10), facade.trim));
            break;
        }
        case Roof::Tiled: {
            const Rect slope = strip(-52, 54, 16);
            const Path outline =
                polygon({slope.at(0, 1), {slope.x + 34, slope.y}, {slope.right() - 34, slope.y}, slope.at(1, 1)});
            picture.within(outline, texture({Pattern::Brick, facade.trim}, {0, 0, slope.w * 2, slope.h * 1.6}, seed),
                           {slope.x, slope.y, 0.5, 1 / 1.6});
            picture.outlined(outline, fadingShade(slope.at(0, 1), slope.at(0, 0), 0.3), 1.5);
            picture.roller(box(strip(0, 7, 18), 3), iron, 1.2);
            break;
        }
        case Roof::Gable: {
            const Point peak = wall.at(0.5, 0) - Point{0, wall.w / 5};
            const Path verge = polyline({wall.at(0, 0) + Point{-16, 6}, peak, wall.at(1, 0) + Point{16, 6}});
            const Path gable = polygon({wall.at(0, 0), peak, wall.at(1, 0)});
            picture.within(gable, texture({Pattern::Planks, facade.finish.material.darker(0.2)}, gable.bounds(), seed)
                                      .stroke(verge, shadow.faded(0.35), 40));
            picture.plate(strip(-4, 9, 0), facade.trim, 0, 1.2)
                .stroke(verge, ink, 15)
                .stroke(verge, facade.trim.base, 12);
            picture.stroke(verge.transformed({.ty = -4}), facade.trim.light, 2.5);
            break;
        }
    }
    return picture;
}

Picture building(const Facade& facade, double horizon, unsigned seed) {
    const Rect wall{facade.left, facade.top, facade.right - facade.left, horizon - facade.top};
    Path outline = box(wall);
    if (facade.roof == Roof::Ruined) {
        Scatter scatter(seed);
        outline = line(wall.at(1, 1), wall.at(0, 1));
        for (double step = 0; step < 12; ++step) {
            const double drop = scatter.between(0, step == 0 || step == 11 ? 0.45 : 0.16);
            outline.lineTo(wall.at(step / 12, drop)).lineTo(wall.at((step + 0.92) / 12, drop));
        }
        outline.close();
    }
    Picture face = texture(facade.finish, wall, seed);
    face.fill(box(wall),
              fadingShade(wall.at(0, 0), wall.at(0, 0) + Point{0, 56}, facade.roof == Roof::Ruined ? 0 : 0.6));
    face.fill(box(wall), fadingShade(wall.at(0, 1), wall.at(0, 1) - Point{0, 70}, 0.45));
    return Picture()
        .fill(box({wall.x, horizon, wall.w, 34}), fadingShade({0, horizon}, {0, horizon + 34}, 0.6))
        .within(outline, face)
        .stroke(outline, ink, 1.5)
        .add(roofOf(facade, wall, seed));
}

Picture pavement(const Exterior& scene, Point eye) {
    const Rect walk{0, scene.horizon, viewRect.w, scene.pavement};
    const Rect kerb{-4, walk.bottom(), viewRect.w + 8, 11};
    return Picture()
        .within(box(walk), floorInPerspective({Pattern::Flagstones, cement}, eye, scene.horizon, scene.seed))
        .fill(box({0, kerb.bottom(), viewRect.w, 16}), fadingShade(kerb.at(0, 1), kerb.at(0, 2.4), 0.7))
        .add(stoneCourse(kerb, cement));
}

// A ragged rim of rock around the view, `reach` deep at the sides.
Picture caveMouth(const Picture& rock, double dimness, Color rimLight, double reach, double foot, Scatter& scatter) {
    std::vector<Point> rim;
    const auto ragged = [&](Point at) { rim.push_back(somewhereIn(around(at, 22, 14), scatter)); };
    rim.push_back({-20, foot + 50});
    for (double y = foot; y > 110; y -= 42) ragged({reach * (0.7 + std::abs(y - 240) / 420), y});
    for (double x = reach + 24; x < viewRect.w - reach - 30; x += scatter.between(26, 54)) {
        const double sag = (x - viewRect.w / 2) * (x - viewRect.w / 2) / 1900;
        ragged({x, reach * 0.5 + sag});
        if (scatter.below(2) == 0) continue;
        const Point root = rim.back();
        rim.push_back(root + Point{8, scatter.between(20, 44)});
        rim.push_back(root + Point{17, 0});
    }
    for (double y = 120; y <= foot + 20; y += 42) ragged({viewRect.w - reach * (0.7 + std::abs(y - 240) / 420), y});
    rim.push_back({viewRect.w + 20, foot + 50});
    const Path edge = polyline(rim);
    const Path mass = Path(edge).lineTo({viewRect.w + 20, -20}).lineTo({-20, -20}).close();
    return Picture()
        .stroke(edge, shadow.faded(0.24), 30)
        .within(mass, Picture(rock)
                          .fill(box(viewRect), shadow.faded(dimness))
                          .stroke(edge, rimLight.faded(0.06), 18)
                          .stroke(edge, rimLight.faded(0.09), 7))
        .stroke(edge, ink, 1.6);
}

}  // namespace

Place exterior(const Exterior& scene) {
    const Weather weather = weatherOf(scene.sky);
    const Point eye{viewRect.w / 2, scene.horizon - eyeHeight};
    const Rect far{0, scene.horizon, viewRect.w, 60};
    // The tint goes into the materials, where it cannot dim the sky.
    const auto tinted = [&](const Material& material) {
        return material.towards({weather.tint.r, weather.tint.g, weather.tint.b, 255}, weather.tint.a / 255.0);
    };
    const Finish ground{scene.ground.pattern, tinted(scene.ground.material)};
    const bool wooded = scene.distance == Distance::Forest || scene.distance == Distance::Jungle;
    Finish wall = wooded ? Finish{Pattern::Planks, tinted(driftwood)} : Finish{Pattern::Rock, tinted(fieldstone)};

    const Rect sky{0, 0, viewRect.w, scene.horizon + 1 - scene.skyline};
    const Picture distance = Picture()
                                 .fill(box(viewRect), mix(weather.land, weather.haze, 0.25))
                                 .add(landscape(scene.sky, scene.distance, sky, scene.seed));
    Picture set = Picture(distance).add(floorInPerspective(ground, eye, scene.horizon, scene.seed));
    if (scene.pavement > 0) {
        set.add(pavement(scene, eye)).fill(box({0, scene.horizon, viewRect.w, scene.pavement + 11}), weather.tint);
    }
    set.fill(box(far), downwards(far, mix(weather.land, weather.haze, 0.25).faded(0.6), weather.land.faded(0)));
    set.add(scene.behind);
    unsigned seed = scene.seed;
    for (Facade facade : scene.facades) {
        facade.finish.material = tinted(facade.finish.material);
        facade.trim = tinted(facade.trim);
        set.add(building(facade, scene.horizon, ++seed));
        wall = facade.finish;
    }
    set.glow(around({scene.lamp.x, scene.horizon + 66}, 520, 130), scene.light.faded(0.24));
    set.add(scene.dressing).add(falloff(scene.lamp, scene.light, scene.sky == Sky::Day ? 0.25 : 0.5)).add(scene.lamps);

    Place place{.backdrop = Picture().within(box(viewRect), set), .light = vignette(), .horizon = scene.horizon};
    CloseUpSet closeUps{.wall = wall, .floor = ground, .table = driftwood, .light = scene.light, .seed = scene.seed};
    if (scene.facades.empty() || scene.openGround) {
        const double scale = closeUpFloor / scene.horizon;
        const Picture open = Picture(distance).add(scene.openGround ? scene.behind : Picture());
        closeUps.distance.within(box(viewRect), open, posed({viewRect.w / 2 * (1 - scale), -20}, scale));
        closeUps.distance.fill(box(viewRect), weather.land.faded(0.35));
    }
    closeUps.flatThingsLieOn = closeUps.floor;
    addCloseUps(place, closeUps);
    return place;
}

Place cavern(const Cave& cave) {
    constexpr double horizon = 330;
    Scatter scatter(cave.seed);
    const Finish wall{Pattern::Rock, cave.rock};
    Picture set = texture(wall, {0, 0, viewRect.w, horizon}, cave.seed);
    set.add(floorInPerspective(cave.ground, {viewRect.w / 2, horizon - eyeHeight}, horizon, cave.seed));
    Tones scree;
    for (double x = 30; x < viewRect.w; x += scatter.between(14, 46)) {
        const double size = scatter.between(16, 54);
        scree.add(polygon(raggedRing(around({x, horizon}, size, size * 0.45), 7, 0.25, scatter)), scatter);
    }
    set.add(scree.painted(cave.rock, 0.5, 1));
    set.fill(box({0, horizon - 80, viewRect.w, 80}), fadingShade({0, horizon}, {0, horizon - 80}, 0.45));
    set.fill(box({0, horizon, viewRect.w, 50}), fadingShade({0, horizon}, {0, horizon + 50}, 0.45));
    set.glow(around({cave.lamp.x, horizon + 70}, 520, 130), cave.light.faded(0.24));
    const Picture nearRock =
        Picture().add(texture(wall, {0, 0, viewRect.w / 1.8, viewRect.h / 1.8}, cave.seed + 1), {}, 1.8);
    set.add(caveMouth(nearRock, 0.3, cave.light, 84, 345, scatter));
    set.add(caveMouth(nearRock, 0.68, cave.light, 36, 430, scatter));
    set.add(cave.dressing).add(falloff(cave.lamp, cave.light, 0.66)).add(cave.lamps);

    Place place{.backdrop = Picture().within(box(viewRect), set), .light = vignette(), .horizon = horizon};
    addCloseUps(place,
                {.wall = wall, .floor = cave.ground, .table = driftwood, .light = cave.light, .seed = cave.seed});
    return place;
}

}  // namespace vantorels::art

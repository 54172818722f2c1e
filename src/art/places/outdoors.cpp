#include "art/places/brush.h"
#include "art/places/joinery.h"
#include "art/places/perspective.h"
#include "art/places/places.h"

namespace vantorels::art {
namespace {

// The palette's wall and trim are those of the foremost facade.
Exterior recoloured(const Palette& palette, Exterior scene) {
    scene.sky = palette.sky.value_or(scene.sky);
    scene.ground.material = palette.floor.value_or(scene.ground.material);
    scene.ground.pattern = palette.floorPattern.value_or(scene.ground.pattern);
    scene.distance = palette.distance.value_or(scene.distance);
    scene.light = palette.light.value_or(scene.light);
    scene.seed = palette.seed;
    if (!scene.facades.empty()) {
        Facade& front = scene.facades.back();
        front.finish.material = palette.wall.value_or(front.finish.material);
        front.finish.pattern = palette.wallPattern.value_or(front.finish.pattern);
        front.trim = palette.trim.value_or(front.trim);
    }
    return scene;
}

Material leavesOf(const Palette& palette, const Exterior& scene) {
    const Weather weather = weatherOf(scene.sky);
    return palette.accent.value_or(foliage).towards(weather.land, weather.tint.a / 255.0);
}

Picture washingLine(Point from, Point to) {
    constexpr double sag = 18;
    Picture picture;
    picture.stroke(brush::sagging(from, to, sag), ink, 1.4);
    double along = 0.14;
    for (const Material& cloth : {paper.darker(0.4), velvet.darker(0.2), slate, paper.darker(0.5)}) {
        const Point peg = onCord(from, to, sag, along);
        const Path garment = svg(along < 0.2 || along > 0.5 ? "M-20 0H20L25 13 16 16 13 10V36H-13V10L-16 16-25 13Z"
                                                            : "M-15 0H15L17 40Q0 36-14 42Z");
        picture.solid(garment.transformed({.tx = peg.x, .ty = peg.y}), cloth, 1);
        along += 0.23;
    }
    return picture;
}

Picture rails() {
    Path sleepers;
    for (double x = -20; x < viewRect.w + 20; x += 58) {
        const double lean = (x - viewRect.w / 2) * 0.13;
        sleepers.append(polygon({{x, 424}, {x + 20, 424}, {x + 23 + lean, 466}, {x + lean - 2, 466}}));
    }
    Picture picture;
    picture.outlined(sleepers, driftwood.darker(0.25).base, 1.2);
    for (const double y : {428, 452}) picture.roller(box({-4, y, viewRect.w + 8, 6}), steel.darker(), 1.1);
    return picture;
}

}  // namespace

Place street(const Palette& palette) {
    Exterior scene = recoloured(
        palette, {.facades = {{{Pattern::Ashlar, slate}, -10, 96, 40, Roof::Cornice},
                              {{Pattern::Plaster, yellowBrick.darker(0.2)}, 636, 730, 70, Roof::Tiled, slate},
                              {{Pattern::Brick, redBrick}, 130, 590, 104, Roof::Cornice}},
                  .pavement = 42,
                  .skyline = 160});
    scene.behind.add(railings(viewRect.w, 96), {viewRect.w / 2, 330});
    scene.lamps.add(litWindow(), {42, 124}).add(litWindow(), {42, 244}).add(litWindow(walnut, 46, 66), {686, 150});
    scene.dressing.add(pipework({{580, 110}, {580, 326}}, 7));
    scene.dressing.add(puddle(150, weatherOf(scene.sky).light, palette.seed), {170, 432}).add(puddle(100), {540, 450});
    scene.lamps.add(streetLamp(scene.light), {104, 364}).add(streetLamp(scene.light), {622, 364});
    return exterior(scene);
}

Place alley(const Palette& palette) {
    Exterior scene = recoloured(
        palette,
        {.facades = {{{Pattern::Brick, yellowBrick.darker(0.15)}, 140, 580, 146}}, .lamp = {300, 230}, .skyline = 120});
    const Weather weather = weatherOf(scene.sky);
    const Perspective perspective({viewRect.w / 2, 180});
    for (const double x : {150.0, 568.0}) {
        const Rect side{0, -40, 300, 370};
        const bool left = x < viewRect.w / 2;
        Picture wall =
            texture({Pattern::Brick, (left ? redBrick : slate).towards(weather.land, 0.35)}, side, palette.seed);
        wall.fill(box(side), gradient({}, {300, 0}, brush::shadow.faded(0.45), brush::shadow.faded(0.1)));
        wall.add(litWindow(walnut, 70, 70), {left ? 150.0 : 90.0, 90})
            .add(playbill(left ? "top-hat" : "saxophone", left ? velvet : slate), {170, 230});
        scene.dressing.add(perspective.upright(wall.stroke(box(side), ink, 2), x));
    }
    scene.dressing.add(washingLine({140, 58}, {580, 50})).add(pipework({{578, -10}, {578, 332}}, 8));
    scene.dressing.stroke(svg("M128 128H176M130 150Q150 146 160 128"), ink, 3);
    scene.lamps.add(hangingLantern(52, scene.light), {172, 128});
    scene.dressing.add(puddle(170, moonlight, palette.seed), {380, 430})
        .add(dustbin(), {654, 410}, 1.15)
        .add(cartons(), {60, 420});
    return exterior(scene);
}

Place yard(const Palette& palette) {
    Exterior scene =
        recoloured(palette, {.sky = Sky::Dusk,
                             .ground = {Pattern::Earth, soil},
                             .facades = {{{Pattern::Planks, driftwood}, 280, 730, 192, Roof::Coping, driftwood},
                                         {{Pattern::Boards, painted(0x4A6A66)}, 30, 290, 134, Roof::Gable, driftwood}},
                             .skyline = 90});
    const Material leaves = leavesOf(palette, scene);
    scene.behind.add(tree(leaves, palette.seed), {660, 330}, 0.9).add(picketFence(60), {10, 330});
    scene.lamps.add(hangingLantern(40, scene.light), {160, 92});
    scene.dressing.add(puddle(130, weatherOf(scene.sky).middle, palette.seed), {430, 436});
    scene.dressing.add(ivy(110, 80, leaves), {650, 184})
        .add(bush(leaves, 110), {14, 372})
        .add(fern(leaves), {700, 400});
    return exterior(scene);
}

Place garden(const Palette& palette) {
    Exterior scene = recoloured(palette, {.sky = Sky::Dusk,
                                          .distance = Distance::Forest,
                                          .ground = {Pattern::Grass, turf},
                                          .facades = {{{Pattern::RoughStone, fieldstone.lighter(0.1)}, -10, 730, 182}},
                                          .skyline = 85});
    const Material leaves = leavesOf(palette, scene);
    scene.behind.add(tree(leaves, palette.seed), {70, 330});
    Scatter scatter(palette.seed);
    for (double step = 0; step < 5; ++step) {
        const Rect slab =
            around({359 + scatter.between(-14, 14), 346 + step * (18 + step * 3)}, 66 + step * 20, 13 + step * 4);
        const Path stone = polygon(brush::raggedRing(slab, 9, 0.16, scatter));
        scene.dressing.fill(stone.transformed({.ty = 2.5}), fieldstone.darker().dark)
            .fill(stone, mix(fieldstone.base, leaves.base, 0.2));
    }
    scene.dressing.add(ivy(150, 100, leaves), {620, 174}).add(ivy(90, 60, leaves, 2), {130, 174});
    scene.dressing.add(bush(leaves, 140, rose.base), {28, 384}).add(bush(leaves, 130, paper.base, 2), {696, 392});
    return exterior(scene);
}

Place forest(const Palette& palette) {
    Exterior scene =
        recoloured(palette, {.distance = Distance::Forest, .ground = {Pattern::Grass, turf}, .light = rgb(0xCDEBD8)});
    const Material leaves = leavesOf(palette, scene);
    for (const double x : {150, 585}) scene.dressing.add(firTree(leaves.darker(0.35), palette.seed), {x, 338}, 0.8);
    scene.dressing.add(lightShaft(130, {-150, 380}, weatherOf(scene.sky).light), {480, 50});
    scene.dressing.add(tree(leaves, palette.seed), {36, 392}, 1.25)
        .add(tree(leaves.darker(0.15), palette.seed + 1), {694, 380}, 1.2);
    scene.dressing.add(fern(leaves), {26, 440}, 1.1).add(bush(leaves, 120), {700, 430});
    const Path fireflies = [&] {
        Scatter scatter(palette.seed);
        return brush::flecks({60, 220, 600, 130}, 70, {0.2, 0}, scatter);
    }();
    if (scene.sky != Sky::Day)
        scene.dressing.stroke(fireflies, lemon.light.faded(0.16), 8).stroke(fireflies, lemon.light, 2);
    return exterior(scene);
}

Place jungle(const Palette& palette) {
    Exterior scene =
        recoloured(palette, {.sky = Sky::Day,
                             .distance = Distance::Jungle,
                             .ground = {Pattern::Grass, turf.darker(0.15)},
                             .facades = {{{Pattern::Ashlar, painted(0x66705A)}, 150, 570, 126, Roof::Ruined}}});
    const Material leaves = leavesOf(palette, scene);
    scene.dressing.add(bush(leaves.darker(0.25), 150), {110, 340})
        .add(bush(leaves.darker(0.25), 150, {}, 2), {620, 340});
    scene.dressing.add(palmTree(leaves), {30, 390}, 1.25).add(palmTree(leaves, 2), {700, 380, -1.15, 1.15});
    scene.dressing.add(ivy(260, 110, leaves.darker()), {200, 0}).add(ivy(200, 90, leaves.darker(), 2), {520, 0});
    scene.dressing.add(fern(leaves), {24, 450}, 1.25).add(fern(leaves, 2), {700, 450}, 1.25);
    return exterior(scene);
}

Place desert(const Palette& palette) {
    Exterior scene =
        recoloured(palette, {.sky = Sky::Dusk,
                             .distance = Distance::Desert,
                             .ground = {Pattern::Sand, sandstone},
                             .facades = {{{Pattern::Glyphs, sandstone.darker(0.12)}, -40, 340, 112, Roof::Ruined}}});
    // An even seed puts the pyramids on the right, clear of the ruin.
    scene.seed *= 2;
    scene.dressing.add(palmTree(leavesOf(palette, scene)), {690, 372, -1.05, 1.05});
    scene.dressing.add(boulder(sandstone.darker(0.25), 100).picture, {30, 420})
        .add(boulder(sandstone.darker(0.25), 50, 2).picture, {350, 340});
    return exterior(scene);
}

Place harbour(const Palette& palette) {
    Exterior scene =
        recoloured(palette, {.distance = Distance::Sea,
                             .ground = {Pattern::Planks, driftwood},
                             .facades = {{{Pattern::Boards, painted(0x7A3A2C)}, -20, 300, 116, Roof::Gable, driftwood}},
                             .openGround = true});
    scene.behind.icon("shooner-sailboat", {372, 160, 92, 92}, weatherOf(scene.sky).land);
    scene.dressing.add(joinery::board({300, 324, 430, 10}, driftwood.darker()));
    for (const double x : {350, 470, 590}) scene.dressing.add(rope({x, 286}, {x + 120, 286}, 16));
    for (const double x : {350, 470, 590, 710})
        scene.dressing.column(box(joinery::standing(16, 62, {x, 338}), 4), driftwood.darker(0.2), 1.3);
    scene.lamps.add(hangingLantern(40, scene.light), {140, 66}).add(streetLamp(scene.light), {664, 372});
    scene.dressing.add(bollard(), {36, 420}, 1.2);
    return exterior(scene);
}

Place shipDeck(const Palette& palette) {
    Exterior scene = recoloured(palette, {.sky = Sky::Dusk,
                                          .distance = Distance::Sea,
                                          .ground = {Pattern::Planks, pine.darker(0.2)},
                                          .facades = {{{Pattern::Boards, mahogany}, -10, 280, 128, Roof::Coping, oak}},
                                          .openGround = true});
    const auto balustrade = [](double width) {
        Picture picture;
        const Picture baluster = joinery::turnedLeg(joinery::standing(11, 46), oak.darker(0.2));
        for (double x = 12; x < width; x += 26) picture.add(baluster, {x, 0});
        return picture.add(joinery::board({-4, -52, width + 8, 9}, oak));
    };
    scene.behind.add(balustrade(450), {276, 318})
        .add(joinery::board({276, 316, 450, 15}, walnut))
        .add(balustrade(280), {0, 120});
    Path shrouds;
    for (const double x : {660, 690, 720, 750}) shrouds.append(line({606, -40}, {x, 270}));
    for (double y = 60; y < 270; y += 26)
        shrouds.append(line({606 + (y + 40) * 0.174, y}, {606 + (y + 40) * 0.465, y}));
    scene.dressing.stroke(shrouds.append(line({600, -20}, {276, 72})), ink, 1.7);
    scene.dressing.contactShadow({600, 356}, 50).column(box({586, -10, 28, 366}), oak, 1.4);
    for (const double y : {130, 230, 344}) scene.dressing.column(box(around({600, y}, 32, 9), 2), iron, 1.1);
    scene.dressing.solid(svg("M420 30H740V70Q700 100 660 72Q620 102 580 72Q540 102 500 70Q456 92 420 30Z"),
                         palette.accent.value_or(paper.darker(0.25)), 1.4);
    scene.lamps.stroke(svg("M278 142H300M280 160L294 142"), ink, 3).add(hangingLantern(52, scene.light), {298, 142});
    scene.dressing.roller(box({404, 22, 340, 11}, 5), oak, 1.3);
    return exterior(scene);
}

Place cave(const Palette& palette) {
    const Material gem = palette.accent.value_or(jade);
    Cave grotto{.rock = palette.wall.value_or(slate),
                .ground = {Pattern::Earth, palette.floor.value_or(slate.darker(0.15))},
                .light = palette.light.value_or(rgb(0xA6EBE6)),
                .seed = palette.seed};
    grotto.dressing.add(puddle(190, gem.light, palette.seed), {470, 436})
        .add(lightShaft(70, {70, 380}, grotto.light), {300, 50});
    grotto.lamps.add(crystals(gem), {50, 400}, 1.1)
        .add(crystals(gem), {668, 372}, 0.8)
        .add(crystals(gem), {684, 176}, 0.55, -60);
    return cavern(grotto);
}

Place mine(const Palette& palette) {
    const Material wood = palette.trim.value_or(oak.darker(0.2));
    Cave gallery{.rock = palette.wall.value_or(fieldstone),
                 .ground = {Pattern::Earth, palette.floor.value_or(soil)},
                 .light = palette.light.value_or(rgb(0xFFC56E)),
                 .seed = palette.seed};
    gallery.dressing.add(rails()).add(timberPost(286, wood), {100, 350}).add(timberPost(286, wood), {618, 350});
    gallery.dressing.add(joinery::board({30, 44, 658, 24}, wood));
    gallery.lamps.add(hangingLantern(52, gallery.light), {359, 68});
    return cavern(gallery);
}

}  // namespace vantorels::art

#include "levels/zik/level33/places_art.h"

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/zik/level33/blasting_art.h"

namespace vantorels::levels::zik::level33 {
namespace {

using namespace art;

constexpr Finish cliff{Pattern::Rock, redRock};
constexpr Finish tin{Pattern::Corrugated, painted(0x5E7C80)};
constexpr Finish clapboard{Pattern::Boards, painted(0xB89468)};
constexpr Finish dust{Pattern::Sand, painted(0xC98E55)};

Picture saguaro(const Material& green = painted(0x4F7F45)) {
    return Picture()
        .contactShadow({}, 60)
        .add(tube(svg("M0-50H-16Q-28-50-28-62V-92M0-68H16Q27-68 27-80V-108"), 14, green))
        .column(archway({-11, -134, 22, 134}, 12), green)
        .stroke(svg("M-4-124V-2M4-124V-2"), green.dark.faded(0.5), 1);
}

// Buttes in the heat of the afternoon, down to y 400.
Picture canyon() {
    const Rect sky{0, 0, viewRect.w, 400};
    Picture view;
    view.fill(box(sky), gradient({0, 0}, {0, 200}, rgb(0xE9884A), rgb(0xFFE3A0)));
    view.glow(around({170, 84}, 380), white.faded(0.55)).fill(circle({170, 84}, 30), rgb(0xFFFBE6));
    view.fill(svg("M0 400V130L30 122L40 70H92L104 124L190 170L250 150L258 104H274L282 152L420 190L500 140L512 62H640"
                  "L650 110L668 112L672 80H690L696 130L718 142V400z"),
              downwards({0, 60, 1, 260}, rgb(0xC9704E), rgb(0xEDB07A)));
    view.fill(svg("M0 400V250L50 228L62 178H150L164 236L300 300L470 290L560 246L570 200H690L700 244L718 252V400z"),
              downwards({0, 170, 1, 230}, redRock.base, rgb(0xD08E58)));
    return view.stroke(svg("M60 192H152M56 210H156M568 214H692M564 230H696"), redRock.dark.faded(0.25), 3);
}

Picture spokedWheel(double radius, int spokes, const Material& metal) {
    Picture wheel;
    for (int spoke = 0; spoke < spokes; ++spoke)
        wheel.add(tube(line({}, polar(radius * 0.9, 15 + 360.0 * spoke / spokes)), radius * 0.11, metal));
    return wheel.solid(sector({}, radius * 0.8, radius), metal).ball({}, radius * 0.2, brass);
}

Picture dynamo() {
    Picture picture;
    picture.contactShadow({}, 90).solid(tapered({-38, -20, 76, 20}, 10), iron).ball({0, -44}, 33, painted(0x2F6A48));
    picture.solid(sector({0, -44}, 13, 25), copper, 1);
    for (double angle = 0; angle < 360; angle += 30)
        picture.stroke(line(Point{0, -44} + polar(13, angle), Point{0, -44} + polar(25, angle)), copper.dark, 1.2);
    return picture.ball({0, -44}, 10, steel);
}

Place canyonFloor(Exterior outside) {
    outside.sky = Sky::Day;
    outside.ground = dust;
    outside.behind = canyon();
    Place place = exterior(outside);
    addCloseUps(place, {.wall = clapboard, .floor = dust, .table = driftwood, .distance = canyon()});
    return place;
}

Picture wallOf(const Finish& finish) {
    Place place;
    addCloseUps(place, {.wall = finish, .floor = dust});
    return place.wall;
}

Picture oreHeap(const Rect& area) {
    Picture heap;
    Scatter scatter(3);
    for (unsigned lump = 0; lump < 22; ++lump) {
        const double down = lump / 21.0;
        const Point at = area.at(0.5 + scatter.between(-0.5, 0.5) * (0.3 + 0.7 * down), down);
        heap.add(hewn(blob(around(at, 62, 50), lump + 1), lump % 4 == 1 ? gold : stone.darker(0.15), lump));
    }
    return heap;
}

}  // namespace

Place camp() {
    Exterior outside{.facades = {{cliff, 238, 498, 74, Roof::Ruined},
                                 {tin, 498, 730, 128, Roof::Gable, rust},
                                 {clapboard, -10, 238, 122, Roof::Cornice, mahogany}},
                     .horizon = 300};

    outside.dressing.add(doorway(mahogany, 62, 138), {54, 301});
    outside.dressing.add(Picture()
                             .plate(around({}, 112, 34), painted(0x2F5A48), 5)
                             .icon("scales", around({}, 26), gold)
                             .add(bothSides(Picture().icon("gold-bar", around({35, 0}, 22), gold))),
                         {66, 122});
    outside.dressing.add(tube(svg("M368 300Q340 318 400 330T372 372"), 2.5, lemon));
    outside.dressing.add(saguaro(), {256, 318}, 0.55).add(saguaro(), Pose{700, 476, -0.8, 0.8});
    for (const Point root : {Point{176, 462}, Point{258, 440}, Point{470, 322}, Point{24, 340}})
        outside.dressing.add(tuft(root, 18, yellowBrick));
    return canyonFloor(outside);
}

Place mineMouth() {
    Exterior outside{.facades = {{cliff, 90, 730, 30, Roof::Ruined}}, .horizon = 390};
    outside.dressing.add(saguaro(), {668, 404}, 1.1);
    return canyonFloor(outside);
}

Place assayOffice() {
    Interior office{.wall = {Pattern::Damask, painted(0xA8783A)},
                    .floor = {Pattern::Boards, driftwood},
                    .ceiling = Ceiling::Beams,
                    .dado = Finish{Pattern::Planks, painted(0x2F5A48)},
                    .trim = mahogany,
                    .gloom = 0.6};
    office.leftWall.add(
        window({.width = 76, .height = 120, .frame = mahogany, .sky = Sky::Day, .distance = Distance::None}),
        {62, 165});
    office.lamps.add(lightShaft(50, {240, 270}, lamplight), {30, 170});
    return interior(office);
}

Place engineHouse() {
    Interior house{.wall = {Pattern::Corrugated, painted(0x3A5860)},
                   .floor = {Pattern::TreadPlate, iron},
                   .ceiling = Ceiling::Pipes,
                   .dado = Finish{Pattern::Brick, redBrick},
                   .trim = rust,
                   .table = driftwood,
                   .light = firelight};
    house.leftWall.add(toolBoard(110), {66, 160});
    house.rightWall.add(
        window({.kind = WindowKind::Factory, .width = 80, .frame = iron, .sky = Sky::Day, .distance = Distance::None}),
        {62, 150});
    house.dressing.add(pipework({{191, 240}, {191, 200}, {92, 200}, {92, 40}}, 13, copper));
    house.dressing.add(pipework({{460, 290}, {460, 170}, {530, 170}}, 6, rubber)).add(dynamo(), {460, 356});
    house.dressing.stroke(svg("M360 216L466 303M360 342L462 322"), ink, 4);
    house.dressing.add(puddle(130, firelight), {250, 392}).add(oilDrum(rust).picture, {686, 400}, 1.1);
    house.lamps.add(hangingLantern(58, firelight), {440, 30});
    return interior(house);
}

Picture cliffWall() {
    return wallOf(cliff);
}

Picture tinWall() {
    return wallOf(tin);
}

Prop oreCart() {
    const Rect tub{-180, -60, 360, 160};
    Picture body;
    body.contactShadow({0, 162}, 440).add(oreHeap({-150, -128, 300, 70}));
    for (double x = -210; x < 200; x += 76) body.add(timber({x, 154, 40, 14}, driftwood));
    body.roller(box({-226, 146, 452, 10}), steel);
    body.solid(svg("M-180-60H180L150 100H-150z"), rust, 3).add(scratches(tub.inset(34, 14)));
    body.plate({-192, -70, 384, 24}, iron, 5).add(rivetRow({-172, -58}, {172, -58}, 9, steel));
    body.add(
        bothSides(Picture().add(tube(line({112, -44}, {96, 96}), 14, iron)).add(spokedWheel(46, 6, iron), {96, 102})));
    return {.body = body.icon("mining", around({0, 18}, 90), paper.base.faded(0.7))};
}

Prop wheelbarrow() {
    const Material enamel = painted(0x3F7370);
    Picture body;
    body.contactShadow({0, 160}, 400).add(tube(svg("M-220-6L140 104M-100 40L-116 160L-30 56"), 15, oak));
    body.add(spokedWheel(58, 8, iron), {140, 104});
    body.solid(svg("M-140-30H190L96 84H-100z"), enamel, 3).add(scratches({-90, -10, 190, 80}));
    body.outlined(ellipse({-146, -62, 342, 62}), enamel.dark, 3).stroke(ellipse({-146, -62, 342, 62}), enamel.light, 5);
    return {.body = body, .cavity = around({10, -70}, 170)};
}

Prop signpost() {
    const Rect board{-160, -160, 320, 190};
    Picture body;
    body.contactShadow({0, 164}, 170).add(timber({-16, -170, 32, 336}, driftwood)).add(planks(board, 3, pine));
    body.add(rivets(board.inset(14), iron)).add(tuft({24, 166}, 50, yellowBrick));
    return {.body = body, .cavity = board.inset(26)};
}

Prop steamEngine() {
    const Material enamel = painted(0x2F6A48);
    const Point hub{110, 14};
    Picture body;
    body.contactShadow({0, 164}, 500).add(masonry({-236, 122, 472, 44}, 9, 2, redBrick));
    body.add(spokedWheel(122, 8, painted(0xA83A2C)), hub).solid(tapered({66, 4, 88, 118}, 30), enamel);
    body.solid(tapered({-206, 50, 150, 72}, 16), enamel.darker()).column(box({-170, -66, 28, 50}), copper);
    body.add(tube(line({-60, 18}, {0, 18}), 12, silver)).roller(box({-220, -28, 170, 92}, 12), enamel);
    for (const double x : {-214.0, -142.0, -70.0}) body.roller(box({x, -32, 14, 100}, 3), brass);
    body.add(tube(line({-98, -28}, {-98, -60}), 7, brass)).add(gauge({-98, -84}, 30, brass, 50));
    body.ball(hub, 44, iron).add(tube(line({0, 18}, hub + Point{-10, -28}), 13, silver));
    body.plate(around({0, 18}, 34, 30), brass, 5).ball(hub + Point{-10, -28}, 12, brass);
    return {.body = body};
}

// The gallery from the side, with the rockfall between the prospector and the daylight.
Picture mineSection() {
    const Color drawn = walnut.base;
    Picture chart;
    chart.outlined(svg("M-150 70L-120-10L-70-40L-30-84L30-66L70-80L150-10V70z"), sandstone.base);
    chart.outlined(svg("M-146 60L-130 18H10V-30H60V18H126V60z"), paper.light);
    for (const double x : {-60.0, -20.0, 70.0}) chart.stroke(line({x, 18}, {x, 60}), drawn, 3);
    chart.icon("stone-pile", around({-106, 38}, 48), redRock).icon("miner", around({20, 38}, 40), drawn);
    return chart.add(nugget(), {102, 43}, 0.36).stroke(circle({-106, 38}, 34), ruby.base, 3);
}

}  // namespace vantorels::levels::zik::level33

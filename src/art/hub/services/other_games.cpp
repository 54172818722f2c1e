#include "art/hub/services/other_games.h"

#include <cmath>
#include <stdexcept>

#include "art/hub/night.h"

namespace vantorels::art::hub {
namespace {

Picture sky(std::uint32_t zenith, std::uint32_t middle, std::uint32_t horizon, int stars, double height = 130) {
    return Picture()
        .fill(box(gameScene), rgb(horizon))
        .add(night::sky({0, 0, gameScene.w, height},
                        {.zenith = rgb(zenith), .middle = rgb(middle), .horizon = rgb(horizon), .stars = stars}));
}

Paint fading(double from, double to, Color top, Color bottom) {
    return downwards({0, from, 0, to - from}, top, bottom);
}

// It stands on the origin and is 40 units tall.
Picture fir(Color color) {
    return Picture().fill(svg("M0 -40L6 -27H3L10 -15H5L13 -3H2V0H-2V-3H-13L-5 -15H-10L-3 -27H-6Z"), color);
}

// A night train crosses a viaduct under the moon.
Picture train() {
    const Color iron = rgb(0x070D1E);
    Picture scene = sky(0x0A1238, 0x27478F, 0x8FB4E0, 34);
    scene.add(night::moon({92, 52}, 34, rgb(0xF2F4FF)))
        .fill(svg("M0 104L22 70L40 90L62 76L96 108L128 80L160 100V160H0Z"),
              fading(70, 150, rgb(0x3A5CA0), rgb(0x7FA3D6)));
    for (int puff = 0; puff < 7; ++puff)
        scene.fill(circle({105 - puff * puff * 1.3 - puff * 7.0, 57 - puff * 4.4}, 4 + puff * 1.7),
                   rgb(0xAFC3EA, 0.85 - puff * 0.1));
    scene.add(night::beam({120, 77}, {176, 62}, {176, 98}, rgb(0xFFF3C4, 0.95)))
        .fill(svg("M0 70H26V89H0ZM29 70H56V89H29ZM0 85H62V88H0ZM58 63H80V66H78V72H86Q90 63 94 72H103L101 61H112L110 72"
                  "H116Q121 79 116 86L126 94H112V89H60V66H58Z"),
              iron)
        .fill(svg("M3 74h5v7H3zM11 74h5v7h-5zM19 74h5v7h-5zM32 74h5v7h-5zM40 74h5v7h-5zM48 74h5v7h-5zM65 68h9v8h-9z"),
              lamplight)
        .glow(around({119, 77}, 20), lamplight)
        .fill(circle({119, 77}, 2.2), white);
    for (const double x : {6, 20, 35, 50, 106}) scene.fill(circle({x, 90.5}, 3.5), iron);
    for (const double x : {68, 81, 94})
        scene.fill(circle({x, 88}, 6), iron)
            .stroke(circle({x, 88}, 4), ruby.base, 1)
            .fill(circle({x, 88}, 1), gold.base);
    for (double x = -20; x < gameScene.w; x += 40)
        scene.add(Picture().fill(svg("M-.3 94H40.3V160H35V120C35 100 5 100 5 120V160H-.3Z"), rgb(0x101C3C)),
                  Point{x, 0});
    return scene.stroke(line({0, 94.5}, {160, 94.5}), rgb(0x9FBDF0), 0.9)
        .glow(around({80, 150}, 240, 60), rgb(0x8FB4E0, 0.5));
}

// A caravan nears a pyramid whose door stands open.
Picture tomb() {
    const Color shade = rgb(0x34100C);
    const Path pyramid = polygon({{84, 30}, {146, 112}, {24, 112}});
    Picture courses;
    for (double y = 42; y < 112; y += 7) courses.stroke(line({0, y}, {160, y}), shade.faded(0.25), 0.7);
    return sky(0x4A1638, 0xD9502A, 0xFFD278, 10, 112)
        .glow(around({50, 56}, 120), rgb(0xFFE9A8, 0.8))
        .fill(circle({50, 56}, 22), rgb(0xFFF4CE))
        .fill(svg("M112 112L140 72L172 112ZM-14 112L12 82L40 112Z"), rgb(0xB24E2C))
        .fill(pyramid, fading(30, 112, rgb(0xF5B65A), rgb(0xC4662E)))
        .fill(polygon({{84, 30}, {146, 112}, {104, 112}}), rgb(0x6E2620))
        .within(pyramid, courses)
        .fill(polygon({{84, 30}, {93, 42}, {75, 42}}), gold.light)
        .fill(star({84, 30}, 1.4, 12, 4), white)
        .fill(polygon({{66, 86}, {84, 86}, {87, 112}, {63, 112}}), shade)
        .glow(around({75, 102}, 44), jade.light.faded(0.7))
        .fill(polygon({{70, 91}, {80, 91}, {82, 112}, {68, 112}}), rgb(0xC8FFF0))
        .fill(svg("M0 108Q40 112 80 111T160 104V160H0Z"), fading(104, 150, rgb(0xE08A3C), rgb(0x7A2C1A)))
        .icon("camel", around({40, 108}, 26), shade)
        .icon("camel", around({122, 112}, 20), shade)
        .fill(svg("M0 122Q36 116 76 124T160 118V160H0Z"), shade);
}

// A submarine's lamp finds something large.
Picture deep() {
    const Color murk = rgb(0x03141F);
    Picture scene;
    scene.fill(box(gameScene), fading(0, 150, rgb(0x2FB2C0), rgb(0x06284A)));
    for (const double x : {10, 54, 104, 150})
        scene.add(night::beam({70, -50}, {x - 12, 140}, {x + 10, 140}, rgb(0xD6FFF8, 0.4)));
    Picture submarine;
    submarine.add(night::beam({30, 0}, {104, 8}, {76, 62}, rgb(0xFFF3C4, 0.8)))
        .solid(polygon({{-26, 0}, {-40, -12}, {-40, 12}}), copper, 1)
        .stroke(svg("M0 -20V-30H7"), ink, 2.6)
        .solid(box({-10, -22, 18, 12}, 3), brass, 1)
        .roller(ellipse(around({}, 66, 29)), gold, 1.2);
    for (const double x : {-14, 0, 14}) submarine.ball({x, 0}, 4.6, glass, 1.6);
    scene.icon("kraken-tentacle", around({110, 98}, 68), rgb(0x3A1A5C)).add(submarine, {65, 61}, 0.82, 10);
    Scatter scatter(3);
    for (int bubble = 0; bubble < 16; ++bubble)
        scene.stroke(circle({scatter.between(4, 44), scatter.between(4, 100)}, scatter.between(0.8, 2.6)),
                     white.faded(0.5), 0.6);
    return scene.icon("algae", around({30, 108}, 44), murk)
        .icon("coral", around({62, 116}, 28), rgb(0xC2456B))
        .fill(svg("M0 120Q24 126 48 124T100 128T160 118V160H0Z"), murk);
}

// One lit cabin under the northern lights.
Picture frost() {
    const Color wood = rgb(0x081826);
    Picture scene = sky(0x040C22, 0x0B3350, 0x1E7A86, 50, 110);
    scene
        .fill(svg("M-4 62C30 30 56 72 92 44S140 30 164 20V-10H-4Z"),
              fading(4, 58, rgb(0x8A5CE0, 0), rgb(0x5CF2B0, 0.75)))
        .fill(svg("M-4 78C40 84 60 52 104 62S150 56 164 46V20H-4Z"),
              fading(36, 78, rgb(0x5CF2B0, 0), rgb(0x9CFFE0, 0.5)))
        .fill(svg("M-4 106L26 66L48 90L72 70L92 88L122 58L164 104Z"), fading(58, 106, rgb(0xDDF4FF), rgb(0x3E7FA8)))
        .fill(svg("M26 66L48 90L38 106L30 86ZM122 58L164 104H132L126 80ZM72 70L92 88L80 106Z"), rgb(0x1F4E7A, 0.75))
        .fill(svg("M0 104Q80 96 160 104V160H0Z"), fading(100, 150, rgb(0xC4E6F5), rgb(0x1F4E7A)))
        .glow(around({82, 114}, 84, 22), lamplight.faded(0.9))
        .fill(svg("M62 112V92L80 77L90 85V77H95V89L98 92V112Z"), wood)
        .stroke(svg("M58 95L80 76L102 95"), white, 3.2)
        .glow(around({80, 102}, 46), amber.light.faded(0.4))
        .fill(svg("M67 97h9v8h-9zM83 97h9v15h-9z"), lamplight)
        .stroke(svg("M71.5 97v8M67 101h9"), wood, 0.8);
    for (const Point foot : {Point{8, 118}, {28, 124}, {46, 112}, {114, 111}, {132, 122}, {152, 116}})
        scene.add(fir(wood), foot, (foot.y - 96) / 22);
    return scene;
}

// A rocket leaves a ringed planet behind.
Picture orbit() {
    constexpr Point planet{92, 56};
    const auto ring = [&](double from, double to) {
        return Picture().add(Picture().add(Picture()
                                               .fill(sector({}, 42, 53, from, to), rgb(0xFFE2B0, 0.9))
                                               .fill(sector({}, 55, 61, from, to), rgb(0xE59A8C, 0.8)),
                                           Pose{.scaleY = 0.26}),
                             planet, 1, -18);
    };
    const Picture bands =
        Picture().stroke(svg("M54 50Q92 50 124 28M56 66Q96 66 128 42M64 82Q102 80 128 60"), rgb(0x7A2450, 0.3), 5);
    const Picture rocket = Picture()
                               .glow(around({0, 26}, 22, 44), amber.light.faded(0.9))
                               .fill(svg("M-4 14Q-5 26 0 40Q5 26 4 14Z"), rgb(0xFFF3C4))
                               .solid(svg("M-6 2L-14 19L-4 14H4L14 19L6 2Z"), ruby, 0.8)
                               .column(svg("M0 -24Q12 -8 5 15H-5Q-12 -8 0 -24Z"), silver, 0.9)
                               .ball({0, -6}, 3.4, sapphire, 1);
    return sky(0x08051E, 0x24104E, 0x6A2478, 80, 150)
        .glow(around({30, 30}, 130, 80), rgb(0x3A7FDB, 0.4))
        .glow(around(planet, 120), rose.base.faded(0.4))
        .add(ring(-90, 90))
        .ball(planet, 31, {rgb(0xFFD9A0), rgb(0xF0805A), rgb(0x5A1848)}, 0)
        .within(circle(planet, 31), bands)
        .add(ring(90, 270))
        .ball({38, 26}, 6, glass, 0)
        .fill(circle({80, 290}, 174), fading(116, 150, rgb(0x5A4A96), rgb(0x140C30)))
        .stroke(circle({80, 290}, 174), rgb(0xC9B8FF), 1)
        .add(rocket, {50, 84}, 0.95, 28);
}

// Inside a clock tower, five minutes before midnight.
Picture clock() {
    constexpr Point hub{80, 64};
    const Color iron = rgb(0x1E0F06);
    const auto wheel = [](double radius, int teeth, const Material& metal) {
        Picture cog;
        for (int tooth = 0; tooth < teeth; ++tooth)
            cog.add(Picture().solid(box({-3, -radius - 5, 6, 8}, 1), metal, 0.7), {}, 1, tooth * 360.0 / teeth);
        for (const double turn : {0, 60, 120})
            cog.add(Picture().solid(box(around({}, 4, 2 * radius - 4)), metal, 0.7), {}, 1, turn);
        return cog.solid(sector({}, radius - 6, radius), metal, 0.8).ball({}, 5, metal, 0.8);
    };
    Picture scene;
    scene.fill(box(gameScene), radial(hub, 120, rgb(0xA8581C), rgb(0x1A0A06)))
        .add(wheel(28, 16, copper.darker(0.25)), Point{16, 30})
        .add(wheel(22, 13, brass.darker(0.25)), Point{144, 26})
        .add(wheel(30, 17, brass.darker(0.1)), Point{136, 100})
        .add(wheel(20, 12, brass.darker(0.1)), Point{26, 94})
        .glow(around(hub, 140), lamplight.faded(0.6))
        .fill(circle(hub, 42), radial(hub, 42, rgb(0xFFFBE8), rgb(0xF5BE62)))
        .solid(sector(hub, 40, 46), gold, 1.2)
        .stroke(circle(hub, 27), iron, 0.9);
    for (int hour = 0; hour < 12; ++hour)
        scene.add(Picture().stroke(line({0, -30}, {0, -37}), iron, hour % 3 == 0 ? 3.6 : 1.8), hub, 1, hour * 30);
    const Picture hand = Picture().fill(svg("M-1.4 7V-22L-4 -25L0 -36L4 -25L1.4 -22V7Z"), iron);
    return scene.add(hand, hub, 1, -30)
        .add(hand, hub, 0.7, -2)
        .ball(hub, 3.4, gold, 1)
        .fill(box({0, 122, 160, 40}), iron)
        .stroke(line({0, 122}, {160, 122}), amber.base, 1);
}

// A big top, lit and waiting, with nobody there.
Picture circus() {
    const Path tent = svg("M80 30Q96 62 130 78L126 82L132 118H28L34 82L30 78Q64 62 80 30Z");
    Picture stripes;
    for (double x = 18; x < 140; x += 28)
        stripes.fill(polygon({{80, 30}, {x, 80}, {x + 13, 80}}), ruby.base)
            .fill(box({x, 80, 13, 40}), mix(ruby.base, ruby.dark, 0.6));
    Picture scene = sky(0x180828, 0x5A1650, 0xE0567A, 30, 120);
    scene.add(night::beam({30, 124}, {-6, -4}, {36, -4}, rgb(0xFFE9F0, 0.6)))
        .add(night::beam({130, 124}, {116, -4}, {160, -4}, rgb(0xFFE9F0, 0.6)))
        .stroke(line({80, 32}, {80, 14}), ink, 1.4)
        .fill(svg("M80 14Q88 12 98 18Q88 22 80 22Z"), gold.base)
        .fill(tent, fading(30, 118, paper.light, mix(paper.dark, rgb(0x5A1650), 0.5)))
        .within(tent, stripes)
        .stroke(tent, ink, 1.2)
        .stroke(line({31, 80}, {129, 80}), gold.dark, 3.4)
        .fill(box({0, 118, 160, 42}), rgb(0x16061C))
        .glow(around({80, 112}, 70, 50), lamplight.faded(0.6))
        .outlined(svg("M80 86Q84 106 95 118H65Q76 106 80 86Z"), rgb(0xFFF0B8), 1);
    for (double x = 32; x < 130; x += 8) scene.glow(around({x, 80}, 11), lamplight).fill(circle({x, 80}, 1.4), white);
    return scene;
}

// Lanterns rise past a pagoda in the mist.
Picture pagoda() {
    const Color wood = rgb(0x05201E);
    Picture scene = sky(0x07302E, 0x1F8A72, 0xCDEFB0, 12, 120);
    scene.add(night::moon({80, 54}, 38, rgb(0xF6FFD8)))
        .fill(svg("M-4 120C6 50 26 50 40 104C46 84 54 90 60 120H104C116 60 132 70 138 96C146 54 160 60 166 120Z"),
              fading(60, 122, rgb(0x1B7060), rgb(0x9CD8A4)))
        .stroke(line({80, 14}, {80, 34}), wood, 1.6);
    const Picture storey = Picture()
                               .fill(svg("M-34 -4Q-16 -2 -8 -13H8Q16 -2 34 -4Q30 3 17 3V16H-17V3Q-30 3 -34 -4Z"), wood)
                               .fill(svg("M-12 6h5v7h-5zM-3 6h6v7h-6zM7 6h5v7h-5z"), lamplight);
    for (int floor = 0; floor < 4; ++floor)
        scene.add(storey, {80, 40 + floor * (15.5 + floor * 1.7)}, 0.58 + floor * 0.17);
    scene.fill(svg("M0 126Q50 114 80 116T160 124V160H0Z"), wood);
    for (const Point lantern : {Point{34, 70}, {126, 44}, {42, 30}, {124, 88}, {14, 46}, {146, 22}})
        scene.glow(around(lantern, 26), amber.base.faded(0.7))
            .fill(ellipse(around(lantern, 9, 11)), radial(lantern, 6, rgb(0xFFF0B8), ruby.base));
    return scene;
}

// A ship at anchor, seen from the mouth of a sea cave.
Picture cove() {
    const Color rock = rgb(0x120A1C);
    return sky(0x2A1450, 0xC2456B, 0xFFC070, 12, 104)
        .glow(around({82, 80}, 130), rgb(0xFFE9A8, 0.7))
        .fill(circle({82, 80}, 32), rgb(0xFFF0C0))
        .add(night::cloud({40, 56}, 90, rgb(0x7A2A68, 0.6)))
        .fill(box({0, 104, 160, 56}), fading(104, 150, rgb(0xB04A6A), rgb(0x1C1040)))
        .add(night::reflection({52, 107, 60, 40}, lamplight.faded(0.9), 4))
        .icon("galleon", around({80, 72}, 76), rock)
        .fill(svg("M-2 -2H162V160H134L146 128L138 112L148 84L140 52L128 30L124 38L116 16L100 10L96 20L90 8L56 10L50 22"
                  "L46 14L26 32L16 62L20 92L12 110L28 132L30 160H-2Z"),
              rock);
}

// A raven keeps watch over a wood of thorns.
Picture thorns() {
    const Color bark = rgb(0x090D0A);
    Picture scene = sky(0x0C1A14, 0x3C5A22, 0xB8C850, 16, 126);
    scene.add(night::moon({80, 58}, 42, rgb(0xF4FAC0)));
    for (double x = 0; x < 170; x += 17) scene.add(fir(rgb(0x35501F)), {x, 128}, 0.7 + std::abs(x - 80) / 130);
    return scene.icon("raven", around({82, 62}, 58), bark)
        .fill(svg("M-2 -2H16Q10 40 24 74Q50 92 84 88L120 82L136 66L126 85L146 90L118 88Q80 98 54 95L44 106L46 94"
                  "L26 88Q22 110 40 122Q100 128 162 120V162H-2ZM14 40L40 20L44 6L46 20L60 16L42 26L16 52Z"),
              bark)
        .glow(around({104, 108}, 14), lemon.light)
        .glow(around({132, 100}, 10), lemon.light)
        .glow(around({62, 112}, 10), lemon.light);
}

// An island's volcano wakes.
Picture volcano() {
    constexpr Point crater{80, 54};
    const Color rock = rgb(0x160810);
    Picture scene = sky(0x14061A, 0x6A1420, 0xF07A2A, 14, 114);
    scene.glow(around(crater, 130), amber.base.faded(0.8));
    for (const Point puff : {Point{62, 16}, {100, 12}, {80, 8}, {72, 28}, {91, 27}, {120, 6}})
        scene.fill(circle(puff, 15), fading(puff.y - 10, puff.y + 15, rgb(0x2A0E1E), rgb(0x9A3420)));
    scene.fill(svg("M72 56L62 34L75 44L80 22L86 44L99 35L88 56Z"), fading(22, 56, amber.base, rgb(0xFFF6C0)))
        .fill(svg("M8 114Q54 96 68 53L80 56L92 53Q106 96 154 114Z"), fading(52, 114, rgb(0x4A1618), rock))
        .stroke(svg("M74 56Q74 72 64 82T54 104M84 56Q82 72 92 84T98 112M86 74Q78 90 80 100"), rgb(0xF0501A), 3.6)
        .stroke(svg("M74 56Q74 72 64 82T54 104M84 56Q82 72 92 84T98 112M86 74Q78 90 80 100"), lemon.light, 1.1)
        .fill(box({0, 114, 160, 46}), fading(114, 150, rgb(0x7A2420), rock))
        .add(night::reflection({54, 116, 56, 36}, amber.light, 7))
        .icon("palm-tree", around({30, 98}, 44), black)
        .fill(svg("M0 116Q34 112 60 126L0 132Z"), black);
    Scatter scatter(8);
    for (int spark = 0; spark < 22; ++spark)
        scene.fill(circle(crater + Point{scatter.between(-44, 44), scatter.between(-34, 8)}, scatter.between(0.5, 1.3)),
                   lamplight);
    return scene;
}

}  // namespace

OtherGame otherGame(char letter) {
    switch (letter) {
        case 'A': return {"Orlavik Express", train()};
        case 'B': return {"Tomb of Nehmara", tomb()};
        case 'C': return {"Velmora Deep", deep()};
        case 'D': return {"Skarnfell Cabin", frost()};
        case 'E': return {"Orbit Tessaly", orbit()};
        case 'F': return {"Corvane’s Clock", clock()};
        case 'G': return {"Circus Malvetti", circus()};
        case 'H': return {"Lanterns of Suilan", pagoda()};
        case 'I': return {"Brackwater Cove", cove()};
        case 'J': return {"Harrowmere Wood", thorns()};
        case 'K': return {"Isle of Pyrrago", volcano()};
        default: throw std::invalid_argument(std::string("there is no other game ") + letter);
    }
}

Picture framedScene(const Picture& scene, const Rect& area, double cornerRadius) {
    const Path rim = box(area, cornerRadius);
    const Point corner{area.centre().x - area.h / 2, area.y};
    return Picture()
        .dropShadow(rim, 3)
        .within(rim, Picture().add(scene, corner, area.h / gameScene.h))
        .stroke(rim, ink, 3.6)
        .stroke(rim, flatLit(gold, area), 1.8);
}

}  // namespace vantorels::art::hub

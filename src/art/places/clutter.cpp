#include "art/places/brush.h"
#include "art/places/decor.h"
#include "art/places/furniture.h"
#include "art/places/joinery.h"
#include "art/props/props.h"

namespace vantorels::art {

using namespace brush;
using namespace joinery;

Picture books(double width, unsigned seed) {
    constexpr std::array bindings{rgb(0x7C2630), rgb(0x2A4A6C), rgb(0x2F5B43),
                                  rgb(0x94702F), rgb(0x54365C), rgb(0x5E3A22)};
    Scatter scatter(seed);
    std::array<Path, bindings.size()> spines;
    Path all, lit, gilding;
    for (double x = -width / 2; x < width / 2 - 7;) {
        const double thickness = std::min(scatter.between(7, 13), width / 2 - x);
        const Rect spine = standing(thickness, scatter.between(33, 48), {x + thickness / 2, 0});
        spines[scatter.below(bindings.size())].append(box(spine));
        all.append(box(spine));
        lit.append(line(spine.at(0.3, 0.04), spine.at(0.3, 0.96)));
        for (const double down : {0.14, 0.22, 0.84}) gilding.append(line(spine.at(0.2, down), spine.at(0.8, down)));
        x += thickness;
    }
    Picture picture;
    for (std::size_t i = 0; i < spines.size(); ++i) {
        if (!spines[i].points().empty()) picture.fill(spines[i], bindings[i]);
    }
    return picture.stroke(lit, white.faded(0.13), 2).stroke(gilding, brass.light.faded(0.7), 0.9).stroke(all, ink, 0.9);
}

Picture bottles(double width, unsigned seed) {
    constexpr std::array tints{painted(0x2C5E3A), painted(0x70401A), painted(0x2E566A), painted(0x5C2030)};
    constexpr std::array profiles{"M0 0H3V28Q10 36 10 48V100H0", "M0 30H7V38L10 44V100H0", "M0 12H3V44Q15 70 8 100H0"};
    Scatter scatter(seed);
    Picture picture;
    for (double x = 8 - width / 2; x < width / 2 - 6; x += 17) {
        const Rect area = standing(14, scatter.between(34, 46), {x, 0});
        const Material& tint = tints[scatter.below(tints.size())];
        picture.add(turned(profiles[scatter.below(profiles.size())], area, tint));
        picture.fill(box(around(area.at(0.5, 0.76), 10, 9)), paper.dark.faded(0.85));
    }
    return picture;
}

Picture flasks(double width, unsigned seed) {
    constexpr std::array brews{emerald, amethyst, amber, jade};
    constexpr std::array profiles{"M0-38H4V-24L13-2Q13 0 10 0H0", "M0-44H3V-23C17-18 13 0 4 0H0", "M0-30H9L8-27V0H0"};
    Picture picture;
    for (double x = 13 - width / 2; x < width / 2 - 10; x += 26, ++seed) {
        const Path vessel = symmetric(profiles[seed % profiles.size()]).transformed({.tx = x});
        const Material& brew = brews[seed % brews.size()];
        picture.glow(around({x, -10}, 50), brew.light.faded(0.35)).fill(vessel, glass.base.faded(0.3));
        picture.within(vessel, Picture().solid(box(standing(34, 15, {x, 0})), brew, 0))
            .stroke(vessel, ink, 2.2)
            .stroke(vessel, glass.base, 0.9);
    }
    return picture;
}

Picture amphora(const Material& material) {
    const Path handle = svg("M9-70C28-76 28-58 20-52");
    const Path handles = mirrored(handle).append(handle);
    return Picture()
        .contactShadow({}, 36)
        .stroke(handles, ink, 5)
        .stroke(handles, material.base, 2.8)
        .column(symmetric("M0-80H14L9-73V-64C36-54 26-22 9-6L14 0H0"), material.darker(0.12), outline)
        .stroke(sagging({-22, -49}, {22, -49}, 3).append(sagging({-22, -34}, {22, -34}, 3)), ink.faded(0.6), 1.8)
        .stroke(svg("M-21-38l5-6 5 8 5-7 6 8 6-8 5 7 5-8 5 6"), ink.faded(0.6), 1.3);
}

Picture sacks(const Material& cloth) {
    const auto sack = [](const Material& material) {
        return Picture()
            .solid(svg("M-7-52L-13-65-3-62 4-67 12-62 7-52C26-44 32-14 26-2Q0 4-27-2C-32-16-26-44-7-52Z"), material,
                   outline)
            .stroke(svg("M-4-48Q-13-38-14-26M4-48Q11-40 13-32M-18-8Q0-4 16-9"), material.dark.faded(0.7), 1.2)
            .stroke(line({-8, -52}, {8, -52}), ink, 3);
    };
    return Picture().contactShadow({}, 96).add(sack(cloth.darker(0.25)), {-22, -3}).add(sack(cloth), {24, 1}, 0.86, 5);
}

Picture cartons() {
    Furniture pile = onShadow(96);
    for (const Rect& face : {standing(96, 42), standing(62, 34, {-8, -47})}) {
        const Material card = yellowBrick.darker(face.w / 500);
        addSlab(pile, {face.x, face.y, face.w, 3}, 9, card);
        pile.picture.plate(face, card, 0, 1.2)
            .fill(box(around(face.at(0.5, 0) + Point{0, 3}, 9, 23)), paper.dark.faded(0.6));
        pile.picture.stroke(svg("M0 0V-10M-3-7L0-10 3-7M8 0V-10M5-7L8-10 11-7")
                                .transformed({.tx = face.right() - 19, .ty = face.bottom() - 7}),
                            card.dark, 1.2);
    }
    return pile.picture;
}

Picture tyres(int count) {
    Path tread;
    for (double x = -32; x <= 32; x += 8) {
        const double y = -9 - x * x / 190;
        tread.append(polyline({{x, y - 5}, {x + 3, y + 1}, {x, y + 7}}));
    }
    const Picture tyre = Picture()
                             .column(symmetric("M0-24H35Q41-14 35-5Q24 3 0 3"), rubber, outline)
                             .stroke(tread, black.faded(0.6), 1.4)
                             .solid(ellipse(around({0, -24}, 71, 19)), rubber.lighter(0.06), 1.1)
                             .outlined(ellipse(around({0, -24}, 40, 9)), shadow, 1);
    Picture picture;
    picture.contactShadow({}, 72);
    for (int index = 0; index < count; ++index) picture.add(tyre, {index % 2 * 5 - 2.0, -19.0 * index});
    return picture;
}

Picture dustbin(const Material& metal) {
    Path ribs;
    for (double x = -18; x <= 18; x += 9) ribs.append(line({x, -54}, {x * 0.85, -8}));
    return Picture()
        .contactShadow({}, 50)
        .column(symmetric("M0-64H26L22-3Q12 2 0 2"), metal, outline)
        .stroke(ribs, metal.dark.faded(0.7), 2.2)
        .stroke(svg("M-7-73V-79H7V-73"), ink, 2.5)
        .column(symmetric("M0-75Q18-74 28-67V-62Q14-59 0-59"), metal.lighter(0.08), outline);
}

Picture bollard() {
    Picture picture;
    picture.contactShadow({}, 42).column(symmetric("M0-48Q20-48 20-40Q20-35 12-33V-8L21-4V0H0"), iron.darker(0.2),
                                         outline);
    for (const double y : {-12, -17, -22}) picture.add(rope({-13, y}, {13, y}, 3));
    return picture;
}

Picture monument(std::string_view icon, const Material& material) {
    // A pale figure on its pedestal is hewn from a dark stone, as a statue's is: pale, it reads as a chalked place.
    return pedestal(material.darker(0.12), 92)
        .picture.icon(icon, standing(84, 90, {0, -83}), figureStone(material).darker(0.1));
}

Picture vintageCar(const Material& paint) {
    Picture car = onShadow(310).picture;
    const auto wheel = [] {
        Path spokes;
        for (double angle = 0; angle < 180; angle += 22.5) spokes.append(line(polar(16, angle), polar(-16, angle)));
        return Picture()
            .ball({}, 29, rubber.darker())
            .outlined(circle({}, 21), paper.darker(0.12).base, 1)
            .outlined(circle({}, 16), shadow, 1)
            .stroke(spokes, steel.base, 1)
            .ball({}, 7, silver, 1);
    }();
    const Material wing = paint.darker(0.6);
    car.add(wheel, {-152, -66}, 0.8).solid(box({-130, -36, 270, 14}), ebony, 1);
    car.solid(svg("M-132-84Q-134-130-100-135Q-40-141 22-134L44-84Z"), wing, outline);
    const Path windows = svg("M-112-90Q-114-122-94-124H-58V-90ZM-50-90V-125L16-124 30-90Z");
    car.fill(windows, gradient({0, -125}, {0, -90}, rgb(0x7FA3BC), rgb(0x1E2F42))).stroke(windows, silver.dark, 2);
    car.fill(svg("M-90-123H-76L-94-91H-108ZM-20-123H-4L-22-91H-38Z"), white.faded(0.16));
    car.solid(svg("M-136-86H44L140-82Q148-80 148-70V-30H-138Q-146-60-136-86Z"), paint, outline);
    car.stroke(line({-136, -78}, {144, -75}), paint.lighter(0.35).light, 1.6);
    car.stroke(svg("M-54-86V-34M38-86V-34M58-68V-50M66-68V-52M74-68V-54M82-68V-56"), paint.darker().dark, 1.4);
    car.roller(box({-46, -72, 14, 4}, 2), silver, 0.8).column(box({142, -86, 10, 56}, 4), silver, 1.2);
    for (const double x : {-92, 108}) car.fill(sector({x, -29}, 0, 36, -90, 90), shadow).add(wheel, {x, -28});
    const Path wings =
        svg("M-152-26Q-140-72-92-72Q-56-72-46-32H20C62-34 66-72 110-72Q146-72 158-36L148-34Q136-62 108-61C74-60 72-23 "
            "30-23H-56Q-62-61-92-61Q-124-61-132-26Z");
    car.solid(wings, wing, outline).stroke(svg("M-128-58Q-96-78-66-59M76-57Q106-78 138-59"), white.faded(0.4), 1.6);
    car.solid(svg("M136-88Q146-100 158-99V-77Q146-76 136-88Z"), silver, 1.2)
        .outlined(ellipse(around({158, -88}, 7, 22)), lamplight, 1);
    return car.roller(box({148, -32, 22, 7}, 3), silver, 1).roller(box({-170, -30, 22, 7}, 3), silver, 1);
}

}  // namespace vantorels::art

#include "art/people/outfit.h"

#include <array>

#include "art/people/cel.h"

namespace vantorels::art::people {
namespace {

// The body is turned a little to the right, so its buttons are off centre.
constexpr double front = 5;

Picture piece(std::string_view data, const Material& material, double depth = 1.5) {
    return cel(svg(data), material, depth, bodyPen * 0.8);
}

Path trunk(const Physique& body, double hem) {
    const auto side = [&](double sign) {
        return std::array<Point, 6>{{{sign * body.neck, -102},
                                     {sign * body.shoulders, shoulderLine - 4},
                                     {sign * (body.shoulders + 2), -66},
                                     {sign * body.waist, waistLine - 16},
                                     {sign * body.waist, waistLine},
                                     {sign * (hem > waistLine ? body.hips + 1 : body.waist), hem}}};
    };
    const auto left = side(-1);
    const auto right = side(1);
    return Path()
        .moveTo(right[0])
        .lineTo(right[1])
        .curveTo(right[2], right[3], right[4])
        .lineTo(right[5])
        .lineTo(left[5])
        .lineTo(left[4])
        .curveTo(left[3], left[2], left[1])
        .lineTo(left[0])
        .close();
}

Picture belt(const Physique& body, const Material& material) {
    return cel(box({-body.waist - 1, waistLine - 4, 2 * body.waist + 2, 8}, 2), material, 4, 1)
        .stroke(box(around({front, waistLine}, 9, 9), 1.5), ink, 3.4)
        .stroke(box(around({front, waistLine}, 9, 9), 1.5), gold.base, 1.8);
}

Picture buttons(const std::vector<Point>& places, const Material& material) {
    Picture row;
    for (const Point place : places) row.ball(place, 1.9, material, 0.7);
    return row;
}

// The following pieces are drawn around the line of the buttons.

Picture shirtFront(const Person& person) {
    Picture shirt = piece("M-12-102L0-97L10-102L9-80L0-58L-11-80z", marble);
    if (person.sex == Sex::Woman)
        return shirt.add(piece("M-11-104Q0-98 9-104L9-96L3-92L7-76L0-66L-6-78L-3-92L-11-96z", person.trim));
    return shirt.add(piece("M-2-91H2L5-70L0-60L-4-70z", person.trim))
        .add(piece("M-3-97H3L2-91H-2z", person.trim))
        .add(piece("M-12-104L0-97L-6-90L-13-97zM10-104L0-97L6-90L11-97z", marble, 0));
}

Picture lapels(const Material& cloth) {
    return piece("M10-103L18-92L14-86L18-82L0-52Q9-80 10-103z", cloth)
        .add(piece("M-13-103L-23-92L-18-86L-22-81L1-50Q-11-78-13-103z", cloth));
}

Picture turnedUpCollar(const Material& cloth) {
    return piece("M10-100L17-111L24-95L16-88L23-82L0-54Q9-78 10-100z", cloth)
        .add(piece("M-13-100L-22-113L-30-95L-20-88L-28-81L2-50Q-10-76-13-100z", cloth));
}

Picture neckline(const Material& skin) {
    const Path scoop = svg("M7-99Q10-82-2-79Q-17-82-17-99");
    Picture chest;
    chest.fill(Path(scoop).lineTo({-10.5, -102}).lineTo({-10, -104}).lineTo({1, -104}).lineTo({1.5, -102}), skin.base)
        .stroke(scoop, ink, 1.2);
    for (int pearl = 0; pearl < 8; ++pearl) chest.ball(Point{-4.5, -101} + polar(9, 96 + 24 * pearl), 1.7, marble, 0.5);
    return chest;
}

Picture tailoring(const Person& person, const Physique& body) {
    const Material facing = person.coatColor.lighter(0.08);
    Picture cut;
    switch (person.coat) {
        case Coat::Trench:
            return cut.add(shirtFront(person))
                .add(buttons({{-13, -51}, {9, -51}, {-12, -41}, {8, -41}}, ebony))
                .add(turnedUpCollar(facing));
        case Coat::Overcoat:
        case Coat::Suit:
            return cut.stroke(line({0, -52}, {0, 0}), ink, 1.1)
                .add(shirtFront(person))
                .add(lapels(facing))
                .add(buttons({{-3, -42}, {-3, -28}}, brass));
        case Coat::Uniform:
            return cut.stroke(line({3, -96}, {3, 0}), ink, 1.1)
                .add(piece("M-14-105Q0-99 10-105L11-97Q0-91-15-97z", facing))
                .add(piece("M-25-76H-9V-70L-17-67L-25-70z", facing))
                .add(buttons({{0, -86}, {0, -72}, {0, -58}, {0, -44}, {0, -14}}, gold))
                .solid(svg("M9-79L14-81L19-79Q20-70 14-67Q8-70 9-79z"), gold, 0.9);
        case Coat::Jersey:
            return cut.add(cel(box({-front - body.neck - 1, -106, 2 * body.neck + 4, 11}, 4), person.trim, 3, 1));
        case Coat::Dress: return neckline(person.skin);
    }
    return cut;
}

}  // namespace

Physique physiqueOf(const Person& person) {
    if (person.sex == Sex::Woman)
        return person.build == Build::Slim ? Physique{24, 14, 24, 7.5, 11, 6.5} : Physique{29, 26, 33, 9.5, 13, 8};
    switch (person.build) {
        case Build::Slim: break;
        case Build::Broad: return {35, 24, 27, 11, 14, 11};
        case Build::Heavy: return {38, 41, 38, 13, 18, 13};
    }
    return {28, 20, 23, 9, 12, 9};
}

Picture torso(const Person& person) {
    const Physique body = physiqueOf(person);
    const bool jersey = person.coat == Coat::Jersey;

    Picture stripes;
    if (jersey)
        for (double y = -88; y < 0; y += 16)
            stripes.stroke(svg("M-50 0Q0 8 50 0").transformed(posed({0, y}).matrix()), person.trim.base, 7.5);

    const Picture chinShadow = Picture().fill(ellipse(around({6, -110}, 36, 17)), person.skin.dark);
    Picture torso = cel(box({1 - body.neck, -120, 2 * body.neck, 28}), person.skin, 2, bodyPen, chinShadow);
    // Below the waist, coats and dresses go on as a skirt that follows the legs.
    torso.add(cel(trunk(body, jersey ? 4 : waistLine), person.coatColor, 8, bodyPen, stripes))
        .add(tailoring(person, body), Point{front, 0});

    if (person.coat == Coat::Trench) torso.add(belt(body, person.coatColor.darker(0.22)));
    if (person.coat == Coat::Uniform) torso.add(belt(body, ebony));
    if (person.coat == Coat::Dress) torso.add(belt(body, person.trim));
    return torso;
}

}  // namespace vantorels::art::people

#include "art/people/head.h"

#include "art/people/cel.h"

namespace vantorels::art::people {
namespace {

constexpr double pen = 2.4;

Picture form(std::string_view data, const Material& material, double depth = 8, const Picture& markings = {}) {
    return cel(svg(data), material, depth, pen, markings);
}

Picture strokes(std::string_view data, Color color, double width) {
    return Picture().stroke(svg(data), color, width);
}

// ---- The face

struct Expression {
    double innerBrow;  // how far each end of a brow is lowered
    double outerBrow;
    double eyeOpening;
    std::string_view mouth;  // around its middle; a closed outline is an open mouth
};

Expression expressionOf(Mood mood) {
    switch (mood) {
        case Mood::Calm: break;
        case Mood::Happy: return {-3, -1, 0.9, "M-13-3Q0 1 12-3Q9 9 0 9Q-9 9-13-3z"};
        case Mood::Stern: return {4, -1, 0.7, "M-10 2Q0-1 10 1"};
        case Mood::Angry: return {7, -4, 0.75, "M-12 5Q-10-3 0-3Q9-3 11 5Q0 3-12 5z"};
        case Mood::Sly: return {4, -4, 0.55, "M-13-4Q-4 5 10 0"};
        case Mood::Worried: return {-6, 3, 1.1, "M-8 3Q0-3 8 3"};
        case Mood::Shocked: return {-9, -4, 1.45, "M-6 3C-6-7 6-7 6 3C6 12-6 12-6 3z"};
    }
    return {0, 0, 0.9, "M-11-1Q0 3 10 0"};
}

// The eye on the left of the picture; the other is its mirror image. `glance` moves the pupil.
Picture eye(const Person& person, const Expression& expression, double glance) {
    const double top = -8.5 * expression.eyeOpening;
    const double slant = (expression.innerBrow - expression.outerBrow) * 0.2;
    const Path lid = Path().moveTo({-9, 0}).curveTo({-6, top - slant}, {5, top + slant}, {9, 1.5});
    const Path opening = Path(lid).curveTo({5, 2 - top * 0.45}, {-6, 2 - top * 0.45}, {-9, 0}).close();

    Picture iris;
    iris.fill(circle({glance, -0.5}, 4.7), rgb(0x3B2A22))
        .fill(circle({glance, -0.5}, 2.6), black)
        .fill(circle({glance * 0.3, -2}, 1.3), white);
    Picture eye;
    eye.fill(opening, rgb(0xFFFBF2)).within(opening, iris).stroke(opening, ink.faded(0.5), 0.9).stroke(lid, ink, 2.3);
    if (person.sex == Sex::Woman) eye.fill(polygon({{-14, -5}, {-5, top * 0.6}, {-8, 1.5}}), ink).stroke(lid, ink, 3);
    return eye;
}

Picture brow(const Person& person, const Expression& expression) {
    const Point outer{-12, -11 + expression.outerBrow};
    const Point inner{10, -12 + expression.innerBrow};
    const Point crest = (outer + inner) * 0.5 + Point{-3, -4};
    const Point weight{0, person.sex == Sex::Woman ? -2.2 : -5};
    const Path shape = Path()
                           .moveTo(outer)
                           .curveTo(crest, crest, inner)
                           .lineTo(inner + weight)
                           .curveTo(crest + weight, crest + weight, outer);
    const Color color = mix(person.hairColor.dark, ink, 0.4);
    return Picture().fill(shape, color).stroke(shape, color, 1);
}

Picture mouth(const Person& person, const Expression& expression) {
    constexpr Color lipstick = rgb(0xB81F33);
    const Path shape = svg(expression.mouth);
    const bool painted = person.sex == Sex::Woman;
    Picture mouth;
    if (expression.mouth.ends_with('z')) {
        const Picture teeth = Picture().fill(box({-14, shape.bounds().y - 1, 28, 6}), white);
        return mouth.fill(shape, rgb(0x4A1218))
            .within(shape, teeth)
            .stroke(shape, painted ? lipstick : ink, painted ? 2.8 : 1.8);
    }
    if (!painted) return mouth.stroke(shape, ink, 2).stroke(svg("M-3 7Q1 8.5 5 7"), person.skin.dark, 2);

    // Both lips swell from the corners of the line between them.
    const Point left = shape.points().front();
    const Point right = shape.points().back();
    const Path lips = Path()
                          .moveTo(left)
                          .curveTo({-4, -5}, {-2, -5}, {1, -3})
                          .curveTo({3, -5}, {6, -5}, right)
                          .curveTo({6, 9}, {-5, 9}, left);
    return mouth.fill(lips, lipstick)
        .stroke(shape, rgb(0x4A0A16), 1.4)
        .stroke(line({-2, 4.4}, {2, 4.6}), white.faded(0.45), 1.2);
}

std::string_view faceOutline(const Person& person) {
    if (person.build == Build::Heavy)
        return "M-35-20C-35-58 38-58 38-20C39 0 45 14 43 30C41 47 26 54 8 54C-16 54-36 42-36 16z";
    if (person.sex == Sex::Woman)
        return "M-33-20C-33-58 37-58 37-20C38-8 39 2 37 12C35 26 26 41 17 47C13 49 8 49 4 47C-12 41-27 30-31 14z";
    if (person.build == Build::Broad) return "M-34-20C-34-58 38-58 38-20L39 8L36 32L25 51Q12 55-1 52L-27 36L-33 14z";
    return "M-34-20C-34-58 38-58 38-20C39-8 39 2 37 14C35 28 30 42 22 50C17 54 7 54 1 51C-13 44-28 33-31 16z";
}

// What lies flat on the skin.
Picture complexion(const Person& person) {
    Picture marks;
    if (person.sex == Sex::Woman)
        marks.glow(around({-12, 17}, 28, 18), rgb(0xE8506A, 0.35)).glow(around({32, 16}, 18, 16), rgb(0xE8506A, 0.3));
    if (person.whiskers == Whiskers::Stubble)
        marks.fill(svg("M-40 6Q-24 28-8 27Q10 18 28 26Q38 24 46 8V60H-40z"), rgb(0x2A2630, 0.24));
    if (person.hat != Hat::None) marks.fill(svg("M-50-60H50V-12Q0-4-50-10z"), rgb(0x2A1018, 0.26));
    if (person.eyewear == Eyewear::Mask)
        marks.fill(svg("M-40-8Q-10-16 10-8Q26-15 44-9V8Q28 15 11 6Q-10 17-24 7L-40 2z"), rgb(0x1C1A22));
    return marks;
}

Picture face(const Person& person, Mood mood) {
    constexpr Pose nearEye{-7, 1};
    constexpr Pose farEye{25, 1, -0.82, 1};
    const Expression expression = expressionOf(mood);
    const bool woman = person.sex == Sex::Woman;

    Picture face = form(faceOutline(person), person.skin, 7, complexion(person));
    face.add(form("M-30-2C-42-10-45 6-39 14Q-35 20-30 17z", person.skin, 0,
                  strokes("M-34 3Q-40 2-36 11", person.skin.dark, 2)))
        .add(eye(person, expression, 2), nearEye)
        .add(eye(person, expression, -2), farEye)
        .add(brow(person, expression), nearEye)
        .add(brow(person, expression), farEye);

    if (person.whiskers == Whiskers::Beard)
        face.add(form("M-32 12Q-22 30-6 26Q12 20 28 26Q36 22 39 10C42 40 30 66 12 70C-10 66-32 44-32 12z",
                      person.hairColor));
    face.add(mouth(person, expression), {11, woman ? 32.0 : 34.0}, woman ? 0.9 : 1);
    if (person.whiskers == Whiskers::Moustache || person.whiskers == Whiskers::Beard)
        face.add(cel(svg("M12 23C2 18-4 28-11 30C-2 35 8 32 12 28C16 32 25 34 32 29C26 27 22 18 12 23z"),
                     person.hairColor, 2, 1.2));

    if (woman)
        face.stroke(svg("M15 10Q20 18 17 20Q14 21 11 20"), mix(person.skin.dark, ink, 0.45), 1.7);
    else
        face.fill(svg("M12 0L23 18L18 23L8 22L16 17z"), person.skin.dark.faded(0.7))
            .stroke(svg("M13 1C15 8 23 15 21 19Q17 23 8 20"), ink, 1.8);

    if (person.eyewear == Eyewear::Glasses)
        for (const Rect& lens : {around({-7, 1}, 26, 24), around({26, 1}, 22, 24)})
            face.fill(ellipse(lens), glass.light.faded(0.22))
                .stroke(ellipse(lens), ink, 2)
                .stroke(svg("M6-1Q10-4 15-1M-20-1L-33-3"), ink, 2);
    return face;
}

// ---- Hair and hats

Picture hairInFront(const Person& person) {
    const Material& color = person.hairColor;
    const Color sheen = color.light.faded(0.8);
    switch (person.hair) {
        case Hair::Bald: return form("M-30-26Q-44-22-39-4L-31-3L-26 6Q-23-12-30-26z", color, 2);
        case Hair::Short:
            return form("M-27 8L-31-3L-38-4C-48-40-26-62 4-61C30-66 48-48 39-18Q36-30 29-34Q4-24-17-33Q-26-22-23 6z",
                        color, 6, strokes("M-14-42Q6-56 28-50M-4-37Q14-44 30-41M-33-20Q-34-38-22-46", sheen, 1.8));
        case Hair::Bob:
            return form(
                "M-14 38C-50 46-52 6-46-20C-40-68 46-72 45-18Q48 12 40 30Q40-4 33-22Q14-16-8-28Q-14-16-25-10Q-30 20-14 "
                "38z",
                color, 5, strokes("M-36-22Q-30-44-12-49M-40-6Q-42 16-33 29M4-46Q22-46 32-34", sheen, 2.2));
        case Hair::Long:
            return form(
                "M-30 74C-62 66-44 40-50 18C-54-4-48-16-44-28C-32-70 48-68 44-18Q46 0 40 12Q38-22 "
                "20-36C10-18-16-22-25-6C-32 12-20 26-24 42Q-16 62-30 74z",
                color, 5, strokes("M8-48C-6-36-30-38-37-12M-40 8C-40 26-32 34-36 56M26-48Q36-40 38-28", sheen, 2.2));
        case Hair::Bun:
            return form("M-28 2L-38-3C-50-40-26-61 4-60C32-62 47-42 39-12Q34-30 16-36Q-2-20-24-18z", color, 5,
                        strokes("M8-48Q-14-44-30-26M22-50Q32-44 36-32", sheen, 2))
                .ball({-36, 22}, 4.5, person.trim);
    }
    return {};
}

Picture hat(const Person& person) {
    const Material& felt = person.hatColor;
    const auto band = [&](std::string_view data) {
        return Picture().fill(svg(data), flatLit(person.trim.darker(0.15), around({0, -34}, 90, 30)));
    };
    switch (person.hat) {
        case Hat::None: break;
        case Hat::Fedora:
            return form("M-66-30C-50-46 44-44 72-20C54-8 16-16-10-19C-34-20-56-18-66-30z", felt, 4)
                .add(form("M-39-32L-33-68Q-28-81-12-79Q2-72 16-80Q32-81 36-66L41-29Q0-22-39-32z", felt, 12,
                          band("M-44-46Q0-36 44-43V-20H-44z")
                              .stroke(svg("M16-72Q24-62 22-52M-12-76Q0-67 12-73"), felt.dark, 2.4)));
        case Hat::WideBrim:
            return form("M-76-36C-56-54 52-46 80-16C56-8 18-18-10-21C-36-22-66-20-76-36z", felt, 4)
                .add(form("M-40-36C-42-84 42-84 41-30Q0-24-40-36z", felt, 12, band("M-44-49Q0-38 44-43V-20H-44z")))
                .ball({-24, -38}, 5, gold);
        case Hat::Bowler:
            return form("M-54-34C-30-36 34-36 56-32C56-14-52-14-54-34z", felt, 3)
                .add(form("M-38-31C-44-92 46-92 40-30Q0-22-38-31z", felt, 12,
                          band("M-44-41Q0-32 44-40V-20H-44z").stroke(svg("M-26-54Q-22-66-10-69"), felt.light, 3)));
        case Hat::PeakedCap:
            return form("M-38-38L-51-54C-40-72 36-86 54-62L40-38z", felt, 9)
                .add(form("M-38-40Q0-46 41-40L40-24Q0-28-37-21z", person.trim, 3))
                .add(form("M-22-24Q10-32 41-26Q54-20 54-13Q14-8-22-24z", ebony, 3,
                          strokes("M2-23Q20-24 36-20", white.faded(0.4), 2)))
                .stroke(svg("M-30-29Q4-35 39-30"), gold.base, 2.2)
                .solid(svg("M4-64L13-68L22-64Q23-50 13-45Q3-50 4-64z"), gold, 1.5);
        case Hat::FlatCap:
            return form("M-10-26L44-34Q60-26 60-19Q22-12-10-26z", felt.darker(0.2), 3)
                .add(form("M-39-16C-60-40-36-68 4-66C32-66 54-48 53-34Q20-24-12-26Q-28-24-39-16z", felt, 8,
                          strokes("M0-64Q-22-52-26-28M2-64Q14-48 12-28M4-64Q34-54 40-34", felt.dark, 1.5)));
        case Hat::Beanie:
            return form("M-38-30C-42-84 44-84 40-30z", felt, 10)
                .add(form("M-41-36Q0-46 42-38L42-21Q0-28-41-16z", felt.lighter(0.08), 5,
                          strokes("M-30-42V-16M-18-42V-16M-6-44V-16M6-44V-16M18-44V-16M30-44V-16", felt.dark, 1.6)));
    }
    return {};
}

}  // namespace

Picture head(const Person& person, Mood mood) {
    // Hair is flattened under a hat, so none of it may show above the brim.
    const double hairline = person.hat == Hat::None ? -100 : -33;
    return face(person, mood)
        .within(box({-100, hairline, 200, 200}), hairInFront(person))
        .add(hat(person), Point{0, -4});
}

Picture hairBehind(const Person& person) {
    const Material shaded = person.hairColor.darker(0.2);
    switch (person.hair) {
        case Hair::Bald:
        case Hair::Short: break;
        case Hair::Bob: return form("M-40-20H42C52 10 52 40 28 42H-26z", shaded);
        case Hair::Long: return form("M-40-20H42C54 6 44 24 52 44C58 64 40 74 24 70H-30z", shaded);
        case Hair::Bun: return cel(circle({-28, -54}, 20), person.hairColor, 6, pen);
    }
    return {};
}

}  // namespace vantorels::art::people

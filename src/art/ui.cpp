#include "art/ui.h"

#include <algorithm>

#include "art/texts.h"

namespace vantorels::art::ui {
namespace {

constexpr Color lacquerLight = rgb(0x2B231E);
constexpr Color lacquerDark = rgb(0x0C0908);
constexpr Color engraving = rgb(0x2A1806);

// Signs are drawn by hand, bolder than any icon, so that they still read at twenty units.
Picture triangle(Color color, double rotation) {
    const Path path = polygon({{0, -38}, {38, 28}, {-38, 28}});
    return Picture().add(Picture().fill(path, color).stroke(path, color, 8), {}, 1, rotation);
}

Picture lines(std::string_view data, Color color, double width) {
    return Picture().stroke(svg(data), color, width);
}

Picture globe(Color color) {
    return lines("M-41-15H41M-41 15H41", color, 7)
        .stroke(circle({}, 44), color, 8)
        .stroke(ellipse(around({}, 42, 88)), color, 7);
}

Picture cogwheel(Color color) {
    Picture wheel;
    wheel.stroke(circle({}, 26), color, 21);
    for (int tooth = 0; tooth < 8; ++tooth)
        wheel.add(Picture().fill(polygon({{-11, -32}, {-7, -49}, {7, -49}, {11, -32}}), color), {}, 1, tooth * 45);
    return wheel;
}

Picture lacquered(const Path& outline, Emphasis emphasis) {
    const Rect area = outline.bounds();
    Picture face;
    face.overlay(Picture().stroke(outline, black.faded(0.3), 5), {0, 1.2});
    if (emphasis == Emphasis::Primary) {
        const Paint polish = movie::LinearGradient{
            area.at(0, 0), area.at(0, 1), {{0, gold.light}, {0.45, gold.base}, {1, mix(gold.base, gold.dark, 0.6)}}};
        return face.fill(outline, polish).stroke(outline, downwards(area, rgb(0xFFF4C8), gold.dark), 1.8);
    }
    return face.fill(outline, downwards(area, lacquerLight, lacquerDark))
        .stroke(outline, downwards(area, brass.light, mix(brass.base, brass.dark, 0.3)), 1.8);
}

Color letteringOn(Emphasis emphasis) {
    return emphasis == Emphasis::Primary ? engraving : cream;
}

bool shines(Sign which) {
    return which == Sign::Hint || which == Sign::Star || which == Sign::Up || which == Sign::Down ||
           which == Sign::ClimbDown || which == Sign::Left || which == Sign::Right;
}

}  // namespace

Picture sign(Sign which, Color color) {
    switch (which) {
        case Sign::Home: return Picture().fill(svg("M0-47L20-28V-40H32V-17L50 1H36V43H11V12H-11V43H-36V1H-50z"), color);
        case Sign::Pause:
            return Picture().fill(box({-33, -42, 23, 84}, 4), color).fill(box({10, -42, 23, 84}, 4), color);
        case Sign::Sound:
            return lines("M17-17Q29 0 17 17M31-33Q56 0 31 33", color, 9)
                .fill(svg("M-48-17H-28L2-42V42L-28 17H-48z"), color);
        case Sign::Info:
            return Picture()
                .fill(circle({0, -35}, 12), color)
                .fill(svg("M-19-14H11V35H21V46H-21V35H-11V-3H-19z"), color);
        case Sign::Hint:
            return lines("M-12 32H12M-7 45H7", color, 9)
                .fill(svg("M-15 22C-15 6-32 2-32-19C-32-60 32-60 32-19C32 2 15 6 15 22z"), color);
        case Sign::Close: return lines("M-31-31L31 31M31-31L-31 31", color, 16);
        case Sign::Up: return triangle(color, 0);
        case Sign::Down: return triangle(color, 180);
        // A ladder alone, with no arrowhead under it: an arrow that points down is the way back.
        case Sign::ClimbDown: return lines("M-22-46V46M22-46V46M-22-28H22M-22-6H22M-22 16H22M-22 38H22", color, 9);
        case Sign::Left: return triangle(color, -90);
        case Sign::Right: return triangle(color, 90);
        case Sign::Play: return Picture().add(triangle(color, 90), Point{4, 0});
        case Sign::Tick: return lines("M-38 4L-12 30L38-28", color, 17);
        case Sign::Again:
            return Picture()
                .stroke(arc({0, 4}, 36, 70, 360), color, 14)
                .fill(polygon({{-2, -54}, {32, -30}, {-2, -9}}), color);
        case Sign::Help:
            return lines("M-23-21C-23-50 24-50 24-22C24-4 0-5 0 14", color, 15).fill(circle({0, 40}, 10), color);
        case Sign::Menu: return lines("M-36-28H36M-36 0H36M-36 28H36", color, 13);
        case Sign::Settings: return cogwheel(color);
        case Sign::Language: return globe(color);
        case Sign::Star: return Picture().fill(star({0, 3}, 22, 52, 5), color);
        case Sign::Video:
            return Picture().fill(box({-48, -29, 66, 58}, 10), color).fill(svg("M23-8L49-26V26L23 8z"), color);
        case Sign::Book:
            return Picture().fill(svg("M-4-27Q-22-42-48-35V30Q-22 24-4 39zM4-27Q22-42 48-35V30Q22 24 4 39z"), color);
        case Sign::Games: {
            Picture tiles;
            for (int i = 0; i < 4; ++i) tiles.fill(box(around({}, 92).cell(i, 2, 2).inset(4), 8), color);
            return tiles;
        }
        case Sign::Plus: return lines("M-36 0H36M0-36V36", color, 17);
    }
    return {};
}

Picture roundButton(Sign which, double diameter, Emphasis emphasis) {
    const Color color = emphasis == Emphasis::Plain && shines(which) ? rgb(0xF3C752) : letteringOn(emphasis);
    return lacquered(circle({}, diameter / 2 - 1), emphasis).add(sign(which, color), {}, diameter * 0.0052);
}

Picture pill(const Rect& area, Emphasis emphasis) {
    const Rect face = area.inset(0.9);  // the rim stays inside the area
    return lacquered(box(face, std::min(face.w, face.h) / 2), emphasis);
}

ClipArt textButton(std::string_view key, double width, double height, Emphasis emphasis) {
    const Rect area = around({}, width, height);
    return textClip(key, area.inset(height * 0.27, 3), {.size = height * 0.44, .color = letteringOn(emphasis)},
                    pill(area, emphasis));
}

Picture panel(const Rect& area) {
    const Path outline = box(area, 14);
    const Rect inlay = area.inset(7);
    Picture face;
    face.dropShadow(outline, 7)
        .fill(outline, downwards(area, rgb(0x2E2520), rgb(0x120E0C)))
        .glow({area.x, area.y, area.w, area.h * 0.6}, lamplight.faded(0.07))
        .stroke(outline, ink, 5.5)
        .stroke(outline, flatLit(brass, area), 3)
        .stroke(box(inlay, 8), brass.base.faded(0.35), 1);
    if (std::min(area.w, area.h) < 110) return face;

    const Picture corner = lines("M0 18V8Q0 0 8 0H18", brass.base, 2).fill(regularPolygon({8, 8}, 3, 4), brass.light);
    for (const double across : {0, 1})
        for (const double down : {0, 1}) {
            const Point at = inlay.at(across, down);
            face.add(corner, Pose{at.x, at.y, 1 - 2 * across, 1 - 2 * down});
        }
    return face;
}

Picture veil() {
    return Picture().fill(box(stageRect.inset(-stageWidth, -stageHeight)), rgb(0x06040A, 0.68));
}

Picture vignette(const Rect& area) {
    constexpr double half = 100;
    const Color night = rgb(0x05030A);
    const Paint dusk = movie::RadialGradient{
        {}, half * 1.42, {{0.45, night.faded(0)}, {0.75, night.faded(0.25)}, {1, night.faded(0.66)}}};
    const Point centre = area.centre();
    return Picture().overlay(Picture().fill(box(around({}, 2 * half)), dusk),
                             {centre.x, centre.y, area.w / 2 / half, area.h / 2 / half});
}

Picture pointingHand(double scale) {
    const Path outline =
        svg("M-4 4C-4-2 4-2 4 4V17C5 13 11 14 11 19C13 15 18 17 18 22C20 19 25 21 25 26V34"
            "C25 40 22 43 21 48H1C-2 42-9 35-13 28C-15 23-9 20-4 28z");
    Picture glove;
    glove.dropShadow(outline, 3).solid(outline, marble, 1.4).stroke(svg("M4 17V25M11 19V26M18 22V27"), ink, 1);
    glove.solid(box({-1, 47, 24, 7}, 2), sapphire, 1.3);
    return Picture().add(glove, {}, scale, -23);
}

Picture tapSign() {
    return Picture()
        .stroke(circle({}, 8), white.faded(0.95), 2)
        .stroke(circle({}, 14), white.faded(0.5), 1.5)
        .add(pointingHand(0.92));
}

Picture coins(double size) {
    Picture heap;
    for (const double y : {26, 11, -4, -19}) {
        heap.column(svg("M-48 0V11C-48 29 16 29 16 11V0z").transformed(posed({0, y}).matrix()), gold, 3.5)
            .outlined(ellipse({-48, y - 13, 64, 26}), mix(gold.light, gold.base, 0.3), 3.5);
    }
    heap.ball({20, 18}, 30, gold, 4)
        .stroke(circle({20, 18}, 21), gold.dark, 3)
        .fill(star({20, 18}, 6, 14, 5), gold.dark);
    return Picture().fit(heap, around({}, size));
}

}  // namespace vantorels::art::ui

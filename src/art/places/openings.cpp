#include <algorithm>

#include "art/places/brush.h"
#include "art/places/decor.h"
#include "art/places/joinery.h"

namespace vantorels::art {
namespace {

using namespace brush;
using namespace joinery;

Path grid(const Rect& area, double columns, double rows) {
    Path bars;
    for (double i = 1; i < columns; ++i) bars.append(line(area.at(i / columns, 0), area.at(i / columns, 1)));
    for (double i = 1; i < rows; ++i) bars.append(line(area.at(0, i / rows), area.at(1, i / rows)));
    return bars;
}

Picture bars(const Path& path, const Material& material, double width) {
    return Picture()
        .stroke(path, ink, width + 2.2)
        .stroke(path, material.base, width)
        .stroke(path.transformed({.tx = -width / 4, .ty = -width / 4}), material.light.faded(0.8), width / 4);
}

Picture stainedGlass(const Rect& area, unsigned seed) {
    Scatter scatter(seed);
    Tones panes;
    for (double y = area.y, row = 0; y < area.bottom() + 12; y += 12, row = 12 - row) {
        for (double x = area.x + row; x < area.right() + 12; x += 24) panes.add(regularPolygon({x, y}, 12, 4), scatter);
    }
    const Point rose{area.centre().x, area.y + area.w / 2};
    Picture picture = panes.painted(sapphire, 0.9, 1);
    picture.solid(circle(rose, area.w * 0.36), ruby, 2).solid(star(rose, area.w * 0.17, area.w * 0.34, 8), lemon, 1.5);
    return picture.ball(rose, area.w * 0.1, jade).stroke(box(area), amber.base, 18);
}

Picture curtains(const Rect& glassArea, const Material& cloth) {
    const Rect area{glassArea.right() - 22, glassArea.y - 18, 50, glassArea.h + 44};
    const Matrix fit{area.w / 100, 0, 0, area.h / 100, area.x, area.y};
    const Path drape = svg("M0 0H100V100Q85 103 72 100T40 100Q44 78 62 64C20 50 2 25 0 0Z").transformed(fit);
    const Path folds =
        svg("M22 0Q28 42 70 63Q58 80 56 100M48 0Q52 40 79 63Q74 80 74 100M76 0Q76 40 89 63L90 100").transformed(fit);
    Picture side;
    side.dropShadow(drape, 4).fill(drape, flatLit(cloth, area));
    side.within(drape, Picture()
                           .stroke(folds, cloth.dark.faded(0.65), 4.5)
                           .stroke(folds.transformed({.tx = -4.5}), cloth.light.faded(0.5), 2));
    side.stroke(drape, ink, outline).add(bars(sagging(area.at(0.6, 0.64), area.at(1, 0.62), 2), brass, 3));
    side.ball(area.at(1.12, 0), 5, brass, 1);
    Picture picture;
    picture.roller(box(around({0, area.y}, 2 * area.right() + 8, 5), 2), brass, 1).add(side).add(side, {.scaleX = -1});
    for (int swag = 0; swag < 3; ++swag) {
        const Rect span = around({0, area.y + 8}, 2 * area.right(), 18).cell(swag, 3);
        picture.solid(sagging(span.at(0, 0), span.at(1, 0), 20).close(), cloth, 1.2);
        picture.stroke(sagging(span.at(0.12, 0.1), span.at(0.88, 0.1), 10), cloth.dark.faded(0.7), 1.5);
    }
    return picture;
}

// A corridor that runs away to a faint light.
Picture passage(const Rect& opening, Color beyond) {
    const Rect end = around(opening.at(0.5, 0.47), opening.w * 0.46, opening.h * 0.46);
    const auto lit = [&](double amount) { return mix(shadow, beyond, amount); };
    return Picture()
        .fill(box(opening), movie::LinearGradient{opening.at(0, 0),
                                                  opening.at(1, 0),
                                                  {{0, lit(0.03)}, {0.3, lit(0.15)}, {0.7, lit(0.2)}, {1, lit(0.06)}}})
        .fill(polygon({opening.at(0, 0), opening.at(1, 0), end.at(1, 0), end.at(0, 0)}), lit(0.03))
        .fill(polygon({opening.at(0, 1), opening.at(1, 1), end.at(1, 1), end.at(0, 1)}),
              gradient(end.at(0, 1), opening.at(0, 1), lit(0.42), lit(0.1)))
        .fill(box(end), downwards(end, lit(0.14), lit(0.34)));
}

}  // namespace

Picture window(const WindowStyle& style) {
    const bool round = style.kind == WindowKind::Round;
    const Rect area = around({}, style.width, round ? style.width : style.height);
    Path pane = box(area);
    Picture glazing;
    switch (style.kind) {
        case WindowKind::Sash:
            glazing.add(bars(grid(area, 2, 4), style.frame, 1.6)).add(bars(grid(area, 1, 2), style.frame, 5));
            break;
        case WindowKind::Arched:
            pane = archway(area, area.w / 2);
            glazing.add(
                bars(grid(area, 2, 3).append(arc({0, area.y + area.h / 3}, area.w / 4, -90, 90)), style.frame, 2.5));
            break;
        case WindowKind::Round: pane = ellipse(area); break;
        case WindowKind::Factory:
            glazing = bars(grid(area, area.w > 90 ? 5 : 3, area.h > 70 ? 4 : 2), style.frame, 1.8);
            break;
        case WindowKind::Barred:
            pane = archway(area, area.w / 5);
            glazing = bars(grid(area, 5, 2), iron, 3.5);
            break;
        case WindowKind::Stained:
            pane = archway(area, area.w * 0.6);
            glazing = stainedGlass(area, style.seed);
            break;
    }
    Picture view;
    if (style.kind != WindowKind::Stained) view = landscape(style.sky, style.distance, area, style.seed);
    view.add(style.outside);
    view.fill(polygon({area.at(0.3, 0), area.at(0.55, 0), area.at(0, 0.7), area.at(0, 0.38)}), white.faded(0.06));
    view.add(glazing).stroke(pane, shadow.faded(0.35), 17);

    Picture picture;
    picture.glow(area.inset(-46), weatherOf(style.sky).light.faded(0.22));
    picture.overlay(Picture().stroke(pane, shadow.faded(0.3), 13), {2, 4})
        .within(pane, view)
        .add(bars(pane, style.frame, 8));
    if (round) {
        Path bolts;
        for (double angle = 0; angle < 360; angle += 45) bolts.append(circle(polar(area.w / 2, angle), 1.8));
        picture.fill(bolts, style.frame.dark);
    } else {
        const Rect sill = around(area.at(0.5, 1) + Point{0, 5}, area.w + 22, 8);
        picture.dropShadow(box(sill), 4).plate(sill, style.frame, 1.5, outline);
    }
    return style.curtains ? picture.add(curtains(area, *style.curtains)) : picture;
}

Picture litWindow(const Material& frame, double width, double height) {
    const Rect area = around({}, width, height);
    const Path drape = svg("M0-.5H.5V.5H.34Q.36 .2 .4 .1Q.1-.1 0-.5Z").transformed({.a = width, .d = height});
    return Picture()
        .glow(area.inset(-34), lamplight.faded(0.35))
        .fill(box(area), downwards(area, rgb(0xE39A45), rgb(0xFFE6A0)))
        .fill(mirrored(drape).append(drape), rgb(0x9A3F22, 0.55))
        .add(bars(grid(area, 2, 3), frame, 1.6))
        .add(bars(box(area), frame, 4.5))
        .plate(around(area.at(0.5, 1) + Point{0, 5}, width + 16, 7), cement, 1, 1.2)
        .plate(around(area.at(0.5, 0) - Point{0, 7}, width + 14, 9), cement.darker(0.15), 1, 1.2);
}

Picture doorway(const Material& frame, double width, double height, Color beyond) {
    const Rect opening = standing(width, height);
    Picture picture;
    picture.dropShadow(box(opening.inset(-12, 0).moved({0, -4})), 4).add(passage(opening, beyond));
    for (const double side : {-1, 1}) {
        const Point foot{side * (width / 2 + 6), 0};
        picture.add(board(standing(12, height, foot), frame)).add(board(standing(15, 18, foot), frame));
    }
    return picture.add(board(standing(width + 26, 14, {0, -height}), frame))
        .add(board(standing(width + 36, 6, {0, -height - 13}), frame));
}

Picture stoneArchway(const Material& material, double width, double height, Color beyond) {
    const Rect opening = standing(width, height);
    const Point spring{0, opening.y + width / 2};
    Scatter scatter(5);
    Tones stones;
    for (double angle = -90; angle < 90; angle += 20)
        stones.add(sector(spring, width / 2, width / 2 + (angle == -10 ? 26 : 19), angle, angle + 20), scatter);
    for (double course = 0; course < 6; ++course) {
        const Path block = box(
            {width / 2, spring.y * (course + 1) / 6, static_cast<int>(course) % 2 == 0 ? 24.0 : 16.0, -spring.y / 6});
        stones.add(block, scatter);
        stones.add(mirrored(block), scatter);
    }
    return Picture()
        .within(archway(opening, width / 2), passage(opening, beyond))
        .add(stones.painted(material, 0.45, outline));
}

Picture rollerShutter(const Material& paint, double width, double height) {
    const Rect area = standing(width, height);
    const Path slats = grid(area, 1, height / 12);
    Scatter scatter(8);
    Picture picture;
    picture.solid(box(area), paint, outline).within(box(area), mottling(area, rust, 0.08, scatter));
    picture.stroke(slats.transformed({.ty = 2}), paint.light.faded(0.5), 1.5).stroke(slats, paint.darker().dark, 1.5);
    picture.fill(box(area), fadingShade(area.at(0, 0), area.at(0, 0.3), 0.6)).plate(standing(width, 9), iron, 0, 1.2);
    for (const double side : {-1, 1}) picture.plate(standing(9, height, {side * (width / 2 + 3), 0}), iron, 0, 1.2);
    return picture.roller(box(standing(width + 24, 20, {0, 2 - height}), 3), iron, outline);
}

Picture awning(const Material& stripe, double width) {
    const int count = static_cast<int>(width / 44) * 2 + 1;
    const Rect front = around({0, 14}, width, 12);
    Picture picture;
    picture.overlay(Picture().fill(box({front.x + 8, 14, width - 16, 50}), fadingShade({0, 14}, {0, 64}, 0.7)));
    for (int index = 0; index < count; ++index) {
        const Material cloth = index % 2 == 0 ? stripe : paper.darker(0.2);
        const Rect flap = front.cell(index, count);
        const Path slope = polygon({{flap.x * 0.88, -24}, {flap.right() * 0.88, -24}, flap.at(1, 0), flap.at(0, 0)});
        picture.outlined(slope, gradient({0, -24}, {0, 8}, cloth.dark, cloth.light), 0.8);
        picture.outlined(
            sagging(flap.at(0, 0.8), flap.at(1, 0.8), 6).lineTo(flap.at(1, 0)).lineTo(flap.at(0, 0)).close(),
            cloth.base, 0.8);
    }
    return picture;
}

}  // namespace vantorels::art

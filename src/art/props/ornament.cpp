#include <algorithm>

#include "art/props/parts.h"

namespace vantorels::art::inline props {
namespace {

Point anywhereIn(const Rect& area, Scatter& scatter) {
    const double across = scatter.between(0, 1);
    return area.at(across, scatter.between(0, 1));
}

Picture inlaid(const Path& lines, const Material& metal, double width) {
    return Picture()
        .add(Picture().stroke(lines, black.faded(0.45), width + 0.8), Point{0.6, 1})
        .stroke(lines, downwards(lines.bounds(), metal.light, metal.base), width);
}

}  // namespace

Picture grain(const Rect& area, Run run, unsigned seed) {
    Scatter scatter(seed);
    const auto at = [&](double along, double over) {
        over = std::clamp(over, 0.0, 1.0);
        return run == Run::Across ? area.at(along, over) : area.at(over, along);
    };
    const double breadth = run == Run::Across ? area.h : area.w;
    const int count = std::max(2, static_cast<int>(breadth / 7));
    Path lines;
    for (int index = 0; index < count; ++index) {
        const double over = (index + scatter.between(0.2, 0.8)) / count;
        const double from = scatter.between(0, 0.35);
        const double to = scatter.between(0.6, 1);
        const double wave = scatter.between(-9, 9) / breadth;
        lines.moveTo(at(from, over)).curveTo(at(0.4, over + wave), at(0.55, over - wave), at(to, over));
    }
    if (breadth > 30 && seed % 2 == 1) {
        const Point knot = at(scatter.between(0.15, 0.85), scatter.between(0.3, 0.7));
        for (const double size : {4.0, 10.0})
            lines.append(ellipse(run == Run::Across ? around(knot, size * 2.6, size) : around(knot, size, size * 2.6)));
    }
    return Picture()
        .add(Picture().stroke(lines, white.faded(0.07), 1.2), Point{0.8, 1.2})
        .stroke(lines, ink.faded(0.2), 1.1);
}

Picture pinstripe(const Rect& area, const Material& metal) {
    constexpr double notch = 13;
    Path lines;
    double angle = 180;
    for (const Point corner : {area.at(0, 0), area.at(1, 0), area.at(1, 1), area.at(0, 1)}) {
        for (int step = 0; step <= 6; ++step) lines.lineTo(corner + polar(notch, angle - step * 15));
        angle += 90;
    }
    lines.close();
    for (const Point corner : {area.at(0, 0), area.at(1, 0), area.at(1, 1), area.at(0, 1)})
        lines.append(regularPolygon(corner + (area.centre() - corner) * 0.015, 2.5, 4));
    return inlaid(lines, metal, 2.2);
}

Picture flourish(Point centre, double width, const Material& metal) {
    const Path half = svg("M7 0C16-12 34-10 33-1C32 5 23 4 25-2M7 0C20 12 38 9 46 1C52-5 60-3 58 2M46 1Q58 10 72 1");
    const Path lines = Path(half).append(half.transformed({.a = -1})).append(svg("M0-8L5 0L0 8L-5 0z"));
    return inlaid(lines.transformed(posed(centre, width / 144).matrix()), metal, std::max(1.8, width / 65));
}

Picture fretwork(const Rect& band, Color color) {
    const int count = std::max(1, static_cast<int>(band.w / band.h / 1.3));
    Path keys = line(band.at(0, 1), band.at(1, 1));
    for (int key = 0; key < count; ++key) {
        const Rect cell = band.cell(key, count);
        keys.append(polyline({cell.at(0.1, 1), cell.at(0.1, 0), cell.at(0.85, 0), cell.at(0.85, 0.65),
                              cell.at(0.4, 0.65), cell.at(0.4, 0.35)}));
    }
    return Picture().stroke(keys, color, band.h / 7);
}

Picture engraved(const Path& lines, double width) {
    return Picture()
        .add(Picture().stroke(lines, white.faded(0.22), width), Point{0.5, 0.8} * width)
        .stroke(lines, ink.faded(0.6), width);
}

Picture carved(std::string_view iconName, const Rect& area, const Material& material) {
    return Picture()
        .icon(iconName, area.moved({0.9, 1.4}), material.lighter().light)
        .icon(iconName, area, material.darker(0.25).dark);
}

Picture stitches(const Rect& area, Color thread) {
    const Point corners[] = {area.at(0, 0), area.at(1, 0), area.at(1, 1), area.at(0, 1)};
    Path dashes;
    for (int side = 0; side < 4; ++side) {
        const Point from = corners[side];
        const Point to = corners[(side + 1) % 4];
        const int count = std::max(1, static_cast<int>(distance(from, to) / 11));
        for (int dash = 0; dash < count; ++dash)
            dashes.append(
                line(from + (to - from) * ((dash + 0.25) / count), from + (to - from) * ((dash + 0.75) / count)));
    }
    return Picture().stroke(dashes, thread, 1.5);
}

Picture handwriting(const Rect& area, int lines, Color color) {
    // A written page shows only its ruled lines: letters that could not be read would look like a clue to decipher.
    Path rules;
    for (int row = 0; row < lines; ++row) {
        const double y = area.cell(row, 1, lines).at(0, 0.7).y;
        rules.append(line({area.x, y}, {area.x + area.w, y}));
    }
    return Picture().stroke(rules, color, 1.2);
}

Picture scratches(const Rect& area, unsigned seed) {
    Scatter scatter(seed);
    Path lines;
    for (int scratch = 0; scratch < 9; ++scratch) {
        const Point at = anywhereIn(area.inset(14), scatter);
        const double length = scatter.between(3, 13);
        const Point reach = polar(length, scatter.between(40, 125));
        lines.append(line(at - reach, at + reach));
    }
    return Picture()
        .add(Picture().stroke(lines, black.faded(0.16), 1), Point{0, -1})
        .stroke(lines, white.faded(0.17), 1);
}

Picture speckles(const Rect& area, unsigned seed) {
    Scatter scatter(seed);
    Path pits;
    for (int pit = 0; pit < std::clamp(area.w * area.h / 700, 5.0, 50.0); ++pit) {
        const Point at = anywhereIn(area, scatter);
        pits.append(regularPolygon(at, scatter.between(0.9, 2.6), 5, pit * 20));
    }
    return Picture().add(Picture().fill(pits, white.faded(0.16)), Point{0.7, 1.1}).fill(pits, black.faded(0.22));
}

Picture crack(Point from, Point to, unsigned seed) {
    constexpr int steps = 5;
    Scatter scatter(seed);
    const Point step = (to - from) * (1.0 / steps);
    const Point aside{-step.y, step.x};
    std::vector<Point> bends{from};
    for (int bend = 1; bend <= steps; ++bend)
        bends.push_back(from + step * bend + aside * scatter.between(-0.55, 0.55));
    return engraved(polyline(bends).append(polyline({bends[2], bends[2] + aside, bends[3] + aside * 1.4})), 1.5);
}

Picture sheen(const Path& pane) {
    const Rect area = pane.bounds();
    const auto band = [&](double from, double to) {
        return polygon({area.at(from, 0), area.at(to, 0), area.at(to - 0.4, 1), area.at(from - 0.4, 1)});
    };
    const Picture bands = Picture().fill(band(0.22, 0.42).append(band(0.47, 0.52)),
                                         downwards(area, white.faded(0.26), white.faded(0.03)));
    return Picture().overlay(Picture().within(pane, bands));
}

Picture tuft(Point root, double height, const Material& leaf) {
    const Path blades =
        svg("M-12 0Q-14-14-26-24Q-11-20-7-9Q-9-26-13-36Q-2-26 0-12Q2-30 10-40Q7-22 7-9Q14-22 27-25Q15-14 12 0z");
    return Picture().solid(blades.transformed(posed(root, height / 40).matrix()), leaf, 1.3);
}

Picture bothSides(const Picture& half) {
    return Picture().add(half).add(half, Pose{.scaleX = -1});
}

}  // namespace vantorels::art::inline props

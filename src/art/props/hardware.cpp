#include <algorithm>

#include "art/props/parts.h"

namespace vantorels::art::inline props {

Picture tube(const Path& course, double width, const Material& material) {
    return Picture()
        .stroke(course, ink, width + 3)
        .stroke(course, material.dark, width)
        .add(Picture().stroke(course, material.base, width * 0.68), Point{-0.09, -0.09} * width)
        .add(Picture().stroke(course, material.light, width * 0.22), Point{-0.18, -0.18} * width);
}

Picture rivetRow(Point first, Point last, int count, const Material& metal, double radius) {
    Path heads;
    Path glints;
    for (int rivet = 0; rivet < count; ++rivet) {
        const Point at = first + (last - first) * (rivet / std::max(1.0, count - 1.0));
        heads.append(circle(at, radius));
        glints.append(circle(at - Point{0.25, 0.3} * radius, radius * 0.45));
    }
    return Picture()
        .add(Picture().fill(heads, black.faded(0.35)), Point{0.3, 0.5} * radius)
        .outlined(heads, metal.base, 1.1)
        .fill(glints, metal.light);
}

Picture rivets(const Rect& corners, const Material& metal, double radius) {
    const Picture pair = rivetRow(corners.at(0, 0), corners.at(1, 0), 2, metal, radius);
    return Picture().add(pair).add(pair, Point{0, corners.h});
}

Picture screws(const Rect& corners, const Material& metal, double radius) {
    Picture picture;
    Path slots;
    double angle = 25;
    for (const Point at : {corners.at(0, 0), corners.at(1, 0), corners.at(1, 1), corners.at(0, 1)}) {
        picture.ball(at, radius, metal, 1.2);
        slots.append(line(at + polar(radius * 0.7, angle), at - polar(radius * 0.7, angle)));
        angle += 50;
    }
    return picture.stroke(slots, ink, radius / 4);
}

Picture cornerCaps(const Rect& area, double size, const Material& metal) {
    const Picture cap = Picture()
                            .solid(svg("M-1-1H40V10Q28 9 25 19Q26 26 19 25Q9 28 10 40H-1z"), metal, 1.6)
                            .ball({11, 11}, 3.6, metal.lighter(), 1);
    const double scale = size / 40;
    return Picture()
        .add(cap, Pose{area.x, area.y, scale, scale})
        .add(cap, Pose{area.right(), area.y, -scale, scale})
        .add(cap, Pose{area.x, area.bottom(), scale, -scale})
        .add(cap, Pose{area.right(), area.bottom(), -scale, -scale});
}

Picture hinges(const Rect& door, Side side, const Material& metal) {
    const double length = std::min(door.h / 5, 48.0);
    const double width = length * 0.34;
    const Picture hinge = Picture()
                              .column(box(around({}, width * 0.55, length + 10), 4), metal, 1.4)
                              .column(box(around({}, width, length), 3), metal, 1.6)
                              .stroke(box(around({}, width, length / 3)), ink.faded(0.6), 1.1);
    const double across = side == Side::Left ? 0 : 1;
    return Picture().add(hinge, door.at(across, 0.2)).add(hinge, door.at(across, 0.8));
}

Picture feet(const Rect& under, double height, const Material& material) {
    Picture picture;
    picture.contactShadow({under.centre().x, under.bottom() + height - 4}, under.w);
    for (const double x : {under.x + 14, under.right() - 58})
        picture.column(tapered({x + 5, under.bottom() - 4, 34, height + 4}, -6), material);
    return picture;
}

Picture carryHandle(Point foot, double width, double height, const Material& grip, const Material& metal) {
    const Rect span{foot.x - width / 2, foot.y - height, width, height};
    const Path bow = Path()
                         .moveTo(span.at(0, 1))
                         .curveTo(span.at(0, 0), span.at(0, 0), span.at(0.25, 0))
                         .lineTo(span.at(0.75, 0))
                         .curveTo(span.at(1, 0), span.at(1, 0), span.at(1, 1));
    return Picture()
        .add(tube(bow, 8, metal))
        .roller(box(around(span.at(0.5, 0), width * 0.66, 17), 8), grip)
        .plate(around(span.at(0, 1), 26, 13), metal, 4, 1.5)
        .plate(around(span.at(1, 1), 26, 13), metal, 4, 1.5);
}

Picture pilotLamp(Point centre, double radius, const Material& colour, bool lit) {
    Picture picture;
    picture.ball(centre, radius * 1.35, steel)
        .ball(centre, radius, lit ? colour.lighter(0.3) : colour.darker(0.5), 1.2);
    picture.fill(circle(centre - Point{0.3, 0.35} * radius, radius * 0.25), white.faded(0.7));
    return lit ? picture.glow(around(centre, radius * 6), colour.light.faded(0.6)) : picture;
}

Picture powerSwitch(Point centre, double radius, const Material& colour, bool lit) {
    const Color sign = lit ? colour.light : steel.light;
    Path symbol = arc(centre, radius * 0.5, 40, 320);
    symbol.append(line(centre - Point{0, radius * 0.72}, centre - Point{0, radius * 0.2}));
    Picture picture;
    if (lit) picture.glow(around(centre, radius * 5), colour.light.faded(0.5));
    picture.ball(centre, radius * 1.25, steel, 1.2).ball(centre, radius, lit ? colour.darker(0.1) : ebony, 1.2);
    return picture.stroke(symbol, sign, radius * 0.18);
}

Picture gaugeFace(Point centre, double radius, const Material& metal) {
    Path ticks;
    for (int angle = -120; angle <= 120; angle += 30)
        ticks.append(line(centre + polar(radius * 0.55, angle), centre + polar(radius * 0.7, angle)));
    return Picture()
        .ball(centre, radius, metal, 2)
        .solid(circle(centre, radius * 0.8), paper.lighter(0.4), 1.3)
        .fill(sector(centre, radius * 0.52, radius * 0.72, 60, 120), ruby.base)
        .stroke(ticks, ink, radius / 22);
}

Picture gaugeNeedle(double radius, const Material& metal) {
    return Picture().stroke(line({}, polar(radius * 0.62, 0)), ruby.dark, radius / 11).ball({}, radius / 8, metal, 1);
}

Picture gauge(Point centre, double radius, const Material& metal, double needle) {
    return gaugeFace(centre, radius, metal).add(gaugeNeedle(radius, metal), centre, 1, needle);
}

Picture buttons(const Rect& area, int columns, int rows, const Material& material) {
    Path keys;
    Path tops;
    for (int key = 0; key < columns * rows; ++key) {
        const Rect cell = area.cell(key, columns, rows);
        const double gap = std::min(cell.w, cell.h) / 9;
        keys.append(box(cell.inset(gap), gap * 1.6));
        tops.append(box(cell.inset(gap * 1.9).moved({-gap * 0.2, -gap * 0.5}), gap));
    }
    return Picture().outlined(keys, material.dark, 1.2).fill(tops, downwards(area, material.light, material.base));
}

}  // namespace vantorels::art::inline props

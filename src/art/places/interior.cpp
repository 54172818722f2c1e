#include "art/places/interior.h"

#include <algorithm>

#include "art/places/brush.h"
#include "art/places/perspective.h"

namespace vantorels::art {
namespace {

using namespace brush;

constexpr double dadoHeight = 92;

Point vanishingPoint(const Rect& back) {
    return back.at(0.5, 0.45);
}

Picture moulding(const Rect& strip, const Material& material) {
    return Picture()
        .fill(box({strip.x, strip.bottom(), strip.w, 4}), shadow.faded(0.25))
        .outlined(box(strip), downwards(strip, mix(material.base, material.light, 0.5), material.dark), 1)
        .stroke(line(strip.at(0, 0.22), strip.at(1, 0.22)), material.light.faded(0.7), 1)
        .stroke(line(strip.at(0, 0.45), strip.at(1, 0.45)), material.dark.faded(0.7), 1);
}

bool hasSkirting(Pattern wall) {
    constexpr std::array joinery{Pattern::Stripes, Pattern::Damask,  Pattern::Panelling, Pattern::Planks,
                                 Pattern::Boards,  Pattern::Plaster, Pattern::Tiles,     Pattern::Riveted};
    return std::ranges::find(joinery, wall) != joinery.end();
}

// One wall, seen square on.
Picture elevation(const Interior& room, const Rect& area, unsigned seed) {
    const auto strip = [&](double y, double height) { return Rect{area.x, y, area.w, height}; };
    Picture wall = texture(room.wall, area, seed);
    if (room.dado) {
        const double top = area.bottom() - dadoHeight;
        wall.add(texture(*room.dado, strip(top, dadoHeight - 10), seed + 1));
        wall.add(moulding(strip(top - 6, 8), room.trim));
    }
    if (room.dado || hasSkirting(room.wall.pattern)) wall.add(moulding(strip(area.bottom() - 13, 13), room.trim));
    if (room.ceiling == Ceiling::Plain || room.ceiling == Ceiling::Coffered)
        wall.add(moulding(strip(area.y, 13), room.trim));
    return wall;
}

Picture sideWall(const Interior& room, double corner, double viewEdge, const Picture& hangings, double dimness) {
    const Perspective perspective(vanishingPoint(room.back));
    const Rect area{0, room.back.y, perspective.depthAtX(corner, viewEdge) + 2, room.back.h};
    const Path outline = polygon({{corner, area.y},
                                  perspective.at({corner, area.y}, area.w),
                                  perspective.at({corner, area.bottom()}, area.w),
                                  {corner, area.bottom()}});
    Picture skirt;
    for (const double reach : {5.0, 12.0, 22.0, 36.0})
        skirt.stroke(line({corner, area.bottom()}, perspective.at({corner, area.bottom()}, area.w)), shadow.faded(0.1),
                     reach);
    const Picture wall = elevation(room, area, room.seed + static_cast<unsigned>(viewEdge) + 3);
    return skirt.add(perspective.upright(wall, corner))
        .fill(outline, gradient({corner, 0}, {viewEdge, 0}, shadow.faded(dimness + 0.2), shadow.faded(dimness - 0.1)))
        .add(perspective.upright(hangings, corner))
        .stroke(line({corner, area.y}, {corner, area.bottom()}), shadow.faded(0.55), 1.5);
}

Picture ceilingPlane(const Interior& room) {
    const Perspective perspective(vanishingPoint(room.back));
    const Rect plan{0, 0, viewRect.w, perspective.depthAtY(room.back.y, 0) + 1};
    Finish finish{Pattern::Concrete, room.wall.material.towards(cement.base, 0.5)};
    if (room.ceiling == Ceiling::Plain) finish = {Pattern::Limewash, room.wall.material.towards(paper.dark, 0.35)};
    if (room.ceiling == Ceiling::Coffered) finish = {Pattern::Panelling, room.trim};
    if (room.ceiling == Ceiling::Beams || room.ceiling == Ceiling::Attic) finish = {Pattern::Boards, room.trim};
    if (room.ceiling == Ceiling::Vault) finish = {Pattern::Ashlar, room.wall.material};
    const Rect seen{0, 0, viewRect.w, room.back.y};
    return perspective.level(texture(finish, plan, room.seed), room.back.y)
        .fill(box(seen), downwards(seen, shadow.faded(0.35), shadow.faded(0.6)));
}

// Joists that run from the back wall over the viewer's head.
Picture joists(const Interior& room, const Material& material, int count) {
    const Perspective perspective(vanishingPoint(room.back));
    Picture picture;
    for (int joist = 0; joist < count; ++joist) {
        const Rect end{room.back.cell(joist, count).centre().x - 10, room.back.y, 20, 15};
        const auto face = [&](Point a, Point b) {
            return polygon({a, b, perspective.at(b, 300), perspective.at(a, 300)});
        };
        const double inner = end.x < room.back.centre().x ? 1 : 0;
        picture.outlined(face(end.at(inner, 0), end.at(inner, 1)), material.dark, 1);
        picture.outlined(face(end.at(0, 1), end.at(1, 1)),
                         gradient(end.at(0, 1), {end.x, 0}, mix(material.base, material.dark, 0.4), material.light), 1);
    }
    return picture;
}

Picture stoneArch(const Interior& room) {
    const Rect& back = room.back;
    const Material& material = room.wall.material;
    const auto onArch = [&](double angle, double out) {
        const Point unit = polar(1, angle);
        return Point{back.centre().x + unit.x * (back.w / 2 + out), back.y + 92 + unit.y * (92 + out)};
    };
    Scatter scatter(room.seed);
    Tones stones;
    std::vector<Point> edge;
    for (double angle = -90; angle < 90; angle += 7.5) {
        stones.add(polygon({onArch(angle, -4), onArch(angle, 24), onArch(angle + 7.5, 24), onArch(angle + 7.5, -4)}),
                   scatter);
        edge.push_back(onArch(angle, -4));
    }
    edge.push_back(onArch(90, -4));
    Path spandrels = polyline(edge);
    spandrels.lineTo({back.right(), 0}).lineTo({back.x, 0}).close();
    Picture picture;
    for (const double reach : {14.0, 28.0, 48.0}) picture.stroke(polyline(edge), shadow.faded(0.16), reach);
    picture.within(spandrels, texture({Pattern::Brick, material.darker(0.4)}, {back.x, 0, back.w, back.y + 92}));
    picture.add(stones.painted(material.lighter(0.06), 0.4, 1.4));
    for (const double x : {back.x - 10, back.right() + 10}) {
        const Rect pier{x - 15, back.y + 100, 30, back.h - 94};
        picture.add(texture({Pattern::Ashlar, material}, pier))
            .outlined(box(pier), fadingShade(pier.at(1, 0), pier.at(0, 0), 0.4), 1.4);
        picture.plate(around(pier.at(0.5, 0), 42, 16), material, 2, 1.4);
    }
    return picture;
}

Picture pipeRuns(const Interior& room) {
    Picture picture;
    double y = room.back.y - 10;
    for (const auto& [bore, metal] : {std::pair{15.0, iron}, {8.0, copper.darker()}}) {
        const Rect run{-4, y, viewRect.w + 8, bore};
        picture.fill(box(run.moved({0, 7})), shadow.faded(0.3)).roller(box(run), metal, 1.2);
        for (double x = 12 * bore - 70; x < viewRect.w; x += 172)
            picture.roller(box({x, y - 2, 8, bore + 4}, 1.5), metal.lighter(0.1), 1.2);
        y += bore + 5;
    }
    return picture;
}

Picture stripLights(const Interior& room) {
    Picture picture = joists(room, iron, 3);
    for (const double along : {0.335, 0.665}) {
        const Point at{room.back.at(along, 0).x, room.back.y - 14};
        const Path beam = polygon({at + Point{-52, 0}, at + Point{52, 0}, at + Point{120, 230}, at + Point{-120, 230}});
        picture.fill(beam, gradient(at, at + Point{0, 230}, room.light.faded(0.17), room.light.faded(0)));
        picture.solid(box(around(at - Point{0, 5}, 116, 11), 3), iron, 1.2)
            .glow(around(at, 190, 64), room.light.faded(0.55));
        picture.fill(box(around(at + Point{0, 2}, 104, 6), 3), mix(room.light, white, 0.75));
    }
    return picture;
}

Picture rafters(const Interior& room) {
    const Perspective perspective(vanishingPoint(room.back));
    const Rect& back = room.back;
    Picture picture;
    for (const double side : {0.0, 1.0}) {
        const Point eave = back.at(side, 0.44);
        const Point ridge = back.at(0.27 + side * 0.46, 0);
        const auto purlin = [&](double along, double depth) {
            return perspective.at(eave + (ridge - eave) * along, depth);
        };
        Scatter scatter(room.seed);
        Tones boards;
        for (double board = 0; board < 9; ++board) {
            const double next = (board + 1) / 9;
            boards.add(polygon({purlin(board / 9, 0), purlin(next, 0), purlin(next, 420), purlin(board / 9, 420)}),
                       scatter);
        }
        picture.stroke(line(eave, ridge), shadow.faded(0.18), 56).add(boards.painted(room.trim.darker(0.3), 0.5, 1));
        for (const double depth : {0.0, 95.0, 175.0}) {
            const Path rafter = line(purlin(0, depth), purlin(1, depth));
            const double width = 13 + depth / 28;
            picture.stroke(rafter, ink, width + 2.5).stroke(rafter, room.trim.base, width);
            picture.stroke(rafter.transformed({.ty = width / 2.4}), room.trim.light.faded(0.7), 2.5);
        }
    }
    return picture.add(moulding({back.at(0.24, 0).x, back.y - 4, back.w * 0.52, 15}, room.trim));
}

Picture overhead(const Interior& room) {
    switch (room.ceiling) {
        case Ceiling::Plain:
        case Ceiling::Coffered: break;
        case Ceiling::Beams:
            return moulding({room.back.x, room.back.y, room.back.w, 20}, room.trim).add(joists(room, room.trim, 6));
        case Ceiling::Vault: return stoneArch(room);
        case Ceiling::Pipes: return pipeRuns(room);
        case Ceiling::Lamps: return stripLights(room);
        case Ceiling::Attic: return rafters(room);
    }
    return {};
}

Picture cornerShade(const Rect& back) {
    const auto edge = [](const Rect& strip, Point from, Point to, double depth) {
        return Picture().fill(box(strip), fadingShade(strip.at(from.x, from.y), strip.at(to.x, to.y), depth));
    };
    return edge({back.x, back.y, back.w, 70}, {0, 0}, {0, 1}, 0.5)
        .add(edge({back.x, back.bottom() - 50, back.w, 50}, {0, 1}, {0, 0}, 0.32))
        .add(edge({back.x, back.y, 60, back.h}, {0, 0}, {1, 0}, 0.4))
        .add(edge({back.right() - 60, back.y, 60, back.h}, {1, 0}, {0, 0}, 0.4))
        .add(edge({0, back.bottom(), viewRect.w, 46}, {0, 0}, {0, 1}, 0.62));
}

}  // namespace

Place interior(const Interior& room) {
    const Rect& back = room.back;
    Picture set = ceilingPlane(room);
    set.add(floorInPerspective(room.floor, vanishingPoint(back), back.bottom(), room.seed));
    set.glow(around({room.lamp.x, back.bottom() + 72}, 520, 130), room.light.faded(0.24));
    set.add(elevation(room, back, room.seed)).add(cornerShade(back));
    if (back.x > 0) set.add(sideWall(room, back.x, 0, room.leftWall, 0.26));
    if (back.right() < viewRect.w) set.add(sideWall(room, back.right(), viewRect.w, room.rightWall, 0.16));
    set.add(overhead(room)).add(room.dressing).add(falloff(room.lamp, room.light, room.gloom)).add(room.lamps);

    Place place{.backdrop = Picture().within(box(viewRect), set), .light = vignette(), .horizon = back.bottom()};
    addCloseUps(place,
                {.wall = room.wall, .floor = room.floor, .table = room.table, .light = room.light, .seed = room.seed});
    return place;
}

}  // namespace vantorels::art

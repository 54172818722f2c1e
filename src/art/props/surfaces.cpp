#include <algorithm>

#include "art/props/parts.h"

namespace vantorels::art::inline props {
namespace {

// Light along the upper left of an outline and shade along its lower right, to be clipped to that outline.
Picture rimLight(const Path& outline, double width) {
    const Rect area = outline.bounds();
    const Paint rim = movie::LinearGradient{
        area.at(0.3, 0),
        area.at(0.7, 1),
        {{0, white.faded(0.26)}, {0.42, white.faded(0)}, {0.5, black.faded(0)}, {1, black.faded(0.3)}}};
    return Picture().stroke(outline, rim, width);
}

// Four mitred strips inside `outer`, each in its own colour.
Picture mitres(const Rect& outer, double width, Color top, Color right, Color bottom, Color left) {
    const Rect inner = outer.inset(width);
    const auto strip = [&](Point from, Point to) {
        return polygon(
            {outer.at(from.x, from.y), outer.at(to.x, to.y), inner.at(to.x, to.y), inner.at(from.x, from.y)});
    };
    return Picture()
        .fill(strip({0, 0}, {1, 0}), top)
        .fill(strip({1, 0}, {1, 1}), right)
        .fill(strip({1, 1}, {0, 1}), bottom)
        .fill(strip({0, 1}, {0, 0}), left);
}

Picture raisedEdge(const Rect& outer, double width, const Material& material) {
    return mitres(outer, width, material.light, mix(material.base, material.dark, 0.6), material.dark,
                  mix(material.base, material.light, 0.5));
}

Picture sunkEdge(const Rect& outer, double width, const Material& material) {
    return mitres(outer, width, material.dark, mix(material.base, material.light, 0.3), material.light,
                  mix(material.base, material.dark, 0.6));
}

}  // namespace

Picture timber(const Rect& area, const Material& wood, unsigned seed) {
    return Picture().plate(area, wood, 2).add(grain(area.inset(3), area.w >= area.h ? Run::Across : Run::Down, seed));
}

Picture planks(const Rect& area, int count, const Material& wood, Run run) {
    Scatter scatter(count);
    Picture picture;
    for (int plank = 0; plank < count; ++plank) {
        const Rect place = run == Run::Across ? area.cell(plank, 1, count) : area.cell(plank, count);
        picture.add(timber(place, wood.darker(scatter.between(0, 0.18)), plank + 1));
    }
    return picture;
}

Picture masonry(const Rect& area, int columns, int rows, const Material& material) {
    Scatter scatter(columns + rows);
    Picture picture;
    Path litEdges;
    picture.outlined(box(area, 3), material.darker(0.45).dark);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns + row % 2; ++column) {
            const Rect whole = area.cell(row * columns, columns, rows);
            const Rect block = whole.moved({whole.w * (column - row % 2 * 0.5), 0}).intersected(area).inset(1.8);
            picture.fill(box(block, 3),
                         flatLit(material.darker(scatter.between(0, 0.28)), block.inset(0, -block.h / 3)));
            litEdges.append(polyline({block.inset(2).at(0, 0.8), block.inset(2).at(0, 0), block.inset(2).at(0.9, 0)}));
        }
    }
    return picture.stroke(litEdges, white.faded(0.2), 1.6).add(speckles(area.inset(5)));
}

Picture hewn(const Path& outline, const Material& rock, unsigned seed) {
    const Rect area = outline.bounds();
    Scatter scatter(seed);
    Picture weathering;
    for (int patch = 0; patch < 4 && area.w * area.h > 8000; ++patch) {
        const Point at = area.cell(patch, 2, 2).at(scatter.between(0, 1), 0.5);
        weathering.glow(around(at, area.w * 0.7, area.h * 0.5), (patch % 3 == 0 ? rock.light : rock.dark).faded(0.35));
    }
    weathering.add(speckles(area, seed)).add(rimLight(outline, std::min({area.w / 6, area.h / 6, 16.0})));
    return Picture().fill(outline, flatLit(rock, area)).within(outline, weathering).stroke(outline, ink, 2.2);
}

Picture draped(const Path& outline, const Material& fabric, int folds) {
    const Rect area = outline.bounds();
    Scatter scatter(folds);
    Path hollows;
    Path ridges;
    for (int fold = 0; fold < folds; ++fold) {
        const double hem = (fold + scatter.between(0.3, 0.7)) / folds;
        const Point top = area.at(0.5 + (hem - 0.5) * 0.6, scatter.between(0.02, 0.3));
        for (const auto& [path, width] : {std::pair{&hollows, 0.36 / folds}, std::pair{&ridges, -0.24 / folds}})
            path->moveTo(top)
                .curveTo(area.at(hem, 0.5), area.at(hem, 0.7), area.at(hem, 1))
                .lineTo(area.at(hem + width, 1))
                .curveTo(area.at(hem + width, 0.7), area.at(hem + width / 2, 0.45), top)
                .close();
    }
    const Picture shading =
        Picture().fill(hollows, black.faded(0.26)).fill(ridges, fabric.light.faded(0.4)).add(rimLight(outline, 12));
    return Picture().fill(outline, flatLit(fabric, area)).within(outline, shading).stroke(outline, ink, 2.2);
}

Picture padded(const Path& outline, const Material& material) {
    const Rect area = outline.bounds();
    const double rim = std::min({area.w / 5, area.h / 5, 22.0});
    return Picture()
        .fill(outline, roundLit(material, area))
        .within(outline, rimLight(outline, rim).add(rimLight(outline, rim / 2.5)))
        .stroke(outline, ink, 2.2);
}

Picture sheet(const Path& outline, const Material& material) {
    const Rect area = outline.bounds();
    const Color foxing = rgb(0x8A5A22);
    const Picture age = Picture()
                            .stroke(outline, foxing.faded(0.08), 30)
                            .stroke(outline, foxing.faded(0.12), 10)
                            .glow(around(area.at(0.88, 0.2), area.w / 2.5), foxing.faded(0.14))
                            .glow(around(area.at(0.1, 0.85), area.w / 3), foxing.faded(0.16));
    return Picture()
        .fill(outline, gradient(area.at(0.3, 0), area.at(0.7, 1.1), material.light, material.base))
        .within(outline, age)
        .stroke(outline, ink, 1.6);
}

Picture moulding(const Rect& outer, double width, const Material& material) {
    const Rect inner = outer.inset(width);
    return Picture()
        .stroke(box(outer.inset(width / 2)), flatLit(material, outer), width)
        .add(raisedEdge(outer, width * 0.3, material))
        .add(sunkEdge(inner.inset(-width * 0.3), width * 0.3, material))
        .stroke(box(outer.inset(width * 0.3)).append(box(outer.inset(width * 0.7))), ink.faded(0.35), 1)
        .stroke(box(outer).append(box(inner)), ink, 2);
}

Picture fieldedPanel(const Rect& area, const Material& wood) {
    const Rect field = area.inset(11);
    return Picture()
        .add(sunkEdge(area, 5, wood))
        .add(raisedEdge(area.inset(5), 6, wood))
        .fill(box(field), flatLit(wood, area))
        .add(grain(field, area.w > area.h ? Run::Across : Run::Down, static_cast<unsigned>(area.w)))
        .stroke(box(area).append(box(area.inset(5))), ink.faded(0.7), 1.3);
}

Picture topOf(const Rect& front, double depth, const Material& material) {
    const Rect top{front.x, front.y - depth, front.w, depth};
    return Picture().outlined(tapered(top, depth * 1.1), downwards(top, material.base, material.lighter(0.12).light));
}

Picture compartment(const Rect& mouth, const Material& lining) {
    const double depth = std::min(mouth.w, mouth.h) * 0.14;
    const Material shaded = lining.darker(0.35);
    return Picture()
        .fill(box(mouth), radial(mouth.at(0.5, 0.6), std::max(mouth.w, mouth.h) * 0.55, shaded.base, shaded.dark))
        .add(mitres(mouth, depth, shaded.darker(0.5).dark, shaded.base, lining.base, shaded.darker(0.2).dark))
        .stroke(box(mouth.inset(depth)), black.faded(0.35), 1.5)
        .outlined(box(mouth), gradient(mouth.at(0, 0), mouth.at(0, 0.4), black.faded(0.45), black.faded(0)));
}

Picture louvres(const Rect& area, int count, const Material& material) {
    Path slots;
    for (int slot = 0; slot < count; ++slot) {
        const Rect row = area.cell(slot, 1, count);
        slots.append(box(row.inset(0, row.h * 0.26), row.h / 4));
    }
    return Picture().add(Picture().fill(slots, material.light), Point{0, 1.8}).fill(slots, material.darker(0.65).dark);
}

Picture hazardStripes(const Rect& area) {
    Path stripes;
    for (double x = area.x - area.h; x < area.right(); x += 32)
        stripes.append(
            polygon({{x, area.bottom()}, {x + area.h, area.y}, {x + area.h + 16, area.y}, {x + 16, area.bottom()}}));
    return Picture()
        .fill(box(area), flatLit(lemon.darker(0.12), area))
        .within(box(area), Picture().fill(stripes, ink.faded(0.9)))
        .stroke(box(area), ink, 1.5);
}

Picture screen(const Rect& area, Color tint, double cornerRadius) {
    const Path pane = box(area, cornerRadius);
    Path scanLines;
    for (double y = area.y + 4; y < area.bottom(); y += 6) scanLines.append(line({area.x, y}, {area.right(), y}));
    return Picture()
        .fill(pane, radial(area.centre(), area.w * 0.65, tint, mix(tint, black, 0.5)))
        .within(pane, Picture().stroke(scanLines, black.faded(0.08), 2).stroke(pane, black.faded(0.25), 9))
        .add(sheen(pane), Pose{.alpha = 0.5})
        .stroke(pane, ink, 2);
}

}  // namespace vantorels::art::inline props

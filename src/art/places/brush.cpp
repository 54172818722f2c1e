#include "art/places/brush.h"

#include <algorithm>

namespace vantorels::art::brush {
namespace {

void bend(Path& path, Point from, Point control, Point to) {
    path.curveTo(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

}  // namespace

Point somewhereIn(const Rect& area, Scatter& scatter) {
    return {scatter.between(area.x, area.right()), scatter.between(area.y, area.bottom())};
}

int countFor(const Rect& area, double spacing) {
    return static_cast<int>(area.w * area.h / (spacing * spacing)) + 1;
}

Path rounded(const std::vector<Point>& corners) {
    Path path;
    Point pen = (corners.back() + corners.front()) * 0.5;
    path.moveTo(pen);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point next = (corners[i] + corners[(i + 1) % corners.size()]) * 0.5;
        bend(path, pen, corners[i], next);
        pen = next;
    }
    return path.close();
}

std::vector<Point> raggedRing(const Rect& area, int corners, double roughness, Scatter& scatter) {
    std::vector<Point> points;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = (corner + scatter.between(-0.25, 0.25)) * 360 / corners;
        const Point unit = polar(scatter.between(1 - roughness, 1 + roughness / 2) / 2, angle);
        points.push_back(area.at(0.5 + unit.x, 0.5 + unit.y));
    }
    return points;
}

Path blob(const Rect& area, Scatter& scatter) {
    return rounded(raggedRing(area, 5, 0.3, scatter));
}

Path leaf(Point stalk, Point tip, double width) {
    const Point along = tip - stalk;
    const Point out = Point{along.y, -along.x} * (width / distance(stalk, tip));
    const Point belly = stalk + along * 0.42;
    Path path;
    path.moveTo(stalk);
    bend(path, stalk, belly + out, tip);
    bend(path, tip, belly - out, stalk);
    return path.close();
}

Path sagging(Point from, Point to, double sag) {
    Path path;
    path.moveTo(from);
    bend(path, from, (from + to) * 0.5 + Point{0, 2 * sag}, to);
    return path;
}

Path crack(Point from, double direction, double length, Scatter& scatter) {
    std::vector<Point> points{from};
    for (int step = 0; step < 6; ++step)
        points.push_back(points.back() + polar(length / 6, direction + scatter.between(-45, 45)));
    const Point twig = points[3] + polar(length / 6, direction + 60);
    return polyline(points).append(polyline({points[3], twig, twig + polar(length / 7, direction + 20)}));
}

Path mirrored(const Path& path) {
    return path.transformed({.a = -1});
}

Path symmetric(std::string_view half) {
    Path path = svg(half);
    const Path other = mirrored(path);
    auto point = other.points().rbegin() + 1;
    for (auto verb = other.verbs().rbegin(); *verb != Path::Verb::Move; ++verb) {
        if (*verb == Path::Verb::Cubic) {
            path.curveTo(point[0], point[1], point[2]);
            point += 3;
        } else {
            path.lineTo(*point++);
        }
    }
    return path.close();
}

Path flecks(const Rect& area, double spacing, Point reach, Scatter& scatter) {
    Path path;
    for (int left = countFor(area, spacing); left > 0; --left) {
        const Point at = somewhereIn(area, scatter);
        path.append(line(at, at + reach * scatter.between(0.2, 1)));
    }
    return path;
}

Paint fadingShade(Point from, Point to, double depth) {
    return movie::LinearGradient{
        from, to, {{0, shadow.faded(depth)}, {0.35, shadow.faded(depth * 0.36)}, {1, shadow.faded(0)}}};
}

Picture mottling(const Rect& area, const Material& material, double strength, Scatter& scatter) {
    Picture picture;
    for (const Color color : {material.dark, material.light, material.dark}) {
        Path stains;
        for (int left = countFor(area, 125); left > 0; --left) {
            const double size = scatter.between(35, 150);
            const Rect stain = around(somewhereIn(area, scatter), size, size * 0.65);
            stains.append(polygon(raggedRing(stain, 20, 0.3, scatter)));
        }
        picture.fill(stains, color.faded(strength));
    }
    picture.stroke(flecks(area, 34, {2.5, 0.5}, scatter), material.dark.faded(0.45), 1.2);
    return picture.stroke(flecks(area, 42, {2.5, -0.5}, scatter), material.light.faded(0.3), 1.1);
}

Picture woodGrain(const Rect& area, const Material& material, Scatter& scatter) {
    const bool upright = area.h > area.w;
    const auto at = [&](double along, double across) {
        return upright ? area.at(across, along) : area.at(along, across);
    };
    Picture picture;
    for (const Color color : {material.dark.faded(0.42), material.light.faded(0.26)}) {
        Path lines;
        for (int left = countFor(area, 24) + 1; left > 0; --left) {
            const double across = scatter.between(0.08, 0.92);
            const double start = scatter.between(0.02, 0.62);
            const double length = scatter.between(0.15, 0.36);
            const double wave = scatter.between(-2.5, 2.5) / std::max(20.0, std::min(area.w, area.h));
            lines.moveTo(at(start, across))
                .curveTo(at(start + length / 3, across + wave), at(start + length * 2 / 3, across - wave),
                         at(start + length, across));
        }
        picture.stroke(lines, color, 0.8);
    }
    return picture;
}

void Tones::add(const Path& path, Scatter& scatter) {
    paths_[scatter.below(static_cast<int>(paths_.size()))].append(path);
}

Picture Tones::painted(const Material& material, double spread, double outline) const {
    // Real batches differ in hue as well as in lightness.
    const std::array colors{mix(material.base, material.dark, spread),
                            mix(mix(material.base, material.dark, spread / 2), rgb(0x3C4A5C), spread / 5),
                            mix(material.base, material.dark, spread / 4),
                            material.base,
                            mix(mix(material.base, material.light, spread / 3), rgb(0xB0783C), spread / 5),
                            mix(material.base, material.light, spread * 0.75)};
    Picture picture;
    for (std::size_t tone = 0; tone < paths_.size(); ++tone) {
        if (paths_[tone].points().empty()) continue;
        picture.fill(paths_[tone], colors[tone]).stroke(paths_[tone], mix(material.dark, ink, 0.6), outline);
    }
    return picture;
}

}  // namespace vantorels::art::brush

#include "art/paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorels::art {
namespace {

// Joins an elliptical arc to the path, a quarter turn or less at a time.
void addArc(Path& path, Point centre, Point radii, double from, double to) {
    const auto stretched = [radii](Point unit) { return Point{unit.x * radii.x, unit.y * radii.y}; };
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double sweep = (to - from) / pieces;
    const double handle = 4.0 / 3 * std::tan(sweep * std::numbers::pi / 720);
    path.lineTo(centre + stretched(polar(1, from)));
    for (int piece = 0; piece < pieces; ++piece) {
        const double start = from + piece * sweep;
        const double end = start + sweep;
        path.curveTo(centre + stretched(polar(1, start) + polar(handle, start + 90)),
                     centre + stretched(polar(1, end) + polar(handle, end - 90)), centre + stretched(polar(1, end)));
    }
}

}  // namespace

Path box(const Rect& rect, double cornerRadius) {
    if (cornerRadius <= 0) return polygon({rect.at(0, 0), rect.at(1, 0), rect.at(1, 1), rect.at(0, 1)});
    const double radius = std::min({cornerRadius, rect.w / 2, rect.h / 2});
    const Rect centres = rect.inset(radius);
    Path path;
    double angle = 0;
    for (const Point corner : {centres.at(1, 0), centres.at(1, 1), centres.at(0, 1), centres.at(0, 0)}) {
        addArc(path, corner, {radius, radius}, angle, angle + 90);
        angle += 90;
    }
    return path.close();
}

Path ellipse(const Rect& rect) {
    Path path;
    addArc(path, rect.centre(), {rect.w / 2, rect.h / 2}, 0, 360);
    return path.close();
}

Path circle(Point centre, double radius) {
    return ellipse(around(centre, 2 * radius));
}

Path polygon(const std::vector<Point>& corners) {
    return polyline(corners).close();
}

Path polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path line(Point from, Point to) {
    return polyline({from, to});
}

Path arc(Point centre, double radius, double from, double to) {
    Path path;
    addArc(path, centre, {radius, radius}, from, to);
    return path;
}

Path sector(Point centre, double inner, double outer, double from, double to) {
    Path path = arc(centre, outer, from, to);
    if (std::abs(to - from) >= 360) {
        path.close();
        return inner > 0 ? path.append(arc(centre, inner, to, from)).close() : path;
    }
    addArc(path, centre, {inner, inner}, to, from);
    return path.close();
}

Path regularPolygon(Point centre, double radius, int corners, double rotation) {
    Path path;
    for (int corner = 0; corner < corners; ++corner)
        path.lineTo(centre + polar(radius, rotation + 360.0 * corner / corners));
    return path.close();
}

Path star(Point centre, double inner, double outer, int points, double rotation) {
    Path path;
    for (int corner = 0; corner < 2 * points; ++corner)
        path.lineTo(centre + polar(corner % 2 == 0 ? outer : inner, rotation + 180.0 * corner / points));
    return path.close();
}

Path archway(const Rect& rect, double rise) {
    Path path;
    path.moveTo(rect.at(0, 1));
    addArc(path, {rect.centre().x, rect.y + rise}, {rect.w / 2, rise}, -90, 90);
    return path.lineTo(rect.at(1, 1)).close();
}

}  // namespace vantorels::art

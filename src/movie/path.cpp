#include "movie/path.h"

#include <algorithm>

namespace vantorels::movie {
namespace {

constexpr int chordsPerCurve = 8;

Point onCubic(Point from, const Point* rest, double t) {
    const double u = 1 - t;
    return from * (u * u * u) + rest[0] * (3 * u * u * t) + rest[1] * (3 * u * t * t) + rest[2] * (t * t * t);
}

// Calls `chord` for each straight piece of the flattened path, until it returns true. A fill closes every outline; a
// stroke does not.
template <typename Chord>
void flatten(const Path& path, bool closeAll, Chord chord) {
    const Point* next = path.points().data();
    Point start;
    Point pen;
    bool done = false;
    const auto drawTo = [&](Point to) {
        done = done || chord(pen, to);
        pen = to;
    };
    for (const Path::Verb verb : path.verbs()) {
        if (done) return;
        switch (verb) {
            case Path::Verb::Move:
                if (closeAll && pen != start) drawTo(start);
                start = pen = *next++;
                break;
            case Path::Verb::Line: drawTo(*next++); break;
            case Path::Verb::Cubic: {
                const Point from = pen;
                for (double step = 1; step <= chordsPerCurve && !done; ++step)
                    drawTo(onCubic(from, next, step / chordsPerCurve));
                next += 3;
                break;
            }
            case Path::Verb::Close: drawTo(start); break;
        }
    }
    if (closeAll && pen != start) drawTo(start);
}

// Whether the point lies within `margin` of the box of all the points, control points included. A path and every chord
// of its flattening lie inside that box, so a point outside it can be neither enclosed nor passed near.
bool nearHull(const std::vector<Point>& points, Point point, double margin) {
    if (points.empty()) return false;
    Point least = points.front();
    Point most = least;
    for (const Point corner : points) {
        least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
        most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
    }
    return point.x >= least.x - margin && point.x <= most.x + margin && point.y >= least.y - margin &&
           point.y <= most.y + margin;
}

}  // namespace

Path& Path::moveTo(Point to) {
    verbs_.push_back(Verb::Move);
    points_.push_back(to);
    return *this;
}

Path& Path::lineTo(Point to) {
    if (verbs_.empty()) return moveTo(to);
    verbs_.push_back(Verb::Line);
    points_.push_back(to);
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point to) {
    if (verbs_.empty()) moveTo(control1);
    verbs_.push_back(Verb::Cubic);
    points_.insert(points_.end(), {control1, control2, to});
    return *this;
}

Path& Path::close() {
    if (!verbs_.empty()) verbs_.push_back(Verb::Close);
    return *this;
}

Path& Path::append(const Path& other) {
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    return *this;
}

Path Path::transformed(const Matrix& matrix) const {
    Path result = *this;
    for (Point& point : result.points_) point = matrix(point);
    return result;
}

Rect Path::bounds() const {
    if (points_.empty()) return {};
    Point least = points_.front();
    Point most = least;
    flatten(*this, false, [&](Point from, Point to) {
        least = {std::min({least.x, from.x, to.x}), std::min({least.y, from.y, to.y})};
        most = {std::max({most.x, from.x, to.x}), std::max({most.y, from.y, to.y})};
        return false;
    });
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

bool Path::encloses(Point point, bool evenOdd) const {
    if (!nearHull(points_, point, 0)) return false;
    int winding = 0;
    flatten(*this, true, [&](Point from, Point to) {
        if ((from.y <= point.y) == (to.y <= point.y)) return false;
        const double crossing = from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
        if (crossing > point.x) winding += to.y > from.y ? 1 : -1;
        return false;
    });
    return evenOdd ? winding % 2 != 0 : winding != 0;
}

bool Path::passesWithin(double reach, Point point) const {
    if (!nearHull(points_, point, reach)) return false;
    bool near = false;
    flatten(*this, false, [&](Point from, Point to) {
        const Point along = to - from;
        const Point off = point - from;
        const double length = along.x * along.x + along.y * along.y;
        const double t = length > 0 ? std::clamp((off.x * along.x + off.y * along.y) / length, 0.0, 1.0) : 0;
        const Point gap = point - (from + along * t);
        near = gap.x * gap.x + gap.y * gap.y <= reach * reach;
        return near;
    });
    return near;
}

}  // namespace vantorels::movie

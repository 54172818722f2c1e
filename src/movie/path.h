// An outline made of straight and cubic pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "movie/geometry.h"

namespace vantorels::movie {

class Path {
public:
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };  // they take 1, 1, 3 and 0 points

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point control1, Point control2, Point to);
    Path& close();
    Path& append(const Path& other);

    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<Point>& points() const { return points_; }

    Path transformed(const Matrix& matrix) const;
    Rect bounds() const;
    bool encloses(Point point, bool evenOdd = false) const;
    bool passesWithin(double reach, Point point) const;

    bool operator==(const Path&) const = default;

private:
    std::vector<Verb> verbs_;
    std::vector<Point> points_;
};

}  // namespace vantorels::movie

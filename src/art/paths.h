// Outlines to draw with.
#pragma once

#include <string_view>
#include <vector>

#include "movie/path.h"

namespace vantorels::art {

using movie::Path;

Path box(const Rect& rect, double cornerRadius = 0);
Path ellipse(const Rect& rect);
Path circle(Point centre, double radius);
Path polygon(const std::vector<Point>& corners);
Path polyline(const std::vector<Point>& points);
Path line(Point from, Point to);

// Angles are in degrees, clockwise from straight up.
Path arc(Point centre, double radius, double from, double to);
// A slice of a ring; from 0 to 360 it is the whole ring, and with no inner radius a slice of pie.
Path sector(Point centre, double inner, double outer, double from = 0, double to = 360);
Path regularPolygon(Point centre, double radius, int corners, double rotation = 0);
Path star(Point centre, double inner, double outer, int points, double rotation = 0);
// A rectangle whose top is half an ellipse, `rise` high.
Path archway(const Rect& rect, double rise);

// SVG path data, such as "M0 0h40q10 10 0 20z". Throws if it is malformed.
Path svg(std::string_view data);

}  // namespace vantorels::art

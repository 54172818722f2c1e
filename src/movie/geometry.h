// Points, rectangles and transforms, in stage units with y growing downwards and angles in degrees, clockwise.
#pragma once

namespace vantorels {

inline constexpr double stageWidth = 800;
inline constexpr double stageHeight = 480;

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    constexpr Point operator-() const { return {-x, -y}; }
    bool operator==(const Point&) const = default;
};

double distance(Point a, Point b);

// The point `radius` away from the origin; 0 degrees is straight up, as on a clock.
Point polar(double radius, double degrees);

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    // The point at fractions of the width and the height: at(0.5, 1) is the middle of the bottom edge.
    constexpr Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Rect inset(double margin) const { return inset(margin, margin); }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
    // One cell of this rectangle cut into a grid; cells count from 0, row by row.
    constexpr Rect cell(int index, int columns, int rows = 1) const {
        const int row = index / columns;
        return {x + w * (index % columns) / columns, y + h * row / rows, w / columns, h / rows};
    }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;  // an empty rectangle adds nothing
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageRect{0, 0, stageWidth, stageHeight};

constexpr Rect around(Point centre, double w, double h) {
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

constexpr Rect around(Point centre, double side) {
    return around(centre, side, side);
}

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect operator()(const Rect& rect) const;  // the box around the mapped rectangle
    // `outer * inner` applies inner first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    bool invertible() const;
    Matrix inverted() const;  // the identity if it is not invertible
    bool operator==(const Matrix&) const = default;
};

// Where a thing stands in its parent: scaled, sheared, turned and then moved.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    double shear = 0;  // y gained for each unit of x; it gives a swinging door its depth

    constexpr Point position() const { return {x, y}; }
    Matrix matrix() const;
    bool operator==(const Pose&) const = default;
};

constexpr Pose posed(Point at, double scale = 1, double rotation = 0) {
    return {at.x, at.y, scale, scale, rotation};
}

// The pose that shows `content` as large as fits in the middle of `box`, undistorted.
Pose fitting(const Rect& content, const Rect& box);

Pose blend(const Pose& from, const Pose& to, double fraction);

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, ExpoOut, BackOut, Hold };

// How far along a movement is, 0 to 1, when `fraction` of its time has passed.
double eased(Ease ease, double fraction);

}  // namespace vantorels

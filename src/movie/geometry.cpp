#include "movie/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorels {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point polar(double radius, double degrees) {
    return {radius * std::sin(radians(degrees)), -radius * std::cos(radians(degrees))};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::operator()(const Rect& rect) const {
    if (rect.empty()) return {};
    return around((*this)(rect.centre()), std::abs(a) * rect.w + std::abs(c) * rect.h,
                  std::abs(b) * rect.w + std::abs(d) * rect.h);
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

bool Matrix::invertible() const {
    return std::abs(a * d - b * c) > 1e-12;
}

Matrix Matrix::inverted() const {
    if (!invertible()) return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Pose::matrix() const {
    const Matrix stretch{scaleX, shear, 0, scaleY, x, y};
    if (rotation == 0) return stretch;
    const double cos = std::cos(radians(rotation));
    const double sin = std::sin(radians(rotation));
    return Matrix{cos, sin, -sin, cos, x, y} * Matrix{scaleX, shear, 0, scaleY};
}

Pose fitting(const Rect& content, const Rect& box) {
    if (content.empty()) return posed(box.centre());
    const double scale = std::min(box.w / content.w, box.h / content.h);
    return posed(box.centre() - content.centre() * scale, scale);
}

Pose blend(const Pose& from, const Pose& to, double fraction) {
    const auto mix = [&](double Pose::*field) { return std::lerp(from.*field, to.*field, fraction); };
    return {mix(&Pose::x),        mix(&Pose::y),     mix(&Pose::scaleX), mix(&Pose::scaleY),
            mix(&Pose::rotation), mix(&Pose::alpha), mix(&Pose::shear)};
}

double eased(Ease ease, double fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    const double left = 1 - fraction;
    switch (ease) {
        case Ease::Linear: return fraction;
        case Ease::QuadIn: return fraction * fraction;
        case Ease::QuadOut: return 1 - left * left;
        case Ease::QuadInOut: return fraction < 0.5 ? 2 * fraction * fraction : 1 - 2 * left * left;
        case Ease::ExpoOut: return 1 - std::exp2(-10 * fraction);
        case Ease::BackOut: return 1 + left * left * (1.7 - 2.7 * left);
        case Ease::Hold: return 0;
    }
    return fraction;
}

}  // namespace vantorels

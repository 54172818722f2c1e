// Reads SVG path data, the form that the icon set comes in.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "art/paths.h"

namespace vantorels::art {
namespace {

// The angle that `polar` would need to point this way.
double bearing(Point direction) {
    return std::atan2(direction.x, -direction.y) * 180 / std::numbers::pi;
}

class SvgReader {
public:
    explicit SvgReader(std::string_view data) : rest_(data) {}

    Path read() {
        char command = 0;
        while (skipBlanks()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = take();
            } else if (command == 'M' || command == 'm') {
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                fail();
            }
            origin_ = std::islower(command) ? pen_ : Point{};
            obey(static_cast<char>(std::toupper(command)));
        }
        return path_;
    }

private:
    void obey(char command) {
        const bool continues =
            (command == 'S' && (last_ == 'C' || last_ == 'S')) || (command == 'T' && (last_ == 'Q' || last_ == 'T'));
        const Point mirrored = continues ? pen_ * 2 - control_ : pen_;
        last_ = command;
        switch (command) {
            case 'M': path_.moveTo(start_ = pen_ = point()); break;
            case 'L': path_.lineTo(pen_ = point()); break;
            case 'H': path_.lineTo(pen_ = {origin_.x + number(), pen_.y}); break;
            case 'V': path_.lineTo(pen_ = {pen_.x, origin_.y + number()}); break;
            case 'C': cubic(point()); break;
            case 'S': cubic(mirrored); break;
            case 'Q': quadratic(point()); break;
            case 'T': quadratic(mirrored); break;
            case 'A': ellipticalArc(); break;
            case 'Z':
                path_.close();
                pen_ = start_;
                break;
            default: fail();
        }
    }

    void cubic(Point first) {
        control_ = point();
        pen_ = point();
        path_.curveTo(first, control_, pen_);
    }

    void quadratic(Point control) {
        const Point to = point();
        path_.curveTo(pen_ + (control - pen_) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
        control_ = control;
        pen_ = to;
    }

    // Solved in the space where the ellipse is a unit circle.
    void ellipticalArc() {
        const Pose shape{.scaleX = std::abs(number()), .scaleY = std::abs(number()), .rotation = number()};
        const bool large = flag();
        const bool clockwise = flag();
        const Point from = pen_;
        pen_ = point();
        if (!shape.matrix().invertible() || from == pen_) {
            path_.lineTo(pen_);
            return;
        }
        const Point a = shape.matrix().inverted()(from);
        const Point b = shape.matrix().inverted()(pen_);
        const double half = distance(a, b) / 2;
        const double radius = std::max(1.0, half);
        const double side = bearing(b - a) + (large == clockwise ? -90 : 90);
        const Point centre = (a + b) * 0.5 + polar(std::sqrt(radius * radius - half * half), side);
        const double begin = bearing(a - centre);
        double sweep = bearing(b - centre) - begin;
        if (clockwise != (sweep > 0)) sweep += clockwise ? 360 : -360;
        const auto points = arc(centre, radius, begin, begin + sweep).transformed(shape.matrix()).points();
        for (std::size_t i = 1; i + 2 < points.size(); i += 3) path_.curveTo(points[i], points[i + 1], points[i + 2]);
    }

    bool skipBlanks() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\n"), rest_.size()));
        return !rest_.empty();
    }

    char take() {
        const char next = rest_.front();
        rest_.remove_prefix(1);
        return next;
    }

    bool flag() {
        if (!skipBlanks()) fail();
        return take() == '1';
    }

    double number() {
        skipBlanks();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    Point point() { return origin_ + Point{number(), number()}; }

    [[noreturn]] void fail() const {
        throw std::invalid_argument("malformed path data before \"" + std::string(rest_.substr(0, 20)) + '"');
    }

    std::string_view rest_;
    Path path_;
    Point origin_, pen_, start_, control_;
    char last_ = 0;
};

}  // namespace

Path svg(std::string_view data) {
    return SvgReader(data).read();
}

}  // namespace vantorels::art

// A still vector picture: fills, strokes, text and other shapes, painted in order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "movie/path.h"

namespace vantorels::movie {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;  // not premultiplied

    constexpr Color faded(double alpha) const { return {r, g, b, static_cast<std::uint8_t>(a * alpha + 0.5)}; }
    bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
    const auto byte = [hex](int shift) { return static_cast<std::uint8_t>(hex >> shift); };
    return Color{byte(16), byte(8), byte(0), 255}.faded(alpha);
}

struct ColorStop {
    double offset = 0;  // 0 to 1
    Color color;
    bool operator==(const ColorStop&) const = default;
};

struct LinearGradient {
    Point from;
    Point to;
    std::vector<ColorStop> stops;
    bool operator==(const LinearGradient&) const = default;
};

struct RadialGradient {
    Point centre;
    double radius = 0;
    std::vector<ColorStop> stops;
    bool operator==(const RadialGradient&) const = default;
};

using Paint = std::variant<Color, LinearGradient, RadialGradient>;

// A wholly transparent fill paints nothing and is still touched: that is an invisible hit area.
struct Fill {
    Path path;
    Paint paint;
    bool evenOdd = false;
};

// Caps and joins are round.
struct Stroke {
    Path path;
    Paint paint;
    double width = 1;
};

enum class Align : std::uint8_t { Centre, Left, Right };
enum class Face : std::uint8_t { Serif, Sans, Mono };

struct TextStyle {
    double size = 18;  // the em, in units
    Color color = rgb(0xF4E7C3);
    Align align = Align::Centre;
    Face face = Face::Serif;
    bool bold = true;
    bool wraps = false;
    Color outline;  // none while transparent
    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text, centred vertically in its box and made smaller until it fits there.
struct Text {
    std::string text;
    Rect box;
    TextStyle style;
    std::string locale;  // such as "ja": Chinese and Japanese draw some shared characters differently
};

class Shape;
using ShapePtr = std::shared_ptr<const Shape>;

// Another shape, drawn inside this one.
struct Group {
    ShapePtr shape;
    Matrix matrix;
    double alpha = 1;
    std::optional<Path> clip;  // in the outer shape's coordinates
    bool intangible = false;   // light and shadow: seen, never touched
};

using Mark = std::variant<Fill, Stroke, Text, Group>;

class Shape {
public:
    explicit Shape(std::vector<Mark> marks);

    const std::vector<Mark>& marks() const { return marks_; }
    // The box around all that is painted or touched.
    const Rect& extent() const { return extent_; }
    // The box around what can be touched.
    const Rect& bounds() const { return bounds_; }
    bool touchedAt(Point point) const;
    // Whether anything is seen painted at the point: unseen hit areas, and light and shadow, are not.
    bool paintedAt(Point point) const;

private:
    std::vector<Mark> marks_;
    Rect extent_;
    Rect bounds_;
};

Rect extentOf(const Mark& mark);

// Builds a visitor of a variant from lambdas.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace vantorels::movie

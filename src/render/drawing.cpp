#include "render/drawing.h"

#include <algorithm>
#include <cmath>

#include "render/canvas.h"
#include "render/gradient.h"
#include "render/snapshot.h"
#include "render/typeset.h"

namespace vantorels::render {
namespace {

using movie::Fill;
using movie::Group;
using movie::Stroke;

// Shapes share shapes, so a tiny movie can hold more marks than could ever be painted.
constexpr std::size_t mostMarks = 200'000;
constexpr int deepestGroup = 100;
// Cairo's fixed-point arithmetic overflows not far beyond this many pixels.
constexpr double farthest = 500'000;

// The pixels that a path, widened by `reach`, may touch; none if it goes too far afield to be drawn.
PixelRect boxOf(const movie::Path& path, double reach, const Matrix& matrix) {
    const Point margin{reach * std::hypot(matrix.a, matrix.c), reach * std::hypot(matrix.b, matrix.d)};
    Point least{farthest, farthest};
    Point most = -least;
    for (const Point point : path.points()) {
        const Point p = matrix(point);
        if (!(std::abs(p.x) + margin.x < farthest && std::abs(p.y) + margin.y < farthest)) return {};
        least = {std::min(least.x, p.x), std::min(least.y, p.y)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y)};
    }
    return PixelRect::touching(Rect{least.x, least.y, most.x - least.x, most.y - least.y}.inset(-margin.x, -margin.y));
}

// An extent follows curves only roughly, hence the margin.
bool mayShow(const Rect& extent, const Matrix& matrix, const PixelRect& view) {
    const Rect box = matrix(extent);
    return !PixelRect::touching(box.inset(-box.w / 50, -box.h / 50)).intersected(view).empty();
}

movie::ShapePtr filledBox(const Rect& box) {
    return std::make_shared<movie::Shape>(std::vector<movie::Mark>{Fill{outlineOf(box)}});
}

}  // namespace

Drawing::Drawing(const movie::Shape& shape, const Matrix& matrix, const PixelRect& view, Look look)
    : look_(look), view_(view) {
    ink_ = add(shape, matrix, view, 0);
}

PixelRect Drawing::add(const movie::Shape& shape, const Matrix& matrix, const PixelRect& view, int depth) {
    const bool sane = matrix.invertible() && std::isfinite(matrix.a * matrix.d - matrix.b * matrix.c);
    if (depth > deepestGroup || !sane || !mayShow(shape.extent(), matrix, view)) return {};

    PixelRect ink;
    for (const movie::Mark& mark : shape.marks()) {
        if (++marksSeen_ > mostMarks) break;
        const auto path = [&](const auto& drawn, double reach) {
            if (!shows(drawn.paint)) return PixelRect{};
            return addPath(mark, matrix, boxOf(drawn.path, reach, matrix).intersected(view));
        };
        ink = ink.united(std::visit(
            movie::Overloaded{
                [&](const Fill& fill) { return path(fill, 0); },
                [&](const Stroke& stroke) { return stroke.width > 0 ? path(stroke, stroke.width / 2) : PixelRect{}; },
                [&](const movie::Text& text) { return addText(text, matrix, view, depth); },
                [&](const Group&) { return addGroup(mark, matrix, view, depth); }},
            mark));
    }
    return ink;
}

PixelRect Drawing::addGroup(const movie::Mark& mark, const Matrix& matrix, const PixelRect& view, int depth) {
    const Group& group = std::get<Group>(mark);
    const bool solid = look_ == Look::Solid;
    if (solid ? group.intangible : !(group.alpha > 0)) return {};
    if (!group.clip && (solid || group.alpha >= 1)) return add(*group.shape, matrix * group.matrix, view, depth + 1);

    const std::size_t index = steps_.size();
    steps_.push_back({&mark, matrix});
    const PixelRect inside = group.clip ? boxOf(*group.clip, 0, matrix).intersected(view) : view;
    steps_[index].box = add(*group.shape, matrix * group.matrix, inside, depth + 1);
    steps_[index].members = steps_.size() - index - 1;
    return steps_[index].box;
}

PixelRect Drawing::addText(const movie::Text& text, const Matrix& matrix, const PixelRect& view, int depth) {
    // Typesetting takes about as long as this many other marks.
    constexpr std::size_t weight = 100;
    if (text.text.empty() || !mayShow(text.box, matrix, view)) return {};
    marksSeen_ += weight;
    lettering_.push_back(look_ == Look::Solid ? filledBox(text.box) : typeset(text));
    return add(*lettering_.back(), matrix, view, depth);
}

PixelRect Drawing::addPath(const movie::Mark& mark, const Matrix& matrix, const PixelRect& box) {
    if (!box.empty()) steps_.push_back({&mark, matrix, box});
    return box;
}

bool Drawing::shows(const movie::Paint& paint) const {
    const auto* color = std::get_if<movie::Color>(&paint);
    return look_ == Look::Solid || !color || color->a > 0;
}

Image Drawing::image() const {
    Image image = Image::transparent(view_.w, view_.h);
    for (const PixelRect& band : ink_.bands()) {
        Canvas canvas(image, view_, band);
        paint(canvas);
    }
    return image;
}

void Drawing::paint(Canvas& canvas) const {
    cairo_set_antialias(canvas.cairo(), look_ == Look::Solid ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    paintSteps(canvas, 0, steps_.size());
}

void Drawing::paintSteps(Canvas& canvas, std::size_t first, std::size_t end) const {
    for (std::size_t i = first; i < end; i += 1 + steps_[i].members) {
        const Step& step = steps_[i];
        const PixelRect box = step.box.intersected(canvas.area());
        if (box.empty()) continue;
        if (const auto* group = std::get_if<Group>(step.mark)) {
            canvas.beginGroup(box);
            paintSteps(canvas, i + 1, i + 1 + step.members);
            if (group->clip) canvas.trace(*group->clip, step.matrix);
            canvas.endGroup(look_ == Look::Solid ? 1 : group->alpha);
        } else {
            paintPath(canvas, step, box);
        }
    }
}

void Drawing::paintPath(Canvas& canvas, const Step& step, const PixelRect& box) const {
    cairo_t* cairo = canvas.cairo();
    const auto* fill = std::get_if<Fill>(step.mark);
    const auto* stroke = std::get_if<Stroke>(step.mark);
    const movie::Paint solid = movie::rgb(0);
    const movie::Paint& paint = look_ == Look::Solid ? solid : fill ? fill->paint : stroke->paint;

    std::unique_ptr<std::uint32_t[]> shading;
    cairo_save(cairo);
    std::visit(movie::Overloaded{[&](movie::Color c) {
                                     cairo_set_source_rgba(cairo, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
                                 },
                                 [&](const auto& gradient) {
                                     shading = std::make_unique_for_overwrite<std::uint32_t[]>(box.area());
                                     shade(gradient, step.matrix, box, shading.get());
                                     const Surface source = surfaceOver(shading.get(), box.w, box.h);
                                     cairo_set_source_surface(cairo, source.get(), box.x, box.y);
                                 }},
               paint);

    canvas.trace(fill ? fill->path : stroke->path, step.matrix);
    if (fill) {
        cairo_set_fill_rule(cairo, fill->evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_fill(cairo);
    } else {
        const cairo_matrix_t pen = toCairo({step.matrix.a, step.matrix.b, step.matrix.c, step.matrix.d});
        cairo_set_matrix(cairo, &pen);
        cairo_set_line_width(cairo, stroke->width);
        cairo_stroke(cairo);
    }
    cairo_restore(cairo);
}

}  // namespace vantorels::render

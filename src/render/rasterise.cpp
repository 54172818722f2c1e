#include "render/rasterise.h"

#include <cairo.h>

#include "render/owned.h"

namespace vantorels::render {
namespace {

using namespace movie;

void trace(cairo_t* cairo, const Path& path) {
    const Point* p = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
            case Path::Verb::Move:
                cairo_move_to(cairo, p->x, p->y);
                ++p;
                break;
            case Path::Verb::Line:
                cairo_line_to(cairo, p->x, p->y);
                ++p;
                break;
            case Path::Verb::Cubic:
                cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                p += 3;
                break;
            case Path::Verb::Close: cairo_close_path(cairo); break;
        }
    }
}

void setPaint(cairo_t* cairo, const Paint& paint) {
    const auto gradient = [cairo](cairo_pattern_t* made, const std::vector<ColorStop>& stops) {
        const Owned<cairo_pattern_t, cairo_pattern_destroy> pattern(made);
        for (const auto& [offset, c] : stops) {
            cairo_pattern_add_color_stop_rgba(made, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
        }
        cairo_set_source(cairo, made);
    };
    std::visit(
        Overloaded{[&](Color c) { cairo_set_source_rgba(cairo, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); },
                   [&](const LinearGradient& g) {
                       gradient(cairo_pattern_create_linear(g.from.x, g.from.y, g.to.x, g.to.y), g.stops);
                   },
                   [&](const RadialGradient& g) {
                       gradient(
                           cairo_pattern_create_radial(g.centre.x, g.centre.y, 0, g.centre.x, g.centre.y, g.radius),
                           g.stops);
                   }},
        paint);
}

void draw(cairo_t* cairo, const Shape& shape, const Matrix& matrix) {
    if (!matrix.invertible()) return;
    const cairo_matrix_t native{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    for (const Mark& mark : shape.marks()) {
        cairo_set_matrix(cairo, &native);
        std::visit(Overloaded{[&](const Fill& fill) {
                                  trace(cairo, fill.path);
                                  setPaint(cairo, fill.paint);
                                  cairo_set_fill_rule(
                                      cairo, fill.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
                                  cairo_fill(cairo);
                              },
                              [&](const Stroke& stroke) {
                                  trace(cairo, stroke.path);
                                  setPaint(cairo, stroke.paint);
                                  cairo_set_line_width(cairo, stroke.width);
                                  cairo_stroke(cairo);
                              },
                              [&](const Text& text) { draw(cairo, *typeset(text), matrix); },
                              [&](const Group& group) {
                                  cairo_save(cairo);
                                  if (group.clip) {
                                      trace(cairo, *group.clip);
                                      cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
                                      cairo_clip(cairo);
                                  }
                                  if (group.alpha < 1) cairo_push_group(cairo);
                                  draw(cairo, *group.shape, matrix * group.matrix);
                                  if (group.alpha < 1) {
                                      cairo_pop_group_to_source(cairo);
                                      cairo_paint_with_alpha(cairo, group.alpha);
                                  }
                                  cairo_restore(cairo);
                              }},
                   mark);
    }
}

}  // namespace

Image rasterise(const movie::Shape& shape, Rect area, int width, int height) {
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    if (area.empty()) return image;
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_set_line_cap(cairo.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    draw(cairo.get(), shape, Matrix{.a = width / area.w, .d = height / area.h} * Matrix{.tx = -area.x, .ty = -area.y});
    cairo_surface_flush(surface.get());
    return image;
}

}  // namespace vantorels::render

#include "render/canvas.h"

namespace vantorels::render {
namespace {

Surface wrap(std::uint32_t* pixels, int width, int height, int pixelsPerRow) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                       width, height, pixelsPerRow * 4));
}

}  // namespace

Surface surfaceOver(const std::uint32_t* pixels, int width, int height) {
    // Cairo has no read-only surfaces.
    return wrap(const_cast<std::uint32_t*>(pixels), width, height, width);
}

Canvas::Canvas(Image& image, const PixelRect& whole, const PixelRect& part) : area_(part) {
    const Surface surface = wrap(image.row(part.y - whole.y) + (part.x - whole.x), part.w, part.h, image.width);
    cairo_surface_set_device_offset(surface.get(), -part.x, -part.y);
    cairo_.reset(cairo_create(surface.get()));
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::trace(const movie::Path& path, const Matrix& matrix) {
    using Verb = movie::Path::Verb;
    auto next = path.points().begin();
    for (const Verb verb : path.verbs()) {
        if (verb == Verb::Close) {
            cairo_close_path(cairo());
            continue;
        }
        const Point first = matrix(*next++);
        if (verb == Verb::Move) {
            cairo_move_to(cairo(), first.x, first.y);
        } else if (verb == Verb::Line) {
            cairo_line_to(cairo(), first.x, first.y);
        } else {
            const Point second = matrix(*next++);
            const Point end = matrix(*next++);
            cairo_curve_to(cairo(), first.x, first.y, second.x, second.y, end.x, end.y);
        }
    }
}

void Canvas::trace(const PixelRect& box) {
    cairo_rectangle(cairo(), box.x, box.y, box.w, box.h);
}

void Canvas::beginGroup(const PixelRect& box) {
    cairo_save(cairo());
    trace(box.intersected(area_));
    cairo_clip(cairo());
    cairo_push_group(cairo());
}

void Canvas::endGroup(double alpha) {
    cairo_pop_group_to_source(cairo());
    if (cairo_has_current_point(cairo())) {
        cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_WINDING);
        cairo_clip(cairo());
    }
    cairo_paint_with_alpha(cairo(), alpha);
    cairo_restore(cairo());
}

}  // namespace vantorels::render

#include "art/picture.h"

#include <algorithm>

#include "art/icons.h"

namespace vantorels::art {
namespace {

using movie::Group;

movie::ShapePtr flattened(const movie::Shape& shape, Color color) {
    std::vector<movie::Mark> marks = shape.marks();
    const auto repaint = [color](Paint& paint) {
        if (paint != Paint{Color{}}) paint = color;
    };
    for (movie::Mark& mark : marks) {
        std::visit(movie::Overloaded{[&](movie::Fill& fill) { repaint(fill.paint); },
                                     [&](movie::Stroke& stroke) { repaint(stroke.paint); },
                                     [&](movie::Text& text) { text.style.color = text.style.outline = color; },
                                     [&](Group& group) {
                                         group.shape =
                                             flattened(group.intangible ? movie::Shape({}) : *group.shape, color);
                                     }},
                   mark);
    }
    return std::make_shared<movie::Shape>(std::move(marks));
}

// Where the icons of turning tools take hold, in the icon's own units: the middle of a spanner's open jaw.
std::optional<Point> gripOf(std::string_view icon) {
    if (icon == "spanner") return Point{338, 168};
    return std::nullopt;
}

}  // namespace

Picture& Picture::mark(movie::Mark mark) {
    if (outlinesAnItem_) bareMarks_.push_back(mark);
    if (unmounted_) unmounted_->push_back(mark);
    marks_.push_back(std::move(mark));
    shape_.reset();
    return *this;
}

Picture& Picture::fill(Path path, Paint paint) {
    return mark(movie::Fill{std::move(path), std::move(paint)});
}

Picture& Picture::stroke(Path path, Paint paint, double width) {
    return width > 0 ? mark(movie::Stroke{std::move(path), std::move(paint), width}) : *this;
}

Picture& Picture::outlined(const Path& path, Paint paint, double outline) {
    return fill(path, std::move(paint)).stroke(path, ink, outline);
}

Picture& Picture::text(std::string text, const Rect& area, const TextStyle& style) {
    return mark(movie::Text{std::move(text), area, style});
}

Picture& Picture::solid(const Path& path, const Material& material, double outline) {
    return outlined(path, flatLit(material, path.bounds()), outline);
}

Picture& Picture::ball(Point centre, double radius, const Material& material, double outline) {
    return outlined(circle(centre, radius), roundLit(material, around(centre, 2 * radius)), outline);
}

Picture& Picture::column(const Path& path, const Material& material, double outline) {
    return outlined(path, columnLit(material, path.bounds()), outline);
}

Picture& Picture::roller(const Path& path, const Material& material, double outline) {
    return outlined(path, rollerLit(material, path.bounds()), outline);
}

Picture& Picture::plate(const Rect& area, const Material& material, double cornerRadius, double outline) {
    const double edge = std::clamp(std::min(area.w, area.h) / 24, 0.8, 3.0);
    const double margin = (outline + edge) / 2;
    const Paint rim =
        movie::LinearGradient{area.at(0.4, 0),
                              area.at(0.6, 1),
                              {{0, white.faded(0.4)}, {0.5, material.base.faded(0)}, {1, black.faded(0.35)}}};
    return solid(box(area, cornerRadius), material, outline)
        .stroke(box(area.inset(margin), cornerRadius - margin), rim, edge);
}

Picture& Picture::recess(const Rect& area, const Material& material, double cornerRadius, double outline) {
    const Path hollow = box(area, cornerRadius);
    const double shade = std::min(area.h / 3, 24.0);
    return stroke(box(area.moved({0, 1.2}), cornerRadius), white.faded(0.18), outline)
        .fill(hollow, downwards(area, material.dark, mix(material.dark, material.base, 0.7)))
        .outlined(hollow, gradient(area.at(0, 0), {area.x, area.y + shade}, black.faded(0.45), black.faded(0)),
                  outline);
}

Picture& Picture::icon(std::string_view name, const Rect& area, const Material& material) {
    const Path path = iconPath(name);
    const Rect bounds = path.bounds();
    // Half of the outline hides under the fill, so fine detail keeps its weight.
    constexpr double outline = 20;
    Picture drawn = Picture().stroke(path, ink, outline).fill(path, flatLit(material, bounds));
    if (const std::optional<Point> grip = gripOf(name)) drawn.gripping(*grip);
    return fit(drawn, area);
}

Picture& Picture::icon(std::string_view name, const Rect& area, Color color) {
    return fit(Picture().fill(iconPath(name), color), area);
}

Picture& Picture::glow(const Rect& area, Color color) {
    constexpr double radius = 100;
    const Paint fading = movie::RadialGradient{
        {}, radius, {{0, color}, {0.35, color.faded(0.62)}, {0.7, color.faded(0.18)}, {1, color.faded(0)}}};
    const Point centre = area.centre();
    return overlay(Picture().fill(circle({}, radius), fading),
                   {centre.x, centre.y, area.w / 2 / radius, area.h / 2 / radius});
}

Picture& Picture::contactShadow(Point foot, double width) {
    return glow(around(foot, width * 1.45, std::max(8.0, width * 0.22)), black.faded(0.7));
}

Picture& Picture::dropShadow(const Path& path, double depth) {
    return overlay(Picture().stroke(path, black.faded(0.14), depth).fill(path, black.faded(0.3)), {depth * 0.7, depth});
}

Picture& Picture::overlay(const Picture& picture, const Pose& pose) {
    return put(picture, [&](const Picture& part) -> movie::Mark {
        return Group{.shape = part.shape(), .matrix = pose.matrix(), .alpha = pose.alpha, .intangible = true};
    });
}

Picture& Picture::put(const Picture& picture, const std::function<movie::Mark(const Picture&)>& make) {
    if (!picture.outlinesAnItem_) return mark(make(picture));
    if (!outlinesAnItem_) bareMarks_ = marks_;
    outlinesAnItem_ = true;
    if (const Picture bare = picture.withoutOutlines(); !bare.empty()) bareMarks_.push_back(make(bare));
    if (unmounted_) unmounted_->push_back(make(picture));
    marks_.push_back(make(picture));
    shape_.reset();
    return *this;
}

Picture Picture::withoutOutlines() const {
    if (!outlinesAnItem_) return *this;
    Picture bare;
    bare.marks_ = bareMarks_;
    bare.grip_ = grip_;
    bare.hangsBy_ = hangsBy_;
    bare.seatedBy_ = seatedBy_;
    return bare;
}

std::optional<Picture> Picture::unmounted() const {
    if (!unmounted_) return std::nullopt;
    Picture piece;
    piece.marks_ = *unmounted_;
    return piece;
}

void Picture::takePoints(const Picture& picture, const Pose& pose) {
    if (!grip_ && picture.grip_) grip_ = pose.matrix()(*picture.grip_);
    if (!hangsBy_ && picture.hangsBy_) hangsBy_ = pose.matrix()(*picture.hangsBy_);
    if (!seatedBy_ && picture.seatedBy_)
        seatedBy_ = std::make_shared<const Picture>(Picture().add(*picture.seatedBy_, pose));
    if (!outlineAt_ && picture.outlineAt_) {
        const Pose& inner = *picture.outlineAt_;
        outlineAt_ = posed(pose.matrix()(inner.position()), pose.scaleX * inner.scaleX, pose.rotation + inner.rotation);
    }
}

Picture& Picture::addPosed(const Picture& picture, const Pose& pose) {
    takePoints(picture, pose);
    if (picture.empty()) {
        outlinesAnItem_ = outlinesAnItem_ || picture.outlinesAnItem_;
        return *this;
    }
    return put(picture, [&](const Picture& part) -> movie::Mark {
        return Group{part.shape(), pose.matrix(), pose.alpha};
    });
}

Picture& Picture::add(const Picture& picture, Point at, double scale, double rotation) {
    return add(picture, posed(at, scale, rotation));
}

Picture& Picture::fit(const Picture& picture, const Rect& area) {
    return add(picture, fitting(picture.bounds(), area));
}

Picture& Picture::within(Path clip, const Picture& picture, const Pose& pose) {
    takePoints(picture, pose);
    return put(picture, [&](const Picture& part) -> movie::Mark {
        return Group{part.shape(), pose.matrix(), pose.alpha, clip};
    });
}

Picture& Picture::add(movie::ShapePtr shape, const Matrix& matrix, double alpha, std::optional<Path> clip) {
    return shape->marks().empty() ? *this : mark(Group{std::move(shape), matrix, alpha, std::move(clip)});
}

Picture& Picture::hitArea(Path path) {
    return fill(std::move(path), Color{});
}

Picture Picture::silhouette(Color color) const {
    const Color opaque{color.r, color.g, color.b, 255};
    return Picture().mark(Group{.shape = flattened(*shape(), opaque), .alpha = color.a / 255.0});
}

Point Picture::paintedNear(Point wanted) const {
    const movie::ShapePtr drawn = shape();
    if (drawn->paintedAt(wanted)) return wanted;
    const Rect area = drawn->extent();
    if (area.w <= 0 || area.h <= 0) return wanted;
    constexpr double cells = 120;
    const double step = std::max(area.w, area.h) / cells;
    const double within = 3 * step;
    const auto wellWithin = [&](Point at) {
        return drawn->paintedAt(at + Point{within, 0}) && drawn->paintedAt(at - Point{within, 0}) &&
               drawn->paintedAt(at + Point{0, within}) && drawn->paintedAt(at - Point{0, within});
    };
    std::optional<Point> nearest, nearestWithin;
    for (double y = area.y + step / 2; y < area.bottom(); y += step) {
        for (double x = area.x + step / 2; x < area.right(); x += step) {
            const Point at{x, y};
            if (!drawn->paintedAt(at)) continue;
            const double away = distance(at, wanted);
            if (!nearest || away < distance(*nearest, wanted)) nearest = at;
            if ((!nearestWithin || away < distance(*nearestWithin, wanted)) && wellWithin(at)) nearestWithin = at;
        }
    }
    return nearestWithin.value_or(nearest.value_or(wanted));
}

movie::ShapePtr Picture::shape() const {
    if (!shape_) shape_ = std::make_shared<movie::Shape>(marks_);
    return shape_;
}

Picture icon(std::string_view name, const Material& material) {
    return Picture().icon(name, around({}, 100), material);
}

Picture icon(std::string_view name, Color color) {
    return Picture().icon(name, around({}, 100), color);
}

double Scatter::between(double least, double most) {
    state_ = state_ * 1664525U + 1013904223U;
    return least + (most - least) * (state_ >> 8) / (1 << 24);
}

}  // namespace vantorels::art

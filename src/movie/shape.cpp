#include "movie/shape.h"

#include <algorithm>

namespace vantorels::movie {
namespace {

Rect placed(const Group& group, const Rect& inner) {
    const Rect box = group.matrix(inner);
    return group.clip ? box.intersected(group.clip->bounds()) : box;
}

Rect boundsOf(const Mark& mark) {
    const auto* group = std::get_if<Group>(&mark);
    if (!group) return extentOf(mark);
    return group->intangible ? Rect{} : placed(*group, group->shape->bounds());
}

bool touches(const Mark& mark, Point point) {
    return std::visit(
        Overloaded{[&](const Fill& fill) { return fill.path.encloses(point, fill.evenOdd); },
                   [&](const Stroke& stroke) { return stroke.path.passesWithin(stroke.width / 2, point); },
                   [&](const Text& text) { return text.box.contains(point); },
                   [&](const Group& group) {
                       return !group.intangible && group.matrix.invertible() &&
                              group.shape->touchedAt(group.matrix.inverted()(point)) &&
                              (!group.clip || group.clip->encloses(point));
                   }},
        mark);
}

bool unseen(const Paint& paint) {
    const auto clear = [](const std::vector<ColorStop>& stops) {
        return std::ranges::all_of(stops, [](const ColorStop& stop) { return stop.color.a == 0; });
    };
    if (const auto* color = std::get_if<Color>(&paint)) return color->a == 0;
    if (const auto* linear = std::get_if<LinearGradient>(&paint)) return clear(linear->stops);
    return clear(std::get<RadialGradient>(paint).stops);
}

bool paints(const Mark& mark, Point point) {
    return std::visit(
        Overloaded{[&](const Fill& fill) { return !unseen(fill.paint) && fill.path.encloses(point, fill.evenOdd); },
                   [&](const Stroke& stroke) {
                       return !unseen(stroke.paint) && stroke.path.passesWithin(stroke.width / 2, point);
                   },
                   [&](const Text& text) { return text.style.color.a > 0 && text.box.contains(point); },
                   [&](const Group& group) {
                       return !group.intangible && group.alpha > 0 && group.matrix.invertible() &&
                              (!group.clip || group.clip->encloses(point)) &&
                              group.shape->paintedAt(group.matrix.inverted()(point));
                   }},
        mark);
}

}  // namespace

Rect extentOf(const Mark& mark) {
    return std::visit(Overloaded{[](const Fill& fill) { return fill.path.bounds(); },
                                 [](const Stroke& stroke) { return stroke.path.bounds().inset(-stroke.width / 2); },
                                 [](const Text& text) { return text.box; },
                                 [](const Group& group) { return placed(group, group.shape->extent()); }},
                      mark);
}

Shape::Shape(std::vector<Mark> marks) : marks_(std::move(marks)) {
    for (const Mark& mark : marks_) {
        extent_ = extent_.united(extentOf(mark));
        bounds_ = bounds_.united(boundsOf(mark));
    }
}

bool Shape::touchedAt(Point point) const {
    return bounds_.contains(point) &&
           std::ranges::any_of(marks_, [point](const Mark& mark) { return touches(mark, point); });
}

bool Shape::paintedAt(Point point) const {
    return extent_.contains(point) &&
           std::ranges::any_of(marks_, [point](const Mark& mark) { return paints(mark, point); });
}

}  // namespace vantorels::movie

#include "render/snapshot.h"

namespace vantorels::render {
namespace {

movie::ShapePtr shapeOf(std::vector<movie::Mark> marks) {
    return std::make_shared<movie::Shape>(std::move(marks));
}

}  // namespace

movie::ShapePtr snapshotOf(const stage::Node& node) {
    std::vector<movie::Mark> marks;
    if (node.shape) marks.emplace_back(movie::Group{node.shape});
    for (const auto& child : node.children) {
        if (child->visible) marks.emplace_back(movie::Group{snapshotOf(*child), child->matrix(), child->pose.alpha});
    }
    movie::ShapePtr content = shapeOf(std::move(marks));
    const std::optional<Rect> window = node.window();
    return window ? shapeOf({movie::Group{.shape = content, .clip = outlineOf(*window)}}) : content;
}

movie::Path outlineOf(const Rect& box) {
    return movie::Path().moveTo(box.at(0, 0)).lineTo(box.at(1, 0)).lineTo(box.at(1, 1)).lineTo(box.at(0, 1)).close();
}

}  // namespace vantorels::render

#include "stage/hit_test.h"

namespace vantorels::stage {
namespace {

// `point` is in the parent's coordinates. Below a WiredOnly clip nothing is `solid` until a node with a handler.
Node* search(Node& node, Point point, const Node* ignored, bool solid) {
    if (!node.visible || node.touch == Touch::None || &node == ignored) return nullptr;
    const Matrix matrix = node.matrix();
    if (!matrix.invertible()) return nullptr;
    const Point local = matrix.inverted()(point);
    if (const auto window = node.window(); window && !window->contains(local)) return nullptr;

    solid = node.touch == Touch::Solid && (solid || !node.listeners.empty());
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        if (Node* found = search(**child, local, ignored, solid)) return found;
    }
    return solid && node.shape && node.shape->touchedAt(local) ? &node : nullptr;
}

}  // namespace

Node* nodeAt(Node& root, Point point, const Node* ignored) {
    return search(root, point, ignored, true);
}

Rect boundsOf(const Node& node, const Matrix& matrix) {
    Rect box = node.shape ? matrix(node.shape->bounds()) : Rect{};
    for (const NodePtr& child : node.children) {
        if (child->visible) box = box.united(boundsOf(*child, matrix * child->matrix()));
    }
    const auto window = node.window();
    return window ? box.intersected(matrix(*window)) : box;
}

}  // namespace vantorels::stage

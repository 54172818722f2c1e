// One element of the display tree. Only the stage changes it and only the painter reads it; the game holds a Clip.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace vantorels::stage {

struct Node : std::enable_shared_from_this<Node> {
    // ---- What is painted: the shape, then the children from back to front, all within the window.
    Pose pose;
    bool visible = true;
    std::optional<Glow> glow;
    movie::ShapePtr shape;        // a picture, a text field's text or drawn lines; may be null
    movie::TimelinePtr timeline;  // may be null
    std::vector<std::shared_ptr<Node>> children;
    Node* parent = nullptr;

    // From its own coordinates to its parent's.
    Matrix matrix() const { return timeline ? pose.matrix() * Matrix{.d = timeline->innerScaleY} : pose.matrix(); }
    Matrix matrixToStage() const { return parent ? parent->matrixToStage() * matrix() : matrix(); }
    std::optional<Rect> window() const { return timeline ? timeline->window : std::nullopt; }
};

}  // namespace vantorels::stage

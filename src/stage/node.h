// One element of the display tree. Only the stage changes it and only the painter reads it; the game holds a Clip.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace vantorels::stage {

struct Core;

// Callbacks are shared so that one can be replaced or dropped while it runs.
using SharedScript = std::shared_ptr<const Script>;

struct Listener {
    Pointer event = Pointer::Press;
    std::string key;
    std::shared_ptr<const Handler> handler;
    bool showsHand = false;
};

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

    // ---- The rest is the stage's own.

    static constexpr int inFront = std::numeric_limits<int>::max();

    Core* core = nullptr;  // null once it has been removed
    std::string name;
    const movie::Placement* placement = nullptr;  // in its parent's timeline; null if code put it there
    int depth = inFront;
    bool posedByCode = false;

    int frame = 1;
    bool playing = false;
    bool scriptDue = false;      // the script of the frame it shows has yet to run
    std::int64_t jumpedAt = -1;  // the last timeline frame of the stage during which it changed frame
    std::map<int, SharedScript> scripts;
    SharedScript everyFrame;

    movie::TextFieldPtr field;
    movie::ShapePtr picture;  // the shape without drawn lines
    std::vector<movie::Stroke> lines;

    Touch touch = Touch::Solid;
    bool input = true;
    std::optional<bool> hand;
    std::vector<Listener> listeners;

    bool live() const { return core != nullptr; }
    int frameCount() const { return timeline ? timeline->frameCount : 1; }
    bool synced() const { return placement && placement->synced; }
    bool showing() const { return visible && (!parent || parent->showing()); }
    bool hearsInput() const { return input && (!parent || parent->hearsInput()); }
    bool within(const Node& other) const { return this == &other || (parent && parent->within(other)); }
    // Itself if it has a name, else the clip that it is a part of.
    Node& named() { return name.empty() && parent ? parent->named() : *this; }
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace vantorels::stage

// Turns what the pointer does into events that bubble through the display tree, and carries the dragged clip.
#pragma once

#include <optional>
#include <string>

#include "stage/housekeeping.h"
#include "stage/tree.h"

namespace vantorels::stage {

class PointerRouter {
public:
    PointerRouter(Tree& tree, Housekeeping& house) : tree_(tree), house_(house) {}

    void move(Point position);
    void press(Point position);
    void release(Point position);
    void wheel(Point position, double notches);
    void leave();

    Point position() const { return position_; }
    // Where the pointer was last pressed, whether or not anything heard it, and whether it is still down.
    Point pressedAt() const { return pressedAt_; }
    bool down() const { return down_; }
    bool handCursor() const { return onStage_ && handCursorAt(position_); }
    // Whether the hand would show over that point: something there takes taps.
    bool handCursorAt(Point position, InputOff off = InputOff::Hides) const;
    // The node that events at this point start from: the root over nothing, null where input is off.
    NodePtr targetAt(Point position, InputOff off = InputOff::Hides) const;

    void listen(Node& node, Listener listener);
    void unlisten(Node& node, Pointer event, std::string_view key);
    // A key that no other listener has.
    std::string freshKey() { return "#" + std::to_string(++keys_); }

    void startDrag(Node& node, std::optional<Rect> limits);
    void stopDrag(const Node& node);

private:
    struct Drag {
        std::weak_ptr<Node> node;
        Point grip;  // from the pointer to the node's position, on the stage
        std::optional<Rect> limits;
    };

    NodePtr arriveAt(Point position);
    void carry();
    void hover(const NodePtr& target);
    void dispatch(Pointer kind, NodePtr target, double wheel = 0);

    Tree& tree_;
    Housekeeping& house_;
    Point position_;
    Point pressedAt_;
    bool down_ = false;
    bool onStage_ = false;
    std::weak_ptr<Node> hovered_;
    std::weak_ptr<Node> pressed_;
    Drag drag_;
    std::uint64_t keys_ = 0;
};

}  // namespace vantorels::stage

#include "stage/pointer_router.h"

#include <algorithm>
#include <utility>

#include "stage/hit_test.h"

namespace vantorels::stage {
namespace {

auto findListener(Node& node, Pointer event, std::string_view key) {
    return std::ranges::find_if(
        node.listeners, [&](const Listener& listener) { return listener.event == event && listener.key == key; });
}

bool hears(const NodePtr& node) {
    return node && node->live() && node->hearsInput();
}

}  // namespace

void PointerRouter::move(Point position) {
    const Housekeeping::Turn turn(house_);
    dispatch(Pointer::Move, arriveAt(position));
}

void PointerRouter::press(Point position) {
    const Housekeeping::Turn turn(house_);
    const NodePtr target = arriveAt(position);
    pressed_ = target;
    pressedAt_ = position;
    down_ = true;
    dispatch(Pointer::Press, target);
}

void PointerRouter::release(Point position) {
    const Housekeeping::Turn turn(house_);
    const NodePtr target = arriveAt(position);
    const NodePtr pressed = std::exchange(pressed_, {}).lock();
    down_ = false;
    dispatch(Pointer::Release, target);
    if (target == pressed) dispatch(Pointer::Click, target);
}

void PointerRouter::wheel(Point position, double notches) {
    const Housekeeping::Turn turn(house_);
    dispatch(Pointer::Wheel, arriveAt(position), notches);
}

void PointerRouter::leave() {
    const Housekeeping::Turn turn(house_);
    const NodePtr pressed = std::exchange(pressed_, {}).lock();
    const NodePtr target = hears(pressed) ? pressed : hovered_.lock();
    onStage_ = false;
    down_ = false;
    drag_ = {};
    hover(nullptr);
    dispatch(Pointer::Leave, target);
}

bool PointerRouter::handCursorAt(Point position, InputOff off) const {
    for (const Node* node = targetAt(position, off).get(); node; node = node->parent) {
        if (node->hand) return *node->hand;
        if (std::ranges::any_of(node->listeners, &Listener::showsHand)) return true;
    }
    return false;
}

NodePtr PointerRouter::targetAt(Point position, InputOff off) const {
    Node* node = nodeAt(*tree_.root(), position, drag_.node.lock().get());
    if (!node) node = tree_.root().get();
    if (off == InputOff::Hides && !node->hearsInput()) return nullptr;
    // An unnamed part counts as the clip around it, unless code has made it and wired it.
    while (node->parent && node->name.empty() && node->listeners.empty()) node = node->parent;
    return node->shared_from_this();
}

void PointerRouter::listen(Node& node, Listener listener) {
    const auto place = findListener(node, listener.event, listener.key);
    if (place == node.listeners.end()) {
        node.listeners.push_back(std::move(listener));
    } else {
        house_.retire(std::exchange(*place, std::move(listener)).handler);
    }
}

void PointerRouter::unlisten(Node& node, Pointer event, std::string_view key) {
    const auto place = findListener(node, event, key);
    if (place == node.listeners.end()) return;
    house_.retire(place->handler);
    node.listeners.erase(place);
}

void PointerRouter::startDrag(Node& node, std::optional<Rect> limits) {
    const Clip clip(node.weak_from_this());
    drag_ = {.node = node.weak_from_this(), .grip = clip.positionOnStage() - position_, .limits = limits};
}

void PointerRouter::stopDrag(const Node& node) {
    if (drag_.node.lock().get() == &node) drag_ = {};
}

NodePtr PointerRouter::arriveAt(Point position) {
    position_ = position;
    onStage_ = true;
    carry();
    const NodePtr target = targetAt(position);
    const std::uint64_t revision = house_.revision();
    hover(target);
    // An Over handler may have put something else under the pointer.
    return house_.revision() == revision ? target : targetAt(position);
}

void PointerRouter::carry() {
    const Clip clip(drag_.node);
    Point place = clip.positionFor(position_ + drag_.grip);
    if (const auto& limits = drag_.limits) {
        place.x = std::max(limits->x, std::min(place.x, limits->right()));
        place.y = std::max(limits->y, std::min(place.y, limits->bottom()));
    }
    clip.setPosition(place);
}

void PointerRouter::hover(const NodePtr& target) {
    const NodePtr previous = std::exchange(hovered_, target).lock();
    if (previous == target) return;
    dispatch(Pointer::Out, previous);
    dispatch(Pointer::Over, target);
}

void PointerRouter::dispatch(Pointer kind, NodePtr target, double wheel) {
    if (!hears(target)) {
        // Whatever is blocked, a drag must be able to end.
        if (kind != Pointer::Release && kind != Pointer::Leave) return;
        target = tree_.root();
    }

    // Who hears is settled first: a handler wired by this event does not get it, and one unwired by it no longer does.
    std::vector<std::pair<NodePtr, std::string>> audience;
    for (Node* node = target.get(); node; node = node->parent) {
        for (const Listener& listener : node->listeners) {
            if (listener.event == kind) audience.emplace_back(node->shared_from_this(), listener.key);
        }
    }

    const PointerEvent event{kind, Clip(target->named().weak_from_this()), position_, wheel};
    for (const auto& [node, key] : audience) {
        const auto listener = findListener(*node, kind, key);
        if (!node->live() || listener == node->listeners.end()) continue;
        const auto handler = listener->handler;
        (*handler)(event);
    }
}

}  // namespace vantorels::stage

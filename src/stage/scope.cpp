#include "stage/scope.h"

#include <functional>
#include <memory>
#include <utility>

#include "stage/core.h"

namespace vantorels::stage {

Scope::Scope(Stage& stage) : stage_(stage) {}

Scope::~Scope() {
    close();
}

Stage& Scope::stage() const {
    return stage_;
}

void Scope::after(Millis delay, Script step) {
    if (!closed_) stage_.core_->clock.after(this, delay, std::move(step));
}

void Scope::every(Millis interval, Script step) {
    if (!closed_) stage_.core_->clock.every(this, interval, std::move(step));
}

void Scope::everyFrame(Script step) {
    if (!closed_) stage_.core_->clock.everyFrame(this, std::move(step));
}

void Scope::tween(const Clip& clip, const Tween& tween, Script done) {
    if (!closed_) stage_.core_->clock.tween(this, clip.live(), tween, std::move(done));
}

void Scope::on(const Clip& clip, Pointer event, Handler handler) {
    if (handler) wire(clip, event, std::move(handler), false);
}

void Scope::onPress(const Clip& clip, Script action) {
    if (action)
        wire(
            clip, Pointer::Press, [action = std::move(action)](const PointerEvent&) { action(); }, true);
}

void Scope::onClick(const Clip& clip, Script action) {
    if (action)
        wire(
            clip, Pointer::Click, [action = std::move(action)](const PointerEvent&) { action(); }, true);
}

void Scope::onSwipe(const Clip& clip, double reach, std::function<void(Point travel)> swiped) {
    if (!swiped) return;
    auto from = std::make_shared<std::optional<Point>>();
    wire(
        clip, Pointer::Press, [from](const PointerEvent& event) { *from = event.position; }, false);
    wire(
        stage_.root(), Pointer::Release,
        [from, reach, swiped = std::move(swiped)](const PointerEvent& event) {
            const std::optional<Point> start = std::exchange(*from, std::nullopt);
            if (start && distance(*start, event.position) > reach) swiped(event.position - *start);
        },
        false);
    wire(
        stage_.root(), Pointer::Leave, [from](const PointerEvent&) { *from = std::nullopt; }, false);
}

void Scope::wire(const Clip& clip, Pointer event, Handler handler, bool showsHand) {
    const NodePtr node = clip.live();
    if (closed_ || !node) return;
    PointerRouter& pointer = stage_.core_->pointer;
    std::erase_if(wires_, [](const Wire& wire) { return !wire.clip; });
    wires_.push_back({clip, event, pointer.freshKey()});
    pointer.listen(*node, {event, wires_.back().key, std::make_shared<const Handler>(std::move(handler)), showsHand});
}

void Scope::onEnd(Script cleanUp) {
    if (!cleanUp) return;
    closed_ ? cleanUp() : cleanUps_.push_back(std::move(cleanUp));
}

void Scope::cancel() {
    stage_.core_->clock.cancel(this);
    for (const Wire& wire : std::exchange(wires_, {})) wire.clip.off(wire.event, wire.key);
    // Last, and from a list of its own: a clean-up may destroy this scope.
    const std::vector<Script> cleanUps = std::exchange(cleanUps_, {});
    for (auto cleanUp = cleanUps.rbegin(); cleanUp != cleanUps.rend(); ++cleanUp) (*cleanUp)();
}

void Scope::close() {
    closed_ = true;
    cancel();
}

bool Scope::closed() const {
    return closed_;
}

}  // namespace vantorels::stage

#include "stage/stage.h"

#include <utility>

#include "stage/core.h"
#include "stage/hit_test.h"

namespace vantorels::stage {

Stage::Stage() : core_(std::make_unique<Core>()) {}

// Callbacks may own scopes, so all of them go while the stage is still whole.
Stage::~Stage() {
    const Housekeeping::Turn turn(core_->house);
    Node& root = *core_->tree.root();
    core_->tree.remove(root);
    core_->house.retire(std::make_shared<Node>(std::move(root)));
    core_->clock.cancelAll();
}

Clip Stage::root() const {
    return Clip(core_->tree.root());
}

void Stage::defineClass(std::string name, std::function<void(Clip)> behaviour) {
    core_->tree.defineClass(std::move(name), std::move(behaviour));
}

void Stage::advance(Millis elapsed) {
    core_->clock.advance(elapsed);
}

Millis Stage::now() const {
    return core_->clock.now();
}

Millis Stage::nextFrame() const {
    return frameAfter(core_->clock.now());
}

std::optional<Millis> Stage::quietFor() const {
    return core_->clock.quietFor();
}

bool Stage::moving() const {
    return core_->clock.tweening() || core_->tree.anyPlaying();
}

void Stage::pointerMove(Point position) {
    core_->pointer.move(position);
}

void Stage::pointerPress(Point position) {
    core_->pointer.press(position);
}

void Stage::pointerRelease(Point position) {
    core_->pointer.release(position);
}

void Stage::pointerWheel(Point position, double notches) {
    core_->pointer.wheel(position, notches);
}

void Stage::pointerLeave() {
    core_->pointer.leave();
}

Point Stage::pointer() const {
    return core_->pointer.position();
}

Point Stage::pointerPressedAt() const {
    return core_->pointer.pressedAt();
}

bool Stage::pointerDown() const {
    return core_->pointer.down();
}

bool Stage::handCursor() const {
    return core_->pointer.handCursor();
}

bool Stage::handCursorAt(Point position, InputOff off) const {
    return core_->pointer.handCursorAt(position, off);
}

Clip Stage::clipAt(Point position, InputOff off) const {
    const NodePtr target = core_->pointer.targetAt(position, off);
    return target ? Clip(target->named().weak_from_this()) : Clip();
}

Point Stage::arrival(Point position) const {
    for (const Node* node = nodeAt(*core_->tree.root(), position, nullptr); node; node = node->parent) {
        const std::optional<Point> end = core_->clock.heading(*node);
        if (!end) continue;
        const Matrix parent = node->parent ? node->parent->matrixToStage() : Matrix{};
        return parent(parent.inverted()(position) + (*end - node->pose.position()));
    }
    return position;
}

std::uint64_t Stage::revision() const {
    return core_->house.revision();
}

void Stage::retire(std::shared_ptr<void> object) {
    core_->house.retire(std::move(object));
}

void Stage::fault(std::string message) {
    core_->house.fault(std::move(message));
}

const std::vector<std::string>& Stage::faults() const {
    return core_->house.faults();
}

}  // namespace vantorels::stage

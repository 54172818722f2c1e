#include "stage/clock.h"

#include <algorithm>
#include <cmath>

namespace vantorels::stage {
namespace {

SharedScript shared(Script script) {
    return std::make_shared<const Script>(script ? std::move(script) : [] {});
}

void takeOver(Tween& older, const Tween& newer) {
    if (newer.position) older.position.reset();
    if (newer.scale) older.scale.reset();
    if (newer.rotation) older.rotation.reset();
    if (newer.alpha) older.alpha.reset();
}

}  // namespace

// Frames lie on a fixed grid, so how time is cut into slices makes no difference.
Millis frameAfter(Millis time) {
    const auto frame = time.count() * movie::framesPerSecond / 1000 + 1;
    return Millis{(frame * 1000 + movie::framesPerSecond - 1) / movie::framesPerSecond};
}

void Clock::advance(Millis elapsed) {
    const Millis end = now_ + std::max(elapsed, Millis{0});
    for (;;) {
        const Housekeeping::Turn turn(house_);
        const std::optional<Millis> next = nextEvent();
        if (!next || *next > end) break;
        const bool frameIsDue = next == nextFrame();
        moveTo(*next);
        frameIsDue ? runFrame() : runFirstTask();
    }
    moveTo(end);
}

std::optional<Millis> Clock::quietFor() const {
    if (tweening()) return Millis{0};
    const std::optional<Millis> next = nextEvent();
    return next ? std::optional(*next - now_) : std::nullopt;
}

void Clock::after(Owner owner, Millis delay, Script step) {
    schedule({.owner = owner, .step = shared(std::move(step)), .due = now_ + std::max(delay, Millis{0})});
}

void Clock::every(Owner owner, Millis interval, Script step) {
    interval = std::max(interval, Millis{1});
    schedule({.owner = owner, .step = shared(std::move(step)), .due = now_ + interval, .interval = interval});
}

void Clock::everyFrame(Owner owner, Script step) {
    frameSteps_.push_back({.owner = owner, .step = shared(std::move(step))});
}

void Clock::tween(Owner owner, const NodePtr& node, const Tween& tween, Script done) {
    for (Motion& older : motions_) {
        if (node && older.node.lock() == node) takeOver(older.to, tween);
    }
    motions_.push_back({.owner = owner, .node = node, .from = node ? node->pose : Pose{}, .to = tween, .start = now_});
    pose(motions_.back());
    after(owner, tween.time, std::move(done));
}

void Clock::cancel(Owner owner) {
    std::erase_if(motions_, [owner](const Motion& motion) { return motion.owner == owner; });
    for (std::vector<Task>* tasks : {&timers_, &frameSteps_}) {
        std::erase_if(*tasks, [&](const Task& task) {
            if (task.owner == owner) house_.retire(task.step);
            return task.owner == owner;
        });
    }
}

void Clock::cancelAll() {
    while (!timers_.empty()) cancel(timers_.front().owner);
    while (!frameSteps_.empty()) cancel(frameSteps_.front().owner);
}

std::optional<Millis> Clock::nextFrame() const {
    if (!tree_.needsTicks() && frameSteps_.empty()) return std::nullopt;
    return frameAfter(now_);
}

std::optional<Millis> Clock::nextEvent() const {
    const std::optional<Millis> frame = nextFrame();
    if (timers_.empty()) return frame;
    return std::min(timers_.front().due, frame.value_or(Millis::max()));
}

void Clock::schedule(Task task) {
    const auto place = std::ranges::upper_bound(timers_, task.due, {}, &Task::due);
    timers_.insert(place, std::move(task));
}

std::optional<Point> Clock::heading(const Node& node) const {
    std::optional<Point> end;
    for (const Motion& motion : motions_) {
        if (motion.to.position && motion.node.lock().get() == &node) end = motion.to.position;
    }
    return end;
}

// Tweens are posed before every callback, so that what it sees does not depend on the display's rate.
void Clock::moveTo(Millis time) {
    now_ = std::max(now_, time);
    for (const Motion& motion : motions_) pose(motion);
    std::erase_if(motions_, [this](const Motion& motion) { return now_ >= motion.start + motion.to.time; });
}

void Clock::pose(const Motion& motion) {
    const NodePtr node = motion.node.lock();
    if (!node || !node->live()) return;
    const Tween& to = motion.to;
    const Millis passed = now_ - motion.start;
    const double along = passed >= to.time ? 1 : eased(to.ease, 1.0 * passed.count() / to.time.count());

    Pose pose = node->pose;
    const auto move = [&](double Pose::*field, double goal) {
        pose.*field = std::lerp(motion.from.*field, goal, along);
    };
    if (to.position) {
        move(&Pose::x, to.position->x);
        move(&Pose::y, to.position->y);
    }
    if (to.scale) {
        move(&Pose::scaleX, *to.scale);
        move(&Pose::scaleY, *to.scale);
    }
    if (to.rotation) move(&Pose::rotation, *to.rotation);
    if (to.alpha) move(&Pose::alpha, *to.alpha);
    tree_.setPose(*node, pose);
}

void Clock::runFrame() {
    const std::vector<Task> steps = frameSteps_;
    tree_.tick();
    for (const Task& task : steps) {
        const bool cancelled = std::ranges::count(frameSteps_, task.step, &Task::step) == 0;
        if (!cancelled) (*task.step)();
    }
}

void Clock::runFirstTask() {
    Task task = std::move(timers_.front());
    timers_.erase(timers_.begin());
    if (task.interval) {
        task.due += *task.interval;
        schedule(task);
    }
    (*task.step)();
}

}  // namespace vantorels::stage

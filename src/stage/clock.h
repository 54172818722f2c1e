// The stage's time: it runs timeline frames, timers and tweens in order, and leaps over stretches with none.
#pragma once

#include <optional>
#include <vector>

#include "stage/housekeeping.h"
#include "stage/scope.h"
#include "stage/tree.h"

namespace vantorels::stage {

// When the first timeline frame after this moment falls. Frames lie on a fixed grid of whole milliseconds, thirty a
// second, so they come 33 or 34 apart.
Millis frameAfter(Millis time);

class Clock {
public:
    using Owner = const Scope*;

    Clock(Tree& tree, Housekeeping& house) : tree_(tree), house_(house) {}

    void advance(Millis elapsed);
    Millis now() const { return now_; }
    std::optional<Millis> quietFor() const;
    bool tweening() const { return !motions_.empty(); }
    // Where a tween that is moving the node will leave it; none if nothing moves it.
    std::optional<Point> heading(const Node& node) const;

    void after(Owner owner, Millis delay, Script step);
    void every(Owner owner, Millis interval, Script step);
    void everyFrame(Owner owner, Script step);
    void tween(Owner owner, const NodePtr& node, const Tween& tween, Script done);
    void cancel(Owner owner);
    void cancelAll();

private:
    struct Task {
        Owner owner = nullptr;
        SharedScript step;
        Millis due{0};
        std::optional<Millis> interval;
    };

    // The movement of a tween. Its end is reported by a task.
    struct Motion {
        Owner owner = nullptr;
        std::weak_ptr<Node> node;
        Pose from;
        Tween to;
        Millis start{0};
    };

    std::optional<Millis> nextFrame() const;
    std::optional<Millis> nextEvent() const;
    void schedule(Task task);
    void moveTo(Millis time);
    void pose(const Motion& motion);
    void runFrame();
    void runFirstTask();

    Tree& tree_;
    Housekeeping& house_;
    Millis now_{0};
    std::vector<Task> timers_;  // by the time due, then in the order in which they were set
    std::vector<Task> frameSteps_;
    std::vector<Motion> motions_;
};

}  // namespace vantorels::stage

#include "render/motion.h"

namespace vantorels::render {

void MotionWatch::beginPaint(const stage::Stage& stage) {
    before_.swap(present_);
    present_.clear();
    now_ = stage.now();
    animating_ = stage.moving();
}

Motion MotionWatch::observe(const stage::Node& node, const Matrix& toPixels) {
    // Longer than a timeline's frame: the display may be painted several times between two of those.
    constexpr stage::Millis timeToSettle{100};

    Sighting sighting{toPixels};
    if (const auto last = before_.find(&node); last != before_.end()) {
        sighting.movedAt = last->second.matrix == toPixels ? last->second.movedAt : now_;
    }
    present_[&node] = sighting;
    if (!sighting.movedAt || now_ - *sighting.movedAt >= timeToSettle) return Motion::Resting;
    return animating_ ? Motion::Animated : Motion::Nudged;
}

}  // namespace vantorels::render

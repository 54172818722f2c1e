#include "art/hub/economy/hand.h"

#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr int pressFrames = 4;
constexpr int rippleFrames = 12;

}  // namespace

void Hand::moveTo(Point to, int frames) {
    at_ = to;
    go(frames);
}

void Hand::press() {
    pressed_ = true;
    go(pressFrames);
    presses_.emplace_back(now_, at_);
}

void Hand::lift() {
    pressed_ = false;
    go(pressFrames);
}

void Hand::tap() {
    press();
    lift();
}

void Hand::putOn(ClipArt& timeline) const {
    const Picture ripple = Picture().stroke(circle({}, 30), ink.faded(0.5), 7).stroke(circle({}, 30), white, 4);
    for (const auto& [frame, at] : presses_) {
        timeline.put(ripple)
            .during(frame, frame + rippleFrames)
            .at(at, 0.25)
            .move(frame, frame + rippleFrames, {.x = at.x, .y = at.y, .alpha = 0}, Ease::QuadOut);
    }
    if (moves_.empty()) return;
    Layer hand = timeline.put(ui::pointingHand(1.6)).from(moves_.front().first).at(start_);
    for (const Move& move : moves_) hand.move(move.first, move.last, move.to);
}

void Hand::go(int frames) {
    moves_.push_back({now_, now_ + frames, posed(at_, pressed_ ? 0.86 : 1)});
    now_ += frames;
}

}  // namespace vantorels::art::hub

#include "art/hub/economy/hand.h"

namespace vantorels::art::hub {
namespace {

constexpr int pressFrames = 4;
constexpr int rippleFrames = 12;

// Its fingertip is at the origin.
Picture glove() {
    const Path outline =
        svg("M-4 4C-4-2 4-2 4 4V17C5 13 11 14 11 19C13 15 18 17 18 22C20 19 25 21 25 26V34"
            "C25 40 22 43 21 48H1C-2 42-9 35-13 28C-15 23-9 20-4 28z");
    return Picture().add(Picture()
                             .dropShadow(outline, 3)
                             .solid(outline, marble, 1.3)
                             .stroke(svg("M4 17V25M11 19V26M18 22V27"), ink, 0.9)
                             .solid(box({-1, 47, 24, 7}, 2), sapphire, 1.2),
                         {}, 1.6, -24);
}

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
    Layer hand = timeline.put(glove()).from(moves_.front().first).at(start_);
    for (const Move& move : moves_) hand.move(move.first, move.last, move.to);
}

void Hand::go(int frames) {
    moves_.push_back({now_, now_ + frames, posed(at_, pressed_ ? 0.86 : 1)});
    now_ += frames;
}

}  // namespace vantorels::art::hub

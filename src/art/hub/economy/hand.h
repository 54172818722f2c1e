// The gloved hand that plays in a demonstration. It keeps the time: each thing it does takes some frames.
#pragma once

#include <vector>

#include "art/clip_art.h"

namespace vantorels::art::hub {

class Hand {
public:
    Hand(int frame, Point at) : now_(frame), start_(at), at_(at) {}

    int now() const { return now_; }

    void wait(int frames) { now_ += frames; }
    void moveTo(Point to, int frames = 18);
    void press();
    void lift();
    // Both of those.
    void tap();

    // Everything that it has done, in front of what is on the timeline.
    void putOn(ClipArt& timeline) const;

private:
    struct Move {
        int first;
        int last;
        Pose to;
    };

    void go(int frames);

    int now_;
    Point start_;
    Point at_;
    bool pressed_ = false;
    std::vector<Move> moves_;
    std::vector<std::pair<int, Point>> presses_;
};

}  // namespace vantorels::art::hub

// Finds clips on the screen and touches them, through the same hit test as the window.
#pragma once

#include <optional>
#include <string_view>

#include "playtest/game.h"

namespace vantorels::playtest {

// The clip at that path from `base`, or else from the nearest showing clip inside it. It is hidden or absent only
// if there is no showing one.
Clip locate(const Clip& base, std::string_view path);

class Finger {
public:
    explicit Finger(Game& game) : game_(game) {}

    // A point where a press would name the clip, or failing that one of its children; as near its middle as may be.
    std::optional<Point> pointOn(const Clip& clip) const;
    // The same for the clip at a path. Time passes, up to `patience`, while there is none; then it throws Unreachable.
    Point reach(const Clip& base, std::string_view path, Millis patience = 0ms);
    // Where a player taps the clip at a path: at the middle of what is drawn of it. Time passes as for `reach`; it
    // throws Failure if another clip that takes taps lies over that middle.
    Point aim(const Clip& base, std::string_view path, Millis patience = 0ms);
    // Where to let go of something that is to lie on the clip: its middle, or the nearest part of it if that is hollow.
    Point middleOf(const Clip& clip) const;

    void tap(Point point);
    void tap(const Clip& base, std::string_view path, Millis patience = 0ms) { tap(reach(base, path, patience)); }
    bool tapIfReachable(const Clip& clip);

    // Presses and moves in steps, taking that long; the finger is still down afterwards.
    void pull(Point from, Point to, Millis time);
    // Moves a finger that is already down, in steps.
    void slide(Point from, Point to, Millis time);
    void lift(Point point);
    void drag(Point from, Point to, Millis time);

private:
    std::string obstacle(const Clip& clip) const;
    std::optional<Point> drawnMiddle(const Clip& clip) const;

    Game& game_;
};

}  // namespace vantorels::playtest

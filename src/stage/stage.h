// The display tree with its clock and its pointer. It does no I/O and draws nothing: time and input are handed in.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace vantorels::stage {

using Millis = std::chrono::milliseconds;

struct Core;

class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // An empty clip, 800 by 480 units, that holds everything.
    Clip root() const;

    // Gives behaviour to the timelines that name this class: it is the first-frame script of each of their clips.
    void defineClass(std::string name, std::function<void(Clip)> behaviour);

    // ---- Time

    // Runs, in order, the timeline frames, timers and tween ends that fall due, then poses the tweens still running.
    void advance(Millis elapsed);
    Millis now() const;
    // When the next timeline frame runs, if anything is there to play it.
    Millis nextFrame() const;
    // How long nothing will happen unless the player acts: zero while a tween runs, none if nothing is pending.
    std::optional<Millis> quietFor() const;
    // A timeline plays or a tween runs.
    bool moving() const;

    // ---- The pointer, in stage units

    void pointerMove(Point position);
    void pointerPress(Point position);
    void pointerRelease(Point position);
    void pointerWheel(Point position, double notches);
    void pointerLeave();
    Point pointer() const;
    // Where it was last pressed, even where nothing heard the press, and whether it is down now.
    Point pointerPressedAt() const;
    bool pointerDown() const;
    bool handCursor() const;
    bool handCursorAt(Point position, InputOff off = InputOff::Hides) const;  // over what takes taps there
    // The clip that a press here would name; absent where that clip's input is off, unless that counts.
    Clip clipAt(Point position, InputOff off = InputOff::Hides) const;
    // The same point of what is drawn there once it has arrived: over a clip that a tween is carrying, where that
    // point will be at the tween's end; elsewhere the point itself.
    Point arrival(Point position) const;

    // ---- Housekeeping

    // Changes whenever the picture may have.
    std::uint64_t revision() const;

    // Keeps an object alive until the running script, handler or timer has returned to the stage, so that an
    // object can be dismissed from inside one of its own callbacks. Outside any, it lasts until time or input next
    // comes.
    void retire(std::shared_ptr<void> object);

    // Mistakes in the game's own code or art, such as a required child that is missing. Any one fails a test run.
    void fault(std::string message);
    const std::vector<std::string>& faults() const;

private:
    friend class Scope;
    std::unique_ptr<Core> core_;
};

}  // namespace vantorels::stage

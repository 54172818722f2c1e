// The owner of timers, tweens and handlers. They end with it, so nothing outlives the screen that started it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace vantorels::stage {

// Where a tween takes a clip; what is left out stays as it is. A newer tween of the same clip takes over the
// properties that it names.
struct Tween {
    std::optional<Point> position;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Millis time{500};
    Ease ease = Ease::QuadOut;
};

// A scope must not outlive its stage. It may be cancelled, closed or destroyed from inside its own callbacks.
class Scope {
public:
    explicit Scope(Stage& stage);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Stage& stage() const;

    void after(Millis delay, Script step);
    void every(Millis interval, Script step);
    void everyFrame(Script step);

    // `done` is always reported, never from inside this call: also for no time, and if the clip has gone meanwhile.
    void tween(const Clip& clip, const Tween& tween, Script done = {});

    // Handlers beside any others on the clip. The last two give it the hand cursor for as long as they are wired.
    void on(const Clip& clip, Pointer event, Handler handler);
    void onPress(const Clip& clip, Script action);
    void onClick(const Clip& clip, Script action);
    // A press on the clip that is let go further off than `reach` is a swipe, wherever it is let go: it reports how
    // far the pointer went, on the stage. A shorter one is no swipe, and is left to the clip's taps.
    void onSwipe(const Clip& clip, double reach, std::function<void(Point travel)> swiped);

    // Runs when the scope is cancelled, closed or destroyed, the latest first; at once if it is closed.
    void onEnd(Script cleanUp);

    // Ends everything that it owns; it can be used again.
    void cancel();
    // The same, for good: whatever it is asked to start afterwards is ignored.
    void close();
    bool closed() const;

private:
    struct Wire {
        Clip clip;
        Pointer event;
        std::string key;
    };

    void wire(const Clip& clip, Pointer event, Handler handler, bool showsHand);

    Stage& stage_;
    std::vector<Wire> wires_;
    std::vector<Script> cleanUps_;
    bool closed_ = false;
};

}  // namespace vantorels::stage

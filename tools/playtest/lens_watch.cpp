#include "playtest/lens_watch.h"

#include <string>
#include <utility>

#include "levels/common/record.h"
#include "playtest/failure.h"

namespace vantorels::playtest {

void LensWatch::glance() {
    if (!view_.inPlay()) {
        flight_.reset();
        return;
    }
    const Clip level = game_.level();
    const Clip flown = level.find(view_.room().options.flyClip);
    if (!flown) return;
    // On its way it is whole; it fades only over the slot it has landed in.
    if (flown.showing() && flown.pose().alpha > 0.999) {
        const Clip lens = flown.find(levels::secretMarkName);
        flight_ = Flight{.frame = flown.frame(), .lens = lens && lens.visible()};
        return;
    }
    if (!flight_) return;
    const Flight flight = *std::exchange(flight_, std::nullopt);
    const Clip slots = level.find("mcContent.mcContainer");
    if (!slots) return;
    std::optional<Clip> landed;
    for (int index = 1; index <= levels::inventaryitemcount; ++index) {
        const Clip slot = slots.find("i" + std::to_string(index));
        if (!slot || !slot.visible() || slot.frame() != flight.frame) continue;
        // Two slots that show one picture cannot tell which one it landed in.
        if (landed) return;
        landed = slot;
    }
    if (!landed) return;
    const Clip lens = landed->find(levels::secretMarkName);
    const bool wears = lens && lens.visible();
    if (wears == flight.lens) return;
    throw Failure("the item of frame " + std::to_string(flight.frame) + (flight.lens ? " wore" : " did not wear") +
                  " its lens on its way to the side bar, and " + (wears ? "wears" : "does not wear") +
                  " it in its slot");
}

}  // namespace vantorels::playtest

#include "playtest/flight_watch.h"

#include <string>
#include <utility>

#include "levels/common/strip_layout.h"
#include "playtest/failure.h"

namespace vantorels::playtest {
namespace {

std::string pictureOf(int frame) {
    return "the item of frame " + std::to_string(frame);
}

Clip slotIn(const Clip& slots, int index) {
    return slots.find("i" + std::to_string(index + 1));
}

}  // namespace

// A slot that grows from nothing is the one that an item lands in, as its copy begins to fade: it shows nothing yet.
FlightWatch::Shown FlightWatch::shown(const Clip& slots) const {
    Shown shown{};
    for (int index = 0; index < levels::inventaryitemcount; ++index) {
        const Clip slot = slotIn(slots, index);
        if (!slot || !slot.showing()) continue;
        const Pose pose = slot.pose();
        if (pose.scaleY > 0.999 && pose.alpha > 0.01) shown[index] = slot.frame();
    }
    return shown;
}

// Past the room that the strip leaves to the scenes, on the strip's side: the margins beside a scene shrunk over a
// row of items are no part of the strip.
bool FlightWatch::overStrip(const Rect& drawn) const {
    const levels::StripLayout layout = view_.room().options.strip;
    const Rect room = levels::shapeOf(layout).room;
    return layout == levels::StripLayout::Row ? drawn.bottom() > room.bottom() : drawn.right() > room.right();
}

void FlightWatch::glance() {
    if (!view_.inPlay()) {
        flight_.reset();
        last_ = {};
        return;
    }
    const Clip level = game_.level();
    const Clip flown = level.find(view_.room().options.flyClip);
    const Clip slots = level.find("mcContent.mcContainer");
    if (!flown || !slots) return;
    const Shown now = shown(slots);
    const Shown before = std::exchange(last_, now);
    // On its way it is whole; it fades only over the slot it has landed in.
    if (!flown.showing() || flown.pose().alpha <= 0.999) {
        if (flight_) landed(*std::exchange(flight_, std::nullopt));
        return;
    }
    if (!flight_ || flight_->frame != flown.frame()) flight_ = Flight{.frame = flown.frame(), .before = before};
    const Clip lens = flown.find(levels::secretMarkName);
    flight_->lens = lens && lens.visible();
    const Rect drawn = flown.bounds();
    flight_->at = drawn.centre();
    flight_->last = drawn;
    if (overStrip(drawn) && drawn.w * drawn.h > flight_->largest.w * flight_->largest.h) flight_->largest = drawn;
    for (int index = 0; index < levels::inventaryitemcount; ++index) {
        if (now[index] == flight_->frame) flight_->copies[index] = 1;
        if (now[index] != 0 && now[index] != flight_->before[index] && flight_->others[index] == 0)
            flight_->others[index] = now[index];
    }
}

// The slot that takes a flown item shows it, and grows into its size from nothing.
void FlightWatch::landed(const Flight& flight) const {
    const Clip slots = game_.level().find("mcContent.mcContainer");
    std::optional<int> landed;
    double smallest = 0.999;
    for (int index = 0; index < levels::inventaryitemcount; ++index) {
        const Clip slot = slotIn(slots, index);
        if (!slot || !slot.visible() || slot.frame() != flight.frame || slot.pose().scaleY >= smallest) continue;
        smallest = slot.pose().scaleY;
        landed = index;
    }
    // A flight cut short, as the level was left, lands nowhere.
    if (!landed) return;
    const Clip slot = slotIn(slots, *landed);
    const std::string where = "slot " + std::to_string(*landed + 1);

    const levels::StripShape& shape = levels::shapeOf(view_.room().options.strip);
    const Point middle = slot.position();
    const Point corner = slots.toStage(middle - shape.cell * 0.5);
    const Point across = slots.toStage(middle + shape.cell * 0.5);
    if (flight.at.x < corner.x || flight.at.x > across.x || flight.at.y < corner.y || flight.at.y > across.y)
        throw Failure(pictureOf(flight.frame) + " ended its flight at (" + std::to_string(flight.at.x) + ", " +
                      std::to_string(flight.at.y) + "), off " + where + ", which took it");
    if (flight.copies[*landed])
        throw Failure(pictureOf(flight.frame) + " flew to " + where +
                      ", which showed it already: two copies stood in sight");
    if (flight.others[*landed])
        throw Failure(pictureOf(flight.frame) + " flew to " + where + ", which showed " +
                      pictureOf(flight.others[*landed]) + " on its way, and not what it showed before");

    // A unit to spare, for the edge that a picture's rounding may add.
    if (flight.largest.w > flight.last.w + 1 || flight.largest.h > flight.last.h + 1)
        throw Failure(pictureOf(flight.frame) + " was drawn " + std::to_string(flight.largest.w) + " by " +
                      std::to_string(flight.largest.h) + " over the side bar at (" + std::to_string(flight.largest.x) +
                      ", " + std::to_string(flight.largest.y) + ") on its way to " + where + ", which shows it " +
                      std::to_string(flight.last.w) + " by " + std::to_string(flight.last.h) +
                      ": larger than its slot");

    const Clip lens = slot.find(levels::secretMarkName);
    const bool wears = lens && lens.visible();
    if (wears == flight.lens) return;
    throw Failure(pictureOf(flight.frame) + (flight.lens ? " wore" : " did not wear") +
                  " its lens on its way to the side bar, and " + (wears ? "wears" : "does not wear") +
                  " it in its slot");
}

}  // namespace vantorels::playtest

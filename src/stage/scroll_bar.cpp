#include "stage/scroll_bar.h"

#include <algorithm>

namespace vantorels::stage {

ScrollBar::ScrollBar(Stage& stage, Clip bar, std::function<void(double position)> update)
    : track_(bar["track"]), thumb_(bar["thumb"]), update_(std::move(update)), scope_(stage) {
    placeThumb();
    track_.setHandCursor(true);
    thumb_.setHandCursor(true);

    scope_.on(thumb_, Pointer::Press, [this](const PointerEvent& event) {
        grip_ = heightOf(event) - thumbBox().y;
        heldAt_ = position_;
    });
    scope_.on(track_, Pointer::Press, [this](const PointerEvent& event) {
        grip_ = thumbBox().h / 2;
        heldAt_ = position_;
        follow(event);
    });
    scope_.on(stage.root(), Pointer::Move, [this](const PointerEvent& event) { follow(event); });
    for (const Pointer end : {Pointer::Release, Pointer::Leave}) {
        scope_.on(stage.root(), end, [this](const PointerEvent&) { grip_.reset(); });
    }
}

double ScrollBar::position() const {
    return position_;
}

void ScrollBar::moveTo(double position) {
    position_ = std::clamp(position, 0.0, 1.0);
    placeThumb();
    // A copy, since the report may destroy this bar.
    if (const auto update = update_) update(position_);
}

Rect ScrollBar::thumbBox() const {
    return thumb_.pose().matrix()(thumb_.localBounds());
}

Rect ScrollBar::trackBox() const {
    return track_.pose().matrix()(track_.localBounds());
}

double ScrollBar::heightOf(const PointerEvent& event) const {
    return thumb_.positionFor(event.position).y;
}

void ScrollBar::follow(const PointerEvent& event) {
    if (!grip_) return;
    const double travel = trackBox().h - thumbBox().h;
    if (travel > 0) moveTo(std::min((heightOf(event) - *grip_ - trackBox().y) / travel, std::max(reach_, heldAt_)));
}

void ScrollBar::placeThumb() {
    const double top = trackBox().y + position_ * std::max(0.0, trackBox().h - thumbBox().h);
    thumb_.setPosition(thumb_.position() + Point{0, top - thumbBox().y});
}

}  // namespace vantorels::stage

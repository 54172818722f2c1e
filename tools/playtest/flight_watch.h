// Holds every flight of an item to the side bar to what its slot then says: the copy lands over the slot that takes
// the item; that slot, while the copy is on its way, shows neither a second copy of it nor anything other than what
// it showed before; and the copy wears the item's lens exactly when the slot does, so that the item wears it from the
// moment it is taken; and no frame of it that stands over the strip is larger than the slot shows the item, so that it
// never reads as an item past its slot.
#pragma once

#include <array>
#include <optional>

#include "levels/common/record.h"
#include "playtest/level_view.h"

namespace vantorels::playtest {

class FlightWatch {
public:
    explicit FlightWatch(const Game& game) : game_(game), view_(game) {}

    // Throws Failure once a flown item has landed otherwise. Cheap enough for every slice of time.
    void glance();

private:
    // What each slot shows in full: its picture's frame, or 0 for nothing.
    using Shown = std::array<int, levels::inventaryitemcount>;

    struct Flight {
        int frame;
        bool lens = false;
        Point at;      // where the copy was last seen whole, on the stage
        Rect last;     // as it was last seen whole: the size it lands at, as large as its slot
        Rect largest;  // the largest it was drawn while any of it stood over the strip
        Shown before;  // as the copy set out
        Shown others;  // a picture other than that one that a slot showed on the way, or 0
        Shown copies;  // 1 where a slot showed the flying item's own picture on the way
    };

    Shown shown(const Clip& slots) const;
    bool overStrip(const Rect& drawn) const;
    void landed(const Flight& flight) const;

    const Game& game_;
    LevelView view_;
    Shown last_{};  // at the last glance
    std::optional<Flight> flight_;
};

}  // namespace vantorels::playtest

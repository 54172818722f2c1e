// Holds the lens of an item with a secret to what its slot says: the copy that flies to the side bar wears it exactly
// when the slot it lands in does, so that the item wears it from the moment it is taken.
#pragma once

#include <optional>

#include "playtest/level_view.h"

namespace vantorels::playtest {

class LensWatch {
public:
    explicit LensWatch(const Game& game) : game_(game), view_(game) {}

    // Throws Failure once a flown item has landed in a slot that says otherwise about its lens than its flight did.
    // Cheap enough for every slice of time.
    void glance();

private:
    struct Flight {
        int frame;
        bool lens;
    };

    const Game& game_;
    LevelView view_;
    std::optional<Flight> flight_;
};

}  // namespace vantorels::playtest

// Which hint a hint button shows. A hint's picture leads through the places where its items and clues are found; where
// one of those lies behind a way that is still shut, such as a room behind a door whose keyboard wants a card not yet
// found, it would send the player where they cannot go. It gives way then to the hint of the deed that opens that
// way, followed back until one leads only where the player can go now.
#pragma once

#include <string>
#include <vector>

#include "levels/common/record.h"

namespace vantorels::levels {

// The hint to show for a press on the button of `hint`: that one, unless it leads through a shut place and the deed
// that opens the place offers a hint of its own now.
int leadingHint(const Room& room, const Record& record, int hint);

// The screens that have a hint button of their own, in the room's order: the hint box holds the way to each.
std::vector<const Screen*> hintingScreens(const Room& room);

// Where a hint waits now, for a press on the bulb of a screen that offers none: of the screens in reach whose hint
// button shows now, the one that the fewest steps lead to from `here`; none where no screen in reach offers one. An
// item held is looked into from anywhere, one step away.
const Screen* nearestHint(const Room& room, const Record& record, const std::string& here);

}  // namespace vantorels::levels

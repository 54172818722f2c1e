// Prandel level 10: a rusting freighter at anchor by night. Her deck stacked with painted containers under the
// floodlights, the captain's cabin in her deckhouse, and the hold below, where a stowaway is shut in a reefer box.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level10 {

inline constexpr Item sealCutter{1, "seal cutter", "cutter_taken"};
inline constexpr Item cabinKey{2, "cabin key", "cabinkey_taken"};
inline constexpr Item logbook{3, "logbook", "logbook_taken"};
inline constexpr Item stowagePlan{4, "stowage plan", "plan_taken"};
inline constexpr Item craneLever{5, "crane lever", "lever_taken"};
inline constexpr Item hatchWrench{6, "hatch wrench", "wrench_taken"};
inline constexpr Item deskKey{7, "desk key", "deskkey_taken"};
inline constexpr Item engineCard{8, "engineer's card", "card_taken"};
inline constexpr Item manifest{9, "manifest", "manifest_taken"};
inline constexpr Item reeferHandle{10, "reefer handle", "handle_taken"};

Room room();

}  // namespace vantorels::levels::pd::level10

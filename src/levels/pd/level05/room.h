// Prandel level 5: a night chase across the basin ends on a pilot boat that the ring's men left adrift. Her deck,
// her wheelhouse and her engine room below, where her engine must be brought back to life before she can be steered.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level05 {

inline constexpr Item boathook{1, "boathook", "boathook_taken"};
inline constexpr Item wheelhouseKey{2, "wheelhouse key", "whkey_taken"};
inline constexpr Item oilCan{3, "oil can", "oilcan_taken"};
inline constexpr Item logbook{4, "logbook", "log_taken"};
inline constexpr Item seaChart{5, "sea chart", "chart_taken"};
inline constexpr Item flare{6, "flare", "flare_taken"};
inline constexpr Item engineCard{7, "engine card", "card_taken"};
inline constexpr Item rope{8, "rope", "rope_taken"};
inline constexpr Item startingCrank{9, "starting crank", "crank_taken"};
inline constexpr Item ignitionKey{10, "ignition key", "ignition_taken"};

Room room();

}  // namespace vantorels::levels::pd::level05

// Prandel level 4: a trawler of the ring stands in the dry dock for repairs. Down on the drained dock floor, up the
// scaffold along its hull and through a patch in its side into the hold, where a false bottom hides its cargo.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level04 {

inline constexpr Item wrench{1, "wrench", "wrench_taken"};
inline constexpr Item pumpLog{2, "pump log", "log_taken"};
inline constexpr Item blueprint{3, "blueprint", "blueprint_taken"};
inline constexpr Item hoistKey{4, "hoist key", "hoistkey_taken"};
inline constexpr Item airHose{5, "air hose", "hose_taken"};
inline constexpr Item fuse{6, "fuse", "fuse_taken"};
inline constexpr Item lantern{7, "lantern", "lantern_taken"};
inline constexpr Item rivetGun{8, "rivet gun", "rivetgun_taken"};
inline constexpr Item workOrder{9, "work order", "order_taken"};
inline constexpr Item crowbar{10, "crowbar", "crowbar_taken"};

Room room();

}  // namespace vantorels::levels::pd::level04

// Prandel level 12: the ring's chief is cornered on the old sea fort at dusk, in a storm. The fort gate over its
// flooded ditch, the gun battery on the ramparts, and the chief's room in the keep beyond its bridge.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level12 {

inline constexpr Item crowbar{1, "crowbar", "crowbar_taken"};
inline constexpr Item lantern{2, "storm lantern", "lantern_taken"};
inline constexpr Item fortKeys{3, "fort keys", "keys_taken"};
inline constexpr Item ramrod{4, "ramrod", "ramrod_taken"};
inline constexpr Item feather{5, "black gull feather", "feather_taken"};
inline constexpr Item cannonball{6, "cannonball", "ball_taken"};
inline constexpr Item handcuffs{7, "handcuffs", "cuffs_taken"};
inline constexpr Item chiefsKey{8, "chief's key", "chiefkey_taken"};
inline constexpr Item orders{9, "sailing orders", "orders_taken"};
inline constexpr Item signet{10, "gull signet", "signet_taken"};

Room room();

}  // namespace vantorels::levels::pd::level12

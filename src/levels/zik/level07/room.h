// Zik level 7: a beekeeper's apiary, from its meadow and honey house down to the honey store under the wax cellar.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level07 {

inline constexpr Item hiveTool{1, "hive tool", "hivetool_taken"};
inline constexpr Item honeyJar{2, "honey jar", "jar_taken"};
inline constexpr Item doorKey{3, "key", "doorkey_taken"};
inline constexpr Item bee1{4, "wax bee", "bee1_taken"};
inline constexpr Item notebook{5, "notebook", "notebook_taken"};
inline constexpr Item bee2{6, "wax bee", "bee2_taken"};
inline constexpr Item crank{7, "crank", "crank_taken"};
inline constexpr Item bee3{8, "wax bee", "bee3_taken"};
inline constexpr Item brassKey{9, "key", "brasskey_taken"};
inline constexpr Item scroll{10, "scroll", "scroll_taken"};
inline constexpr Item hammer{11, "hammer", "hammer_taken"};
inline constexpr Item storeKey{12, "key", "storekey_taken"};

Room room();

}  // namespace vantorels::levels::zik::level07

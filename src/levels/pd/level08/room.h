// Prandel level 8: divers lift the ring's sunken cargo. The salvage barge on a grey swell, the brass diving bell that
// her crane lowers, and the seabed in green murk where the cargo lies.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level08 {

inline constexpr Item airHose{1, "air hose", "hose_taken"};
inline constexpr Item helmet{2, "diving helmet", "helmet_taken"};
inline constexpr Item spanner{3, "spanner", "spanner_taken"};
inline constexpr Item slate{4, "diver's slate", "slate_taken"};
inline constexpr Item knife{5, "diver's knife", "knife_taken"};
inline constexpr Item lamp{6, "diving lamp", "lamp_taken"};
inline constexpr Item crowbar{7, "crowbar", "crowbar_taken"};
inline constexpr Item cargoTag{8, "cargo tag", "tag_taken"};
inline constexpr Item boxKey{9, "box key", "boxkey_taken"};
inline constexpr Item cargo{10, "the ring's cargo", "cargo_taken"};

Room room();

}  // namespace vantorels::levels::pd::level08

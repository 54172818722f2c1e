// Prandel level 6: at dawn, in a sea fog, Prandel lands on the rock of the old lighthouse whose lamp flashed the
// ring's signals all night. Its foot, the stair with the keeper's quarters on its landing, and the lantern room,
// where the dark lamp and its great lens must be mended before they can flash the ring's call.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level06 {

inline constexpr Item spanner{1, "spanner", "spanner_taken"};
inline constexpr Item towerKey{2, "tower key", "towerkey_taken"};
inline constexpr Item oilCan{3, "oil can", "oilcan_taken"};
inline constexpr Item windingCrank{4, "winding crank", "crank_taken"};
inline constexpr Item diary{5, "diary", "diary_taken"};
inline constexpr Item matches{6, "matches", "matches_taken"};
inline constexpr Item mirror{7, "mirror", "mirror_taken"};
inline constexpr Item codeBook{8, "code book", "codebook_taken"};
inline constexpr Item hatchKey{9, "hatch key", "hatchkey_taken"};
inline constexpr Item lensPrism{10, "lens prism", "prism_taken"};

Room room();

}  // namespace vantorels::levels::pd::level06

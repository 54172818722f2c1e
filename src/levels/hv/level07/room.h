// Holvane level 7: the clock tower, stopped at the hour of the lord's death, its attic and the servants' rooms under
// its roof.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level07 {

inline constexpr Item windingKey{1, "winding key", "windingkey_taken"};
inline constexpr Item pendulumBob{2, "pendulum", "pendulum_taken"};
inline constexpr Item servantsKey{3, "servants' key", "servantskey_taken"};
inline constexpr Item wagesBook{4, "wages book", "wages_taken"};
inline constexpr Item almanac{5, "almanac", "almanac_taken"};
inline constexpr Item oilCan{6, "oil can", "oilcan_taken"};
inline constexpr Item gear1{7, "brass gear", "gear1_taken"};
inline constexpr Item gear2{8, "brass gear", "gear2_taken"};
inline constexpr Item gear3{9, "brass gear", "gear3_taken"};
inline constexpr Item gear4{10, "brass gear", "gear4_taken"};
inline constexpr Item letter{11, "Silas's letter", "letter_taken"};
inline constexpr Item trapKey{12, "trapdoor key", "trapkey_taken"};

Room room();

}  // namespace vantorels::levels::hv::level07

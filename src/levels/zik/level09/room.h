// Zik level 9: a pizzeria after hours, from its dining room through the kitchen to the office behind its steel door.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level09 {

inline constexpr Item orderSlip{1, "cluepaper", "obj1_taken"};
inline constexpr Item kitchenKey{2, "key", "obj2_taken"};
inline constexpr Item knight{3, "chess coin", "obj3_taken"};
inline constexpr Item menuCard{4, "menu card", "obj4_taken"};
inline constexpr Item rook{5, "chess coin", "obj5_taken"};
inline constexpr Item burger{6, "burger", "obj6_taken"};
inline constexpr Item bishop{7, "chess coin", "obj7_taken"};
inline constexpr Item coldStoreKey{8, "key", "obj8_taken"};
inline constexpr Item magnifier{9, "magnifier", "obj10_taken"};
inline constexpr Item statuette{10, "statue", "obj11_taken"};
inline constexpr Item pizzaBox1{11, "pizzabox", "obj13_taken"};
inline constexpr Item pizzaBox2{12, "pizzabox", "obj9_taken"};
inline constexpr Item pizzaBox3{13, "pizzabox", "obj15_taken"};
inline constexpr Item diamond1{14, "diamond", "obj19_taken"};
inline constexpr Item screwdriver{15, "screwdriver", "obj25_taken"};
inline constexpr Item ledgerPage{16, "cluepaper", "obj24_taken"};
inline constexpr Item cellarKey{17, "key", "obj22_taken"};
inline constexpr Item cabinetKey{18, "key", "obj23_taken"};
inline constexpr Item diamond2{19, "Diamond", "obj14_taken"};
inline constexpr Item queen{20, "Chess coin", "obj20_taken"};

Room room();

}  // namespace vantorels::levels::zik::level09

// Qo level 4: a perfumery after dark, from its shop through the distillery to the rose glasshouse, after the emerald
// that the jeweller sold on and replaced with a scented copy.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level04 {

inline constexpr Item distilleryKey{1, "key", "key1_taken"};
inline constexpr Item formulaBook{2, "book", "book_taken"};
inline constexpr Item pestle{3, "pestle", "pestle_taken"};
inline constexpr Item secateurs{4, "secateurs", "secateurs_taken"};
inline constexpr Item spanner{5, "spanner", "spanner_taken"};
inline constexpr Item stopper{6, "stopper", "stopper_taken"};
inline constexpr Item waxCake{7, "wax", "wax_taken"};
inline constexpr Item glasshouseKey{8, "key", "key2_taken"};
inline constexpr Item atomiser{9, "atomiser", "atomiser_taken"};
inline constexpr Item notebook{10, "notebook", "notebook_taken"};
inline constexpr Item crank{11, "crank", "crank_taken"};
inline constexpr Item jewelBox{12, "box", "box_taken"};
inline constexpr Item emerald{13, "emerald", "emerald_taken"};

Room room();

}  // namespace vantorels::levels::qo::level04

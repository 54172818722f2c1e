// Zik level 33: a mining camp in a red canyon, where a rockfall has shut a prospector in his mine.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level33 {

inline constexpr Item copperBall{1, "symbol", "obj1_taken"};
inline constexpr Item shovel{2, "shovel", "obj2_taken"};
inline constexpr Item letter{3, "cluepaper", "obj3_taken"};
inline constexpr Item cutter{4, "cutter", "obj4_taken"};
inline constexpr Item engine1{6, "symbol", "obj6_taken"};
inline constexpr Item wagon2{7, "symbol", "obj7_taken"};
inline constexpr Item wagon1{8, "symbol", "obj8_taken"};
inline constexpr Item engine2{9, "symbol", "obj9_taken"};
inline constexpr Item wagon3{10, "symbol", "obj10_taken"};
inline constexpr Item engine3{11, "symbol", "obj11_taken"};
inline constexpr Item bearings{12, "cluepaper", "obj12_taken"};
inline constexpr Item safeKey{13, "key", "obj13_taken"};
inline constexpr Item turquoiseBall{14, "symbol", "obj14_taken"};
inline constexpr Item doorKey{15, "key", "obj15_taken"};
inline constexpr Item greenCard{17, "symbol", "obj17_taken"};
inline constexpr Item map{18, "Map", "obj18_taken"};
inline constexpr Item redCard{19, "symbol", "obj19_taken"};
inline constexpr Item buriedBox{20, "box", "obj20_taken"};
inline constexpr Item tape{21, "tape", "obj21_taken"};

Room room();

}  // namespace vantorels::levels::zik::level33

// Zik level 6: a vineyard at the grape harvest, from the vine rows to the cask store under the barrel cellar.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level06 {

inline constexpr Item gloves{1, "gloves", "gloves_taken"};
inline constexpr Item houseKey{2, "key", "housekey_taken"};
inline constexpr Item shears{3, "shears", "shears_taken"};
inline constexpr Item bunch1{4, "grapes", "bunch1_taken"};
inline constexpr Item bunch2{5, "grapes", "bunch2_taken"};
inline constexpr Item bunch3{6, "grapes", "bunch3_taken"};
inline constexpr Item crank{7, "crank", "crank_taken"};
inline constexpr Item bottle{8, "bottle", "bottle_taken"};
inline constexpr Item seedPacket{9, "seed packet", "packet_taken"};
inline constexpr Item cellarKey{10, "key", "cellarkey_taken"};
inline constexpr Item knife{11, "knife", "knife_taken"};
inline constexpr Item candle{12, "candle", "candle_taken"};
inline constexpr Item matches{13, "matches", "matches_taken"};
inline constexpr Item crowbar{14, "crowbar", "crowbar_taken"};

Room room();

}  // namespace vantorels::levels::zik::level06

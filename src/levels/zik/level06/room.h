// Zik level 6: a honey farm at harvest, from the apiary to the wax store under the honey house.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level06 {

inline constexpr Item gloves{1, "gloves", "gloves_taken"};
inline constexpr Item houseKey{2, "key", "housekey_taken"};
inline constexpr Item smoker{3, "smoker", "smoker_taken"};
inline constexpr Item frame1{4, "comb frame", "frame1_taken"};
inline constexpr Item frame2{5, "comb frame", "frame2_taken"};
inline constexpr Item frame3{6, "comb frame", "frame3_taken"};
inline constexpr Item crank{7, "crank", "crank_taken"};
inline constexpr Item jar{8, "honey jar", "jar_taken"};
inline constexpr Item seedPacket{9, "seed packet", "packet_taken"};
inline constexpr Item cellarKey{10, "key", "cellarkey_taken"};
inline constexpr Item knife{11, "knife", "knife_taken"};
inline constexpr Item candle{12, "candle", "candle_taken"};
inline constexpr Item matches{13, "matches", "matches_taken"};
inline constexpr Item hiveTool{14, "hive tool", "hivetool_taken"};

Room room();

}  // namespace vantorels::levels::zik::level06

// Holvane level 2: the manor by night with its candles out, from the great hall to the servants' stair.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level02 {

inline constexpr Item candle1{1, "candle", "candle1_taken"};
inline constexpr Item candle2{2, "candle", "candle2_taken"};
inline constexpr Item candle3{3, "candle", "candle3_taken"};
inline constexpr Item walkingStick{4, "walking stick", "stick_taken"};
inline constexpr Item kitchenKey{5, "kitchen key", "kitchenkey_taken"};
inline constexpr Item bellKey{6, "little key", "bellkey_taken"};
inline constexpr Item spiceBox{7, "spice box", "spicebox_taken"};
inline constexpr Item ovenHandle{8, "handle", "handle_taken"};
inline constexpr Item ledger{9, "ledger", "ledger_taken"};
inline constexpr Item stairKey{10, "stair key", "stairkey_taken"};

Room room();

}  // namespace vantorels::levels::hv::level02

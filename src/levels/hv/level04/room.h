// Holvane level 4: the ballroom of mirrors, the lord's bedroom and the lady's dressing room, where a broken mirror
// hides the family's stair.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level04 {

inline constexpr Item bedroomKey{1, "bedroom key", "bedroomkey_taken"};
inline constexpr Item candle{2, "candle", "candle_taken"};
inline constexpr Item dressingKey{3, "dressing room key", "dressingkey_taken"};
inline constexpr Item powderBox{4, "powder box", "powderbox_taken"};
inline constexpr Item dancingCard{5, "dancing card", "card_taken"};
inline constexpr Item fan{6, "fan", "fan_taken"};
inline constexpr Item musicKey{7, "music box key", "musickey_taken"};
inline constexpr Item shard1{8, "mirror shard", "shard1_taken"};
inline constexpr Item shard2{9, "mirror shard", "shard2_taken"};
inline constexpr Item shard3{10, "mirror shard", "shard3_taken"};
inline constexpr Item shard4{11, "mirror shard", "shard4_taken"};

Room room();

}  // namespace vantorels::levels::hv::level04

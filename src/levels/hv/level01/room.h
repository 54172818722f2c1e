// Holvane level 1: a night at the manor's gates, from the locked gate through the gatekeeper's lodge to the door.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level01 {

inline constexpr Item letter{1, "letter", "letter_taken"};
inline constexpr Item shears{2, "shears", "shears_taken"};
inline constexpr Item matches{3, "matches", "matches_taken"};
inline constexpr Item oilCan{4, "oil can", "oilcan_taken"};
inline constexpr Item lantern{5, "lantern", "lantern_taken"};
inline constexpr Item leftHalf{6, "medallion", "halfleft_taken"};
inline constexpr Item rightHalf{7, "medallion", "halfright_taken"};
inline constexpr Item gateKey{8, "gate key", "gatekey_taken"};
inline constexpr Item shedKey{9, "shed key", "shedkey_taken"};
inline constexpr Item spade{10, "spade", "spade_taken"};
inline constexpr Item casket{11, "casket", "casket_taken"};
inline constexpr Item skeletonKey{12, "skeleton key", "skeletonkey_taken"};
inline constexpr Item coldLantern{13, "lantern", "coldlantern_taken"};

Room room();

}  // namespace vantorels::levels::hv::level01

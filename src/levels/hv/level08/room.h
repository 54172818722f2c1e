// Holvane level 8: the churchyard by night, the family's mausoleum and the catacombs under it, where four seals are
// gathered for the crypt door.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level08 {

inline constexpr Item spade{1, "spade", "spade_taken"};
inline constexpr Item register_{2, "burial register", "register_taken"};
inline constexpr Item boneKey{3, "bone key", "bonekey_taken"};
inline constexpr Item darkLantern{4, "lantern", "lantern_taken"};
inline constexpr Item litLantern{5, "lit lantern", "litlantern_taken"};
inline constexpr Item ironBar{6, "iron bar", "bar_taken"};
inline constexpr Item moonSeal{7, "moon seal", "seal1_taken"};
inline constexpr Item roseSeal{8, "rose seal", "seal2_taken"};
inline constexpr Item batSeal{9, "bat seal", "seal3_taken"};
inline constexpr Item ravenSeal{10, "raven seal", "seal4_taken"};

Room room();

}  // namespace vantorels::levels::hv::level08

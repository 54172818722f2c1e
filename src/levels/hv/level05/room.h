// Holvane level 5: the manor's chapel, its organ loft and its vestry, where the lord marked a hymn for the organ.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level05 {

inline constexpr Item hymnBook{1, "hymn book", "hymnbook_taken"};
inline constexpr Item organStop{2, "organ stop", "stop_taken"};
inline constexpr Item bellowsHandle{3, "bellows handle", "handle_taken"};
inline constexpr Item vestryKey{4, "vestry key", "vestrykey_taken"};
inline constexpr Item bellRope{5, "bell rope", "rope_taken"};
inline constexpr Item windowPole{6, "window pole", "pole_taken"};
inline constexpr Item tallyStick{7, "tally stick", "tally_taken"};
inline constexpr Item brassPipe1{8, "brass pipe", "pipe1_taken"};
inline constexpr Item brassPipe2{9, "brass pipe", "pipe2_taken"};
inline constexpr Item brassPipe3{10, "brass pipe", "pipe3_taken"};

Room room();

}  // namespace vantorels::levels::hv::level05

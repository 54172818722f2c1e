// Zik level 22: a watermill that has fallen silent. Zik goes from the miller's parlour to the gear floor, up into the
// grain loft and down into the sluice vault, and sets six wheels back into the mill's drive.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level22 {

inline constexpr Item key1{1, "key", "key1_taken"};
inline constexpr Item key2{2, "key", "key2_taken"};
inline constexpr Item cluePaper1{3, "clue paper", "cluepaper1_taken"};
inline constexpr Item cluePaper2{4, "clue paper", "cluepaper2_taken"};
inline constexpr Item accessCard{6, "access card", "accesscard_taken"};
inline constexpr Item wheel1{7, "wheel", "wheel1_taken"};
inline constexpr Item wheel2{8, "wheel", "wheel2_taken"};
inline constexpr Item wheel3{9, "wheel", "wheel3_taken"};
inline constexpr Item wheel4{10, "wheel", "wheel4_taken"};
inline constexpr Item wheel5{11, "wheel", "wheel5_taken"};
inline constexpr Item wheel6{12, "wheel", "wheel6_taken"};
inline constexpr Item handle{13, "handle", "handle_taken"};
inline constexpr Item ladder{14, "ladder", "leader_taken"};
inline constexpr Item manButton{15, "button", "manbutton_taken"};
inline constexpr Item greenButton{16, "button", "greenbuttun_taken"};
inline constexpr Item blueButton{17, "button", "bluebutton_taken"};
inline constexpr Item yellowButton{18, "button", "yellowbutton_taken"};
inline constexpr Item scroll{20, "scroll", "book_taken"};
inline constexpr Item knife1{21, "knife", "knife1_taken"};
inline constexpr Item knife2{22, "knife", "knife2_taken"};

Room room();

}  // namespace vantorels::levels::zik::level22

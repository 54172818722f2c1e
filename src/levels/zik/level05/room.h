// Zik level 5: an unexploded bomb on an old battlefield, the fort behind it and the bunker beneath the fort.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level05 {

inline constexpr Item shovel{1, "shovel", "shavol_taken"};
inline constexpr Item stick1{2, "stick", "stick1_taken"};
inline constexpr Item stick2{3, "stick", "stick2_taken"};
inline constexpr Item longStick{4, "stick", "stick3_taken"};
inline constexpr Item display{5, "detector display", "display_taken"};
inline constexpr Item detectorStick{6, "detector stick", "lever_taken"};
inline constexpr Item cutter{7, "cutter", "cutter_taken"};
inline constexpr Item knife{8, "knife", "knife_taken"};
inline constexpr Item lever{9, "lever", "handle_taken"};
inline constexpr Item cap{10, "cap", "cap_taken"};
inline constexpr Item map{11, "map", "map_taken"};
inline constexpr Item screwdriver{12, "screwdriver", "screwdriver_taken"};
inline constexpr Item bomb{13, "bomb", "bomp_taken"};
inline constexpr Item binocular{14, "binocular", "binocular_taken"};
inline constexpr Item cluePaper{15, "clue paper", "cluepaper_taken"};
inline constexpr Item greenButton{16, "button", "greenbutton_taken"};
inline constexpr Item redButton{17, "button", "redbutton_taken"};
inline constexpr Item yellowButton{18, "button", "yellowbutton_taken"};
inline constexpr Item mobile{19, "mobile", "mobile_taken"};
inline constexpr Item wire{20, "wire", "wire_taken"};
inline constexpr Item blade{21, "blade", "blade_taken"};
inline constexpr Item magnifier{22, "magnifier", "mask_taken"};
inline constexpr Item book{23, "book", "book_taken"};
inline constexpr Item thread{24, "thread", "thrad_taken"};
inline constexpr Item threadPiece{25, "thread", "thradpiece_taken"};
inline constexpr Item bombDetector{26, "bomb detector", "bompdetector_taken"};

Room room();

}  // namespace vantorels::levels::zik::level05

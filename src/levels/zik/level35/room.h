// Zik level 35: a boy held in an old watchtower, from its armoury up through the clockwork loft to the bell chamber.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level35 {

inline constexpr Item sword{1, "sword", "sword_taken"};
inline constexpr Item horn1{2, "horn", "horn1_taken"};
inline constexpr Item horn2{3, "horn", "horn2_taken"};
inline constexpr Item lever{4, "lever", "lever_taken"};
inline constexpr Item doorKey{5, "key ", "key1_taken"};
inline constexpr Item trapKey{6, "key", "key2_taken"};
inline constexpr Item caseKey{7, "key", "key3_taken"};
inline constexpr Item hatchKey{8, "key", "key4_taken"};
inline constexpr Item wheel{9, "wheel", "wheel_taken"};
inline constexpr Item screwdriver{10, "screwdriver", "screwdriver_taken"};
inline constexpr Item bellButton{11, "button", "button_taken"};
inline constexpr Item scissor{12, "scissor", "scissor_taken"};
inline constexpr Item crank{13, "handle", "handle_taken"};
inline constexpr Item wheelHandle{14, "handle", "wheelhandle_taken"};
inline constexpr Item halfDisc1{15, "button", "yellowcir1_taken"};
inline constexpr Item halfDisc2{16, "button", "yellowcir2_taken"};
inline constexpr Item cluePaper{17, "clue paper", "cluepaper_taken"};
inline constexpr Item sunDisc{18, "button", "yellowcir3_taken"};

Room room();

}  // namespace vantorels::levels::zik::level35

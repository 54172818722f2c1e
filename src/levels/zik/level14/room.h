// Zik level 14: an evening at a museum of calculating machines, where a thief has locked the old mainframe on a stolen
// file.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level14 {

inline constexpr Item screwdriver{1, "screwdriver", "screwdriver_taken"};
inline constexpr Item accessCard{2, "Access card", "acard_taken"};
inline constexpr Item foldedNote{3, "clue paper", "cluepaper1_taken"};
inline constexpr Item button1{4, "button", "call1_taken"};
inline constexpr Item button2{5, "button", "call2_taken"};
inline constexpr Item button3{6, "button", "call3_taken"};
inline constexpr Item box1{7, "box", "cbox1_taken"};
inline constexpr Item box2{8, "box", "cbox2_taken"};
inline constexpr Item rod{9, "rod", "rod_taken"};
inline constexpr Item wheel{10, "wheel", "wheel4_taken"};
inline constexpr Item pendrive{11, "pendrive", "pendrive_taken"};
inline constexpr Item printout{12, "clue paper", "cluepaper2_taken"};
inline constexpr Item scanner{13, "scanner", "scanner_taken"};
inline constexpr Item pressButton1{14, "press button", "pwheel2_taken"};
inline constexpr Item pressButton2{15, "press button", "pwheel1_taken"};
inline constexpr Item knife{16, "knife", "knife_taken"};
inline constexpr Item panelKey{17, "key", "key1_taken"};
inline constexpr Item drawerKey{18, "key", "key2_taken"};
inline constexpr Item lockerKey{19, "key", "key3_taken"};

Room room();

}  // namespace vantorels::levels::zik::level14

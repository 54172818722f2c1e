// Zik level 17: a country railway station at night, from the booking hall through the station master's office and
// the platform to the mail van, whose stolen sack of registered post Zik has to send on before the night mail leaves.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level17 {

inline constexpr Item officeKey{1, "Key", "key1_taken"};
inline constexpr Item drawerHandle{2, "Handle", "handle_taken"};
inline constexpr Item leverKey{3, "Key", "key2_taken"};
inline constexpr Item bellPush{4, "Button", "button_taken"};
inline constexpr Item timer1{5, "Timer", "timer1_taken"};
inline constexpr Item register_{6, "Book", "book_taken"};
inline constexpr Item bladePart{7, "Screwdriver part", "screwdriverpart1_taken"};
inline constexpr Item gripPart{8, "Screwdriver part", "screwdriverpart2_taken"};
inline constexpr Item lever1{9, "Lever", "lever1_taken"};
inline constexpr Item lever2{10, "Lever", "lever2_taken"};
inline constexpr Item lever3{11, "Lever", "lever3_taken"};
inline constexpr Item cloth{12, "Cloth", "cloth_taken"};
inline constexpr Item vanKey{13, "Key", "key3_taken"};
inline constexpr Item timer2{14, "Timer", "timer2_taken"};
inline constexpr Item timer3{15, "Timer", "timer3_taken"};
inline constexpr Item timer4{16, "Timer", "timer4_taken"};
inline constexpr Item screwdriver{17, "Screwdriver", "screwdriver_taken"};
inline constexpr Item diamond{18, "Diamond", "diamond_taken"};
inline constexpr Item crossScrewdriver{19, "Screwdriver", "screwdriver2_taken"};

Room room();

}  // namespace vantorels::levels::zik::level17

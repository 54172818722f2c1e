// Zik level 20: a tailor's shop, from its shop floor up to the stockroom under the roof, into the cutting room behind
// it, and at last behind the fitting room's curtain.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level20 {

inline constexpr Item hookPole{1, "hook pole", "pole_taken"};
inline constexpr Item scissors{2, "scissors", "scissors_taken"};
inline constexpr Item tapeMeasure{3, "tape measure", "tape_taken"};
inline constexpr Item paperPattern{4, "paper pattern", "pattern_taken"};
inline constexpr Item handWheel{5, "hand wheel", "wheel_taken"};
inline constexpr Item chalk{6, "tailor's chalk", "chalk_taken"};
inline constexpr Item doorKey{7, "key", "doorkey_taken"};
inline constexpr Item button1{8, "brass button", "button1_taken"};
inline constexpr Item smallKey{9, "key", "smallkey_taken"};
inline constexpr Item button2{10, "brass button", "button2_taken"};
inline constexpr Item hammer{11, "hammer", "hammer_taken"};
inline constexpr Item patternBook{12, "pattern book", "book_taken"};

Room room();

}  // namespace vantorels::levels::zik::level20

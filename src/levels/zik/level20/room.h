// Zik level 20: a tailor's shop, from its shop floor and cutting room up to the fitting room beside the stockroom.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level20 {

inline constexpr Item scissors{1, "scissors", "scissors_taken"};
inline constexpr Item tapeMeasure{2, "tape measure", "tape_taken"};
inline constexpr Item doorKey{3, "key", "doorkey_taken"};
inline constexpr Item button1{4, "brass button", "button1_taken"};
inline constexpr Item patternBook{5, "pattern book", "book_taken"};
inline constexpr Item button2{6, "brass button", "button2_taken"};
inline constexpr Item handWheel{7, "hand wheel", "wheel_taken"};
inline constexpr Item button3{8, "brass button", "button3_taken"};
inline constexpr Item smallKey{9, "key", "smallkey_taken"};
inline constexpr Item paperPattern{10, "paper pattern", "pattern_taken"};
inline constexpr Item hammer{11, "hammer", "hammer_taken"};
inline constexpr Item fittingKey{12, "key", "fittingkey_taken"};

Room room();

}  // namespace vantorels::levels::zik::level20

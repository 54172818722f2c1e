// Zik level 4: a clockmaker's house full of locked boxes, from his workshop to the cellar where he shut himself in.
#pragma once

#include <array>

#include "levels/common/room.h"

namespace vantorels::levels::zik::level04 {

inline constexpr Item clueBoard{1, "Clue board", "cluepaper_taken1"};
inline constexpr Item sunButton{2, "Button", "button_taken1"};
inline constexpr Item coin{3, "Coin", "coin_taken1"};
inline constexpr Item ball1{4, "Ball", "ball_taken1"};
inline constexpr Item moonButton{5, "Button", "button_taken2"};
inline constexpr Item ball2{6, "Ball", "ball_taken2"};
inline constexpr Item tokenClue{7, "Clue", "cluepaper_taken2"};
inline constexpr Item chimeClue{8, "Clue", "cluepaper_taken3"};
inline constexpr Item silverKey{9, "Key", "key_taken1"};
inline constexpr Item ballBox{10, "Box", "ballbox_taken1"};
inline constexpr Item frame{11, "Frame", "cluepaper_taken4"};
inline constexpr Item copperKey{12, "Key", "key_taken2"};
inline constexpr Item ball3{13, "Ball", "ball_taken3"};
inline constexpr Item tileClue{14, "Clue", "cluepaper_taken5"};
inline constexpr Item ball4{15, "Ball", "ball_taken4"};
inline constexpr Item ball5{16, "Ball", "ball_taken5"};
inline constexpr Item makerBox{17, "Batch", "makerbox_taken1"};
inline constexpr Item stick{18, "Stick", "stick_taken1"};
inline constexpr Item statue{19, "Statue", "statue_taken1"};
inline constexpr Item blackBall{20, "Ball", "blackball_taken1"};
inline constexpr Item cluePaper{21, "Clue Paper", "cluepaper_taken6"};
inline constexpr Item scissor{22, "Scissor", "scissor_taken1"};
inline constexpr Item badge{23, "Batch", "makerbox_taken2"};

inline constexpr std::array balls{ball1, ball2, ball3, ball4, ball5};

Room room();

}  // namespace vantorels::levels::zik::level04

// Zik level 31: a fugitive's trail through a ruined temple, down into its tomb, through the room where he hid and
// out by the cave he dug his way into.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level31 {

inline constexpr Item shovel{1, "Shovel", "shovel_taken"};
inline constexpr Item fireTorch{2, "Fire Torch", "firetorch_taken"};
inline constexpr Item gateKey{3, "Key", "key_taken1"};
inline constexpr Item button{4, "Button", "handle_taken"};
inline constexpr Item handle{5, "Handle", "lever_taken"};
inline constexpr Item postKey{6, "Key", "key_taken2"};
inline constexpr Item ball1{7, "Ball", "ball_taken1"};
inline constexpr Item ball2{8, "Ball", "ball_taken2"};
inline constexpr Item ball3{9, "Ball", "ball_taken3"};
inline constexpr Item wheel{10, "Wheel", "wheel_taken1"};
inline constexpr Item coin1{11, "Coin", "coin_taken1"};
inline constexpr Item coin2{12, "Coin", "coin_taken2"};
inline constexpr Item coin3{13, "Coin", "coin_taken3"};
inline constexpr Item dollLamp{14, "Doll Lamp", "dolllamp_taken"};
inline constexpr Item coin4{15, "Coin", "coin_taken4"};
inline constexpr Item drawerScroll{16, "Scroll", "scroll_taken1"};
inline constexpr Item book{17, "Book", "book_taken"};
inline constexpr Item piece{18, "Piece", "piece_taken"};
inline constexpr Item caseKey{19, "Key", "key_taken3"};
inline constexpr Item bracelet{20, "Bracelet", "bracelet_taken"};
inline constexpr Item caveScroll{21, "Scroll", "scroll_taken2"};
inline constexpr Item chestKey{22, "Key", "key_taken4"};
inline constexpr Item tileScroll{23, "Scroll", "scroll_taken3"};
inline constexpr Item comb{24, "Comb", "comb_taken"};
inline constexpr Item crushedPaper{25, "Crushed Paper", "crushedpaper_taken"};
inline constexpr Item tombScroll{26, "Scroll", "scroll_taken4"};
inline constexpr Item cluePaper{27, "Clue paper", "circlue_taken"};
inline constexpr Item cover{28, "Cover", "cover_taken"};
inline constexpr Item photo{29, "Photo Frame", "pic_taken"};
inline constexpr Item file{30, "File", "file_taken"};

Room room();

}  // namespace vantorels::levels::zik::level31

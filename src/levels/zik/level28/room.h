// Zik level 28: a conjurer's farm, from the orchard and the farmhouse kitchen to the attic and the cellar below.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level28 {

inline constexpr Item hammer{1, "hammer", "hammer_taken"};
inline constexpr Item fruits{2, "fruits", "fruit_taken"};
inline constexpr Item carrot{3, "carrot", "carat_taken"};
inline constexpr Item button{4, "button", "button_taken"};
inline constexpr Item leftHalf{5, "clue paper ", "circle1_taken"};
inline constexpr Item rightHalf{6, "clue paper", "circle2_taken"};
inline constexpr Item sword{7, "sword", "sword_taken"};
inline constexpr Item hat{8, "hat", "cap_taken"};
inline constexpr Item umbrella{9, "umbralla", "umbralla_taken"};
inline constexpr Item puzzleBox{10, "puzzle box", "puzzsheet_taken"};
inline constexpr Item henKey{11, "key", "key1_taken"};
inline constexpr Item cageKey{12, "key", "key2_taken"};
inline constexpr Item ball1{13, "ball", "ball1_taken"};
inline constexpr Item ball2{14, "ball", "ball2_taken"};
inline constexpr Item ball3{15, "ball", "ball3_taken"};
inline constexpr Item wheel{16, "wheel", "wheel_taken"};
inline constexpr Item lever{17, "lever", "lever_taken"};
inline constexpr Item book{18, "book", "book_taken"};
inline constexpr Item rod{19, "rod", "rod1_taken"};
inline constexpr Item magnetRod{20, "rod with magnet", "rod2_taken"};
inline constexpr Item cardBox{21, "box", "box_taken"};
inline constexpr Item toy{22, "toy", "toy_taken"};
inline constexpr Item wand{23, "magic wand", "magicword_taken"};
inline constexpr Item chicken{24, "chicken", "chicken_taken"};
inline constexpr Item hatNote{25, "clue paper", "cluepaper_taken"};

Room room();

}  // namespace vantorels::levels::zik::level28

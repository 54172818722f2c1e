// Zik level 24: a toymaker's house after closing, from his doorstep through the shop and the workshop to the attic
// where his late wife's jewel box was hidden.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level24 {

inline constexpr Item keyBow{1, "key", "obj1_taken"};
inline constexpr Item keyBit{2, "key", "obj2_taken"};
inline constexpr Item shopKey{3, "key", "obj3_taken"};
inline constexpr Item symbol1{4, "symbol", "obj4_taken"};
inline constexpr Item letter1{5, "letter", "obj5_taken"};
inline constexpr Item letter2{6, "letter", "obj6_taken"};
inline constexpr Item letter3{7, "letter", "obj7_taken"};
inline constexpr Item letter4{8, "letter", "obj8_taken"};
inline constexpr Item book{9, "book", "obj9_taken"};
inline constexpr Item star1{10, "star", "obj10_taken"};
inline constexpr Item star2{11, "star", "obj11_taken"};
inline constexpr Item star3{12, "star", "obj12_taken"};
inline constexpr Item atticKey{13, "key", "obj13_taken"};
inline constexpr Item codePaper{14, "cluepaper", "obj14_taken"};
inline constexpr Item symbol2{15, "symbol", "obj15_taken"};
inline constexpr Item symbol3{16, "symbol", "obj16_taken"};
inline constexpr Item ball1{17, "ball", "obj17_taken"};
inline constexpr Item ball2{18, "ball", "obj18_taken"};
inline constexpr Item ball3{19, "ball", "obj19_taken"};
inline constexpr Item ball4{20, "ball ", "obj20_taken"};
inline constexpr Item diamond{21, "diamond", "obj21_taken"};
inline constexpr Item symbol4{22, "symbol", "obj22_taken"};
inline constexpr Item symbol5{23, "symbol", "obj23_taken"};
inline constexpr Item cupboardKey{24, "key", "obj24_taken"};
inline constexpr Item paper1{25, "cluepaper", "obj25_taken"};
inline constexpr Item paper2{26, "cluepaper", "obj26_taken"};
inline constexpr Item paper3{27, "cluepaper", "obj27_taken"};
inline constexpr Item paper4{28, "cluepaper", "obj28_taken"};
inline constexpr Item jewelBox{29, "jewelbox", "obj29_taken"};

Room room();

}  // namespace vantorels::levels::zik::level24

// Zik level 2: an opera singer's villa in the snow, from its front garden to the diary in her music room.
#pragma once

#include "levels/common/room.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level02 {

inline constexpr Item broom{1, "broom stick", "obj1_taken"};
inline constexpr Item ironRod{2, "iron rod", "obj2_taken"};
inline constexpr Item owlStatue{3, "statue", "obj3_taken"};
inline constexpr Item swanStatue{4, "statue", "obj4_taken"};
inline constexpr Item emptyTorch{5, "torch", "obj5_taken"};
inline constexpr Item roseSymbol{6, "symbol", "obj6_taken"};
inline constexpr Item catStatue{7, "statue", "obj7_taken"};
inline constexpr Item cageKey{8, "key", "obj8_taken"};
inline constexpr Item lamp{9, "lamp", "obj9_taken"};
inline constexpr Item pumpRod{10, "rod", "obj10_taken"};
inline constexpr Item theatreBattery1{11, "battery", "obj11_taken"};
inline constexpr Item theatreBattery2{12, "battery", "obj12_taken"};
inline constexpr Item torchBattery1{13, "battery", "obj13_taken"};
inline constexpr Item diary{14, "dairy", "obj14_taken"};
inline constexpr Item organLever{15, "lever", "obj15_taken"};
inline constexpr Item statueBox{16, "box", "obj16_taken"};
inline constexpr Item rabbitStatue{17, "statue", "obj17_taken"};
inline constexpr Item birdSymbol{18, "symbol", "obj18_taken"};
inline constexpr Item needle{19, "needle", "obj19_taken"};
inline constexpr Item redButton{20, "button", "obj20_taken"};
inline constexpr Item heartCard{24, "greeting card", "obj24_taken"};
inline constexpr Item torchBattery2{25, "battery", "obj25_taken"};
inline constexpr Item doveCard{28, "greeting card", "obj28_taken"};
inline constexpr Item torch{29, "torch", "obj29_taken"};
inline constexpr Item mirror{31, "mirror", "obj31_taken"};
inline constexpr Item propRod{32, "rod", "obj32_taken"};
inline constexpr Item pumpLever1{33, "lever", "obj33_taken"};
inline constexpr Item pumpLever2{34, "lever", "obj34_taken"};
inline constexpr Item pumpLever3{35, "lever", "obj35_taken"};

// Two rings of seven places that share one, with two sidings off it.
SwapRules figureOfEight();

Room room();

}  // namespace vantorels::levels::zik::level02

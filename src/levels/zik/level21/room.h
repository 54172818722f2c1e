// Zik level 21: a lighthouse that has gone dark, from the cliff path through the keeper's room to the lamp room, where
// its keeper has been shut in.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level21 {

inline constexpr Item gateKey{1, "Key", "obj1_taken"};
inline constexpr Item halfWheel{2, "Half Wheel", "obj2_taken"};
inline constexpr Item toolBox{3, "Box", "obj3_taken"};
inline constexpr Item shovel{4, "Shovel", "obj4_taken"};
inline constexpr Item anchorSymbol{5, "Symbol", "obj5_taken"};
inline constexpr Item hacksaw{6, "HackSaw", "obj6_taken"};
inline constexpr Item pumpWheel{7, "Wheel", "obj7_taken"};
inline constexpr Item logPage{8, "Cluepaper", "obj8_taken"};
inline constexpr Item chartPage{9, "Cluepaper", "obj9_taken"};
inline constexpr Item tinMug{10, "Cup", "obj10_taken"};
inline constexpr Item teaCup{11, "Cup", "obj11_taken"};
inline constexpr Item goblet{12, "Cup", "obj12_taken"};
inline constexpr Item chank{13, "Chank", "obj13_taken"};
inline constexpr Item moneybag{14, "Moneybag", "obj14_taken"};
inline constexpr Item shellBox{15, "Box", "obj15_taken"};
inline constexpr Item skull{16, "Skull", "obj16_taken"};
inline constexpr Item bottle{17, "Bottle", "obj17_taken"};
inline constexpr Item scissor{18, "Scissor", "obj18_taken"};
inline constexpr Item gearPage{19, "CluePaper", "obj19_taken"};
inline constexpr Item starSymbol{20, "Symbol", "obj20_taken"};
inline constexpr Item tinBox{21, "Box", "obj21_taken"};
inline constexpr Item knife{22, "Knife", "obj22_taken"};
inline constexpr Item crowbar{23, "Crowbar", "obj23_taken"};
inline constexpr Item lampKey{24, "Key", "obj24_taken"};
inline constexpr Item jug{25, "Jug", "obj25_taken"};
inline constexpr Item doorKey{26, "Key", "obj26_taken"};
inline constexpr Item diamond{27, "Diamond", "obj27_taken"};
inline constexpr Item chestKey{28, "Key", "obj28_taken"};
inline constexpr Item wheelSymbol{29, "Symbol", "obj29_taken"};
inline constexpr Item cogWheel{30, "Wheel", "obj30_taken"};
inline constexpr Item tape{31, "Tape", "obj31_taken"};
inline constexpr Item woodPiece{32, "Wood Piece", "obj32_taken"};

Room room();

}  // namespace vantorels::levels::zik::level21

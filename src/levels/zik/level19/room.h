// Zik level 19: a casino after hours, from its lobby through the card room and the billiard lounge to its vault.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level19 {

inline constexpr Item lobbyKey{1, "key", "obj1_taken"};
inline constexpr Item slotCoin{2, "coin", "obj2_taken"};
inline constexpr Item die1{3, "dice", "obj3_taken"};
inline constexpr Item die2{4, "dice", "obj4_taken"};
inline constexpr Item tallySlip{5, "cluepaper", "obj5_taken"};
inline constexpr Item cardRoomKey{6, "key", "obj6_taken"};
inline constexpr Item matchbox{7, "Matchbox", "obj7_taken"};
inline constexpr Item card1{8, "playing card", "obj8_taken"};
inline constexpr Item card2{9, "playing card", "obj9_taken"};
inline constexpr Item chip1{10, "poker coin", "obj10_taken"};
inline constexpr Item card3{11, "playing card", "obj11_taken"};
inline constexpr Item chip2{12, "poker coin", "obj12_taken"};
inline constexpr Item torchCase{13, "torch", "obj13_taken"};
inline constexpr Item keyBox{14, "Box", "obj14_taken"};
inline constexpr Item steelRod{15, "rod", "obj15_taken"};
inline constexpr Item slidePaper{16, "cluepaper", "obj16_taken"};
inline constexpr Item emptyTorch{17, "gas welding torch", "obj17_taken"};
inline constexpr Item cylinder{18, "cylinder", "obj18_taken"};
inline constexpr Item loungeKey{19, "key", "obj19_taken"};
inline constexpr Item ball1{20, "ball", "obj20_taken"};
inline constexpr Item ball2{21, "ball", "obj21_taken"};
inline constexpr Item wineOpener{22, "wine opener", "obj22_taken"};
inline constexpr Item wineLabel{23, "clupaper", "obj23_taken"};
inline constexpr Item cellarKey{24, "key", "obj24_taken"};
inline constexpr Item wheel1{25, "wheel", "obj25_taken"};
inline constexpr Item wheel2{26, "wheel", "obj26_taken"};
inline constexpr Item wheel3{27, "wheel", "obj27_taken"};
inline constexpr Item hammer{28, "hammer", "obj28_taken"};
inline constexpr Item knife{29, "knife", "obj29_taken"};
inline constexpr Item litTorch{30, "gas welding torch", "obj30_taken"};
inline constexpr Item fireStick{31, "fire stick", "obj31_taken"};
inline constexpr Item torch{32, "torch", "obj32_taken"};
inline constexpr Item plate{33, "plate", "obj33_taken"};

Room room();

}  // namespace vantorels::levels::zik::level19

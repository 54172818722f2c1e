// Zik level 13: the queen's necklace, followed from her bedchamber down to the palace crypt and the thieves' cave.
#pragma once

#include "levels/common/room.h"
#include "levels/puzzles/peg_jump.h"

namespace vantorels::levels::zik::level13 {

inline constexpr Item casketKey{1, "key", "obj1_taken"};
inline constexpr Item magnet{2, "magnet", "obj2_taken"};
inline constexpr Item thread{3, "Thread", "obj3_taken"};
inline constexpr Item diamond4{4, "Diamond", "obj4_taken"};
inline constexpr Item magnifier{5, "Magnifier", "obj5_taken"};
inline constexpr Item sponge{6, "sponch", "obj6_taken"};
inline constexpr Item diamond7{7, "Diamond", "obj7_taken"};
inline constexpr Item diamond8{8, "Diamond", "obj8_taken"};
inline constexpr Item comb{9, "Comb", "obj9_taken"};
inline constexpr Item scissors{10, "scissor ", "obj10_taken"};
inline constexpr Item crown{11, "crown ", "obj11_taken"};
inline constexpr Item spray{12, "spray", "obj12_taken"};
inline constexpr Item necklace{14, "Necklace", "obj14_taken"};
inline constexpr Item campNote{15, "clue Paper", "obj15_taken"};
inline constexpr Item casketNote{16, "clue Paper", "obj16_taken"};
inline constexpr Item lever{17, "lever", "obj21_taken"};
inline constexpr Item kerchief{18, "kerchief", "obj20_taken"};
inline constexpr Item diamond19{19, "diamond", "obj19_taken"};
inline constexpr Item threadedMagnet{20, "Thread with Magnet", "obj22_taken"};

// The star in the crypt's floor: ten cells on five lines, eight tokens and the queen's seal, which is never jumped.
enum StarCell { Token = 1, Empty = 2, Seal = 3 };
PegJumpRules starRules();

Room room();

}  // namespace vantorels::levels::zik::level13

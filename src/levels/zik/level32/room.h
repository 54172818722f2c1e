// Zik level 32: a sculptor's villa by night, from his studio through the gallery of casts and the walled garden down
// to the foundry, where a knife left behind still carries the prints of the hand that used it.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level32 {

inline constexpr Item shovel{1, "Shovel", "obj1_taken"};
inline constexpr Item screwdriver{2, "Screwdriver", "obj2_taken"};
inline constexpr Item knife{3, "Knife", "obj3_taken"};
inline constexpr Item ring4{4, "Ring", "obj4_taken"};
inline constexpr Item hammer{5, "Hammer", "obj5_taken"};
inline constexpr Item symbol6{6, "Symbol", "obj6_taken"};
inline constexpr Item symbol7{7, "Symbol", "obj7_taken"};
inline constexpr Item hand8{8, "Hand", "obj8_taken"};
inline constexpr Item crowbar{9, "Crowbar", "obj9_taken"};
inline constexpr Item lever{10, "Lever", "obj10_taken"};
inline constexpr Item ring11{11, "Ring", "obj11_taken"};
inline constexpr Item skull12{12, "Skull", "obj12_taken"};
inline constexpr Item purse{13, "Purse", "obj13_taken"};
inline constexpr Item wheel{14, "Wheel", "obj14_taken"};
inline constexpr Item symbol15{15, "Symbol", "obj15_taken"};
inline constexpr Item powder{16, "Powder", "obj16_taken"};
inline constexpr Item chisel{17, "Chisel", "obj17_taken"};
inline constexpr Item skull18{18, "Skull", "obj18_taken"};
inline constexpr Item key{19, "Key", "obj19_taken"};
inline constexpr Item magnifier{20, "Magnifier", "obj20_taken"};
inline constexpr Item brush{21, "Brush", "obj21_taken"};
inline constexpr Item hand22{22, "Hand", "obj22_taken"};
inline constexpr Item skull23{23, "Skull", "obj23_taken"};
inline constexpr Item chain{24, "Chain", "obj24_taken"};

// The two things the ending waits for: the Chain in hand, and the prints on the Knife brought out.
inline const Needs endingReady{"obj24_taken", "obj21_hit"};

// The five keys of the studio's press panel, each with the keys that must be down before it gives. The fourth is
// always the last.
struct PanelKey {
    int key = 0;
    std::vector<int> after;
};
const std::vector<PanelKey>& panelKeys();

Room room();

}  // namespace vantorels::levels::zik::level32

// Zik level 16: a filling station on a desert road at dusk, from its forecourt through the shop to the tyre yard
// behind, where the takings of the night were buried in the sand.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level16 {

inline constexpr Item nozzle1{1, "Gas Nozzle", "obj1_taken"};
inline constexpr Item shopKey{2, "Key", "obj2_taken"};
inline constexpr Item nozzle3{3, "Gas Nozzle", "obj3_taken"};
inline constexpr Item nozzle4{4, "Gas Nozzle", "obj4_taken"};
inline constexpr Item wheel5{5, "Wheel", "obj5_taken"};
inline constexpr Item wheel6{6, "Wheel", "obj6_taken"};
inline constexpr Item yardKey{7, "Key", "obj7_taken"};
inline constexpr Item wheel8{8, "Wheel", "obj8_taken"};
inline constexpr Item mineAxe{9, "Mine Axe", "obj9_taken"};
inline constexpr Item symbol10{10, "Symbol", "obj10_taken"};
inline constexpr Item symbol11{11, "Symbol", "obj11_taken"};
inline constexpr Item emptyCan{12, "Petrol Can", "obj12_taken"};
inline constexpr Item pumpNote{13, "Clue Paper", "obj13_taken"};
inline constexpr Item airPump{14, "Air Pressurepump", "obj14_taken"};
inline constexpr Item candleStick{15, "Candle Stick", "obj15_taken"};
inline constexpr Item fullCan{16, "Petrol Can", "obj16_taken"};
inline constexpr Item tornNote{17, "clue paper", "obj17_taken"};
inline constexpr Item cloth{18, "Cloth", "obj18_taken"};
inline constexpr Item shovel{19, "Shovel", "obj19_taken"};
inline constexpr Item tinKey{20, "Key", "obj20_taken"};
inline constexpr Item cashBox{21, "Box", "obj21_taken"};
inline constexpr Item boxKey{22, "Key", "obj22_taken"};

// The code that the pump's note gives for its keypad.
inline constexpr std::array<int, 3> pumpCode{9, 8, 7};

Room room();

}  // namespace vantorels::levels::zik::level16

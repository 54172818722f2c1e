// Zik level 26: a city aquarium after closing time, from the tunnel of tanks past the penguin pool down to the pump
// room, where the night keeper has been shut in the flooded filter chamber.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level26 {

inline constexpr Item padlock{1, "Lock", "obj1_taken"};
inline constexpr Item brassKey{2, "Key", "obj2_taken"};
inline constexpr Item penguin3{3, "Penquin", "obj3_taken"};
inline constexpr Item penguin4{4, "Penquin", "obj4_taken"};
inline constexpr Item penguin5{5, "Penquin", "obj5_taken"};
inline constexpr Item lever{6, "Lever", "obj6_taken"};
inline constexpr Item hub{7, "Hub", "obj7_taken"};
inline constexpr Item silverKey{8, "Key", "obj8_taken"};
inline constexpr Item coin{9, "Coin", "obj9_taken"};
inline constexpr Item redButton{10, "Button", "obj10_taken"};
inline constexpr Item torch{11, "Torch", "obj11_taken"};
inline constexpr Item wire{12, "Wire", "obj12_taken"};
inline constexpr Item junctionBox{13, "junction Box", "obj13_taken"};
inline constexpr Item bronzeKey{14, "Key", "obj14_taken"};
inline constexpr Item torchCell{15, "Button", "obj15_taken"};
inline constexpr Item greenButton{16, "Button", "obj16_taken"};

// The four one-clicks that each show a quarter of the shark cage's code, and the four views that show the filter
// cupboard's.
inline const Needs cageCodeFound{"puzzlesolved1", "puzzlesolved23", "puzzlesolved28", "puzzlesolved3"};
inline const Needs cupboardCodeFound{"puzzlesolved4", "puzzlesolved5", "puzzlesolved21", "puzzlesolved22"};
// The four switches by the pool, which together give the code of the wall cabinet.
inline const Needs switchesOn{"puzzlesolved11", "puzzlesolved12", "puzzlesolved13", "puzzlesolved14"};

Room room();

}  // namespace vantorels::levels::zik::level26

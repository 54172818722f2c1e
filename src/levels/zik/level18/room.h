// Zik level 18: a smuggler's trail of wet footprints, from the quay over the deck of his ship to its cabin and brig.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level18 {

inline constexpr Item cutter{1, "cutter", "obj1_taken"};
inline constexpr Item gateKey{2, "key", "obj2_taken"};
inline constexpr Item button3{3, "button", "obj3_taken"};
inline constexpr Item button4{4, "button", "obj4_taken"};
inline constexpr Item button5{5, "button", "obj5_taken"};
inline constexpr Item button6{6, "button", "obj6_taken"};
inline constexpr Item button7{7, "button", "obj7_taken"};
inline constexpr Item plungerRubber{8, "plungerrubber", "obj8_taken"};
inline constexpr Item flask{9, "flask", "obj9_taken"};
inline constexpr Item spanner{10, "t spanner", "obj11_taken"};
inline constexpr Item scanner{11, "scanner", "obj12_taken"};
inline constexpr Item logBook{12, "book", "obj13_taken"};
inline constexpr Item box{13, "box", "obj14_taken"};
inline constexpr Item hatchKey{14, "key", "obj15_taken"};
inline constexpr Item locket{15, "locket", "obj16_taken"};
inline constexpr Item chartBook{16, "book", "obj17_taken"};
inline constexpr Item codeBook{17, "book", "obj18_taken"};
inline constexpr Item ball{18, "ball", "obj19_taken"};
inline constexpr Item stick{19, "stick", "obj20_taken"};
inline constexpr Item plunger{20, "plunger", "obj23_taken"};
inline constexpr Item pendrive{21, "pendrive", "obj24_taken"};
inline constexpr Item stand{22, "stand", "obj22_taken"};
inline constexpr Item readScanner{23, "scanner", "pendrive_taken"};

Room room();

}  // namespace vantorels::levels::zik::level18

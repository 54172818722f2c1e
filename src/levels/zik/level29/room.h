// Zik level 29: from an explorer's lodge in the jungle to the sanctum of a temple, after a stolen idol.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level29 {

inline constexpr Item doorKey{1, "Key", "obj_taken1"};
inline constexpr Item lever{2, "Lever", "obj_taken2"};
inline constexpr Item handle{3, "Handle", "obj_taken3"};
inline constexpr Item woodenMask{4, "Mask", "obj_taken4"};
inline constexpr Item greenStatue{5, "Statue", "obj_taken5"};
inline constexpr Item blueStatue{6, "Statue", "obj_taken6"};
inline constexpr Item fan{7, "Fan", "obj_taken7"};
inline constexpr Item scroll{8, "Scroll", "obj_taken8"};
inline constexpr Item battery1{9, "Battery", "obj_taken9"};
inline constexpr Item battery2{10, "Battery", "obj_taken10"};
inline constexpr Item trunkKey{11, "Key", "obj_taken11"};
inline constexpr Item deadRemote{12, "Remote", "obj_taken12"};
inline constexpr Item turtleSymbol{13, "Symbol", "obj_taken13"};
inline constexpr Item jadeMask{14, "Mask", "obj_taken14"};
inline constexpr Item ball{15, "Ball", "obj_taken15"};
inline constexpr Item mango{16, "Mango", "obj_taken16"};
inline constexpr Item jam{17, "Jam", "obj_taken17"};
inline constexpr Item bone{18, "Bone", "obj_taken18"};
inline constexpr Item serpentDisc1{20, "Symbol", "obj_taken20"};
inline constexpr Item toucanSymbol{21, "Symbol", "obj_taken21"};
inline constexpr Item serpentDisc2{22, "Symbol", "obj_taken22"};
inline constexpr Item greenTriangle{23, "Triangle", "obj_taken23"};
inline constexpr Item stick{25, "Stick", "obj_taken25"};
inline constexpr Item orangeTriangle{26, "Triangle", "obj_taken26"};
inline constexpr Item blueTriangle{27, "Triangle ", "obj_taken27"};
inline constexpr Item wheel{28, "Wheel ", "obj_taken28"};
inline constexpr Item sunSymbol{29, "Symbol", "obj_taken29"};
inline constexpr Item remote{31, "Remote", "obj_taken31"};
inline constexpr Item frogSymbol{32, "Symbol ", "obj_taken32"};

Room room();

}  // namespace vantorels::levels::zik::level29

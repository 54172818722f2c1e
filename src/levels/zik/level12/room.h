// Zik level 12: a travelling circus, from the fairground to the cage in which its strongman has been locked.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level12 {

inline constexpr Item symbol1{1, "Symbol", "obj_taken1"};
inline constexpr Item symbol2{2, "Symbol", "obj_taken2"};
inline constexpr Item rightGlobe{3, "Weight", "obj_taken3"};
inline constexpr Item trunkKey{4, "Key", "obj_taken4"};
inline constexpr Item barbell{5, "Barbell", "obj_taken5"};
inline constexpr Item star1{6, "Star", "obj_taken6"};
inline constexpr Item panelClue{7, "Clue Paper", "obj_taken7"};
inline constexpr Item leftGlobe{8, "Weight", "obj_taken8"};
inline constexpr Item caseClue{9, "Clue Paper", "obj_taken9"};
inline constexpr Item plate1{10, "Weight Plate", "obj_taken10"};
inline constexpr Item plate2{11, "Weight Plate", "obj_taken11"};
inline constexpr Item knife{13, "Knife", "obj_taken13"};
inline constexpr Item cabinetKey{14, "Key", "obj_taken14"};
inline constexpr Item cageKey{15, "Key", "obj_taken15"};
inline constexpr Item scroll{16, "Scroll ", "obj_taken16"};
inline constexpr Item weight1{17, "Weight", "obj_taken17"};
inline constexpr Item weight2{18, "Weight", "obj_taken18"};
inline constexpr Item weight3{19, "Weight", "obj_taken19"};
inline constexpr Item weight4{20, "Weight", "obj_taken20"};
inline constexpr Item star2{21, "Star", "obj_taken21"};
inline constexpr Item star3{22, "Star", "obj_taken22"};
inline constexpr Item greyTriangle1{23, "Triangle", "obj_taken23"};
inline constexpr Item orangeTriangle{24, "Triangle", "obj_taken24"};
inline constexpr Item yellowTriangle1{25, "Triangle", "obj_taken25"};
inline constexpr Item greyTriangle2{26, "Triangle", "obj_taken26"};
inline constexpr Item blueTriangle{27, "Triangle ", "obj_taken27"};
inline constexpr Item brownTriangle{28, "Triangle ", "obj_taken28"};
inline constexpr Item yellowTriangle2{29, "Triangle ", "obj_taken29"};
inline constexpr Item cycleClue{30, "Clue Paper ", "obj_taken30"};

// The child that shows an item, wherever it lies.
std::string clipOf(const Item& item);

Room room();

}  // namespace vantorels::levels::zik::level12

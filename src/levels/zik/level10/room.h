// Zik level 10: a marble quarry at dusk, from its crane yard through the cutting shed and the site office to the
// engine house, and the powder store in the cliff where the quarry master has been locked up.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level10 {

inline constexpr Item rope{1, "Rope", "obj1_taken"};
inline constexpr Item magnet{2, "Magnet", "obj2_taken"};
inline constexpr Item lever{3, "lever", "obj3_taken"};
inline constexpr Item woodBox{4, "box", "obj4_taken"};
inline constexpr Item craneKey{5, "key", "obj5_taken"};
inline constexpr Item bucket{6, "bucket", "obj6_taken"};
inline constexpr Item wedge{7, "", "obj7_taken"};
inline constexpr Item weight8{8, "weight", "obj8_taken"};
inline constexpr Item limeLog{9, "", "obj9_taken"};
inline constexpr Item weight10{10, "weight", "obj10_taken"};
inline constexpr Item cluePaper{11, "cluepaper", "obj11_taken"};
inline constexpr Item ball{12, "ball", "obj12_taken"};
inline constexpr Item panelKey{14, "key", "obj14_taken"};
inline constexpr Item storeKey{15, "key", "obj15_taken"};
inline constexpr Item weight16{16, "weight", "obj16_taken"};
inline constexpr Item chisel{17, "chisel", "obj17_taken"};
inline constexpr Item tileHalf{18, "clue piece", "obj18_taken"};
inline constexpr Item switchPlate{19, "Plate", "obj19_taken"};
inline constexpr Item plier{20, "Cutting Plier", "obj20_taken"};
inline constexpr Item button{21, "button", "obj21_taken"};
inline constexpr Item fuse{22, "fuse", "obj22_taken"};
inline constexpr Item weight23{23, "weight", "obj23_taken"};
inline constexpr Item weight24{24, "weight", "obj24_taken"};
inline constexpr Item hookedMagnet{25, "rope with magnet", "obj25_taken"};
inline constexpr Item plate{26, "plate", "obj26_taken"};
inline constexpr Item carving{27, "", "obj27_taken"};
inline constexpr Item ballKey{28, "key", "obj28_taken"};
inline constexpr Item wellBucket{29, "bucket", "obj29_taken"};
inline constexpr Item boardCard{30, "clue piece", "obj30_taken"};

Room room();

}  // namespace vantorels::levels::zik::level10

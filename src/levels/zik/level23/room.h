// Zik level 23: a billiard club after midnight, whose manager has locked himself in his own safe. Zik works from the
// trophy bar through the baize hall into the cue room and the manager's office.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level23 {

inline constexpr Item cup1{1, "cup", "cup1_taken"};
inline constexpr Item cup2{2, "cup", "cup2_taken"};
inline constexpr Item cup3{3, "cup", "cup3_taken"};
inline constexpr Item cup4{4, "cup", "cup4_taken"};
inline constexpr Item puzzleBox{5, "box", "cbox1_taken"};
inline constexpr Item accessCard{6, "Access card", "acard_taken"};
inline constexpr Item ball1{7, "ball", "bball1_taken"};
inline constexpr Item ball2{8, "ball", "bball2_taken"};
inline constexpr Item ball3{9, "ball", "bball3_taken"};
inline constexpr Item cue1{10, "stick", "mic1_taken"};
inline constexpr Item cue2{11, "stick", "mic2_taken"};
inline constexpr Item cue3{12, "stick", "mic3_taken"};
inline constexpr Item codeBox{13, "box", "cbox2_taken"};
inline constexpr Item cluePaper1{14, "clue paper", "cluepaper1_taken"};
inline constexpr Item cluePaper2{15, "clue paper", "cluepaper2_taken"};
inline constexpr Item cluePaper3{16, "clue paper", "cluepaper3_taken"};
inline constexpr Item drawerKey{17, "key", "key1_taken"};
inline constexpr Item lever{18, "lever", "lever1_taken"};
inline constexpr Item crowbar{19, "crowbar", "hammer_taken"};
inline constexpr Item rod{20, "rod", "rod_taken"};
inline constexpr Item electricBox{21, "electric box", "electricbox_taken"};
inline constexpr Item magnet{22, "magnet", "magnet_taken"};
inline constexpr Item cluePaper4{23, "clue paper", "cluepaper4_taken"};
inline constexpr Item letter{24, "letter", "letter_taken"};
inline constexpr Item boxKey{25, "key", "key2_taken"};
inline constexpr Item deskKey{26, "key", "key3_taken"};
inline constexpr Item magnetRod{27, "rod with magnet", "magneticrod_taken"};

Room room();

}  // namespace vantorels::levels::zik::level23

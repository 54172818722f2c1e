// Zik level 15: a spy's hideout in an embassy by night, from its winter garden through the post room and the
// ambassador's smoking room to the radio room behind the fireplace.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level15 {

inline constexpr Item knife{1, "knife", "knife_taken"};
inline constexpr Item wood1{2, "wood piece", "wood1_taken"};
inline constexpr Item wood2{3, "wood piece", "wood2_taken"};
inline constexpr Item wood3{4, "wood piece", "wood3_taken"};
inline constexpr Item hammer{5, "hammer", "hammer_taken"};
inline constexpr Item pushButton{6, "button", "fush_taken"};
inline constexpr Item flask1{7, "conical flask", "bottle1_taken"};
inline constexpr Item flask2{8, "conical flask", "bottle2_taken"};
inline constexpr Item valveButton{9, "button", "button_taken"};
inline constexpr Item liquid{10, "liquid", "liquid_taken"};
inline constexpr Item tube1{11, "tube", "tube1_taken"};
inline constexpr Item tube2{12, "tube", "tube2_taken"};
inline constexpr Item tube3{13, "tube", "tube3_taken"};
inline constexpr Item gun{14, "gun", "gun_taken"};
inline constexpr Item apparatusKey{15, "key", "key1_taken"};
inline constexpr Item boxKey{16, "key", "key2_taken"};
inline constexpr Item hearthKey{17, "key", "key3_taken"};
inline constexpr Item bullet1{18, "bullet", "bullet1_taken"};
inline constexpr Item bullet2{19, "bullet", "bullet2_taken"};
inline constexpr Item toy1{20, "toy", "toy1_taken"};
inline constexpr Item toy2{21, "toy", "toy2_taken"};
inline constexpr Item toy3{22, "toy", "toy3_taken"};
inline constexpr Item extinguisher{23, "fire extinguisher", "cylinder_taken"};
inline constexpr Item cutCord{24, "power cord", "cablehead_taken"};
inline constexpr Item bag{25, "bag", "bag_taken"};
inline constexpr Item pendrive{26, "pendrive", "pendrive_taken"};
inline constexpr Item wire{27, "wire", "cablepicec_taken"};
inline constexpr Item tape{28, "tape", "tape_taken"};
inline constexpr Item mendedCord{29, "power cord", "powercable_taken"};
inline constexpr Item wallet{30, "wallet", "bursh_taken"};
inline constexpr Item foldedNote{31, "clue paper", "cluepaper1_taken"};
inline constexpr Item sealedNote{32, "clue paper", "cluepaper2_taken"};
inline constexpr Item scissor{34, "scissor", "scissor_taken"};
inline constexpr Item tube4{35, "tube", "tube4_taken"};

Room room();

}  // namespace vantorels::levels::zik::level15

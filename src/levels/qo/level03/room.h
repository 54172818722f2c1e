// Qo level 3: through a jeweller's house in the old bazaar, from its back lane to its roof, after a stolen necklace.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level03 {

inline constexpr Item chisel{1, "Chisel", "Chisel_taken"};
inline constexpr Item hammerStone{2, "stone", "stone_taken"};
inline constexpr Item gateLever{3, "lever", "lever_taken"};
inline constexpr Item oilCan{4, "oil can", "oilbox_taken"};
inline constexpr Item cassette{5, "cassette tape", "caset_taken"};
inline constexpr Item buckle{6, "buckle", "Belt_Buckles_taken"};
inline constexpr Item scissors{7, "scissor", "sccissor_taken"};
inline constexpr Item crowbar{8, "crow bar", "crownbar_taken"};
inline constexpr Item axe{9, "axe", "axe_taken"};
inline constexpr Item sandBag{10, "sand bag", "sack_taken"};
inline constexpr Item swapPaper{11, "paper", "cluepaper4_taken"};
inline constexpr Item cupboardKey{12, "key", "key1_taken"};
inline constexpr Item cassettePlayer{13, "cassette player", "radio_taken"};
inline constexpr Item liftButton{14, "button", "button_taken"};
inline constexpr Item redBox{15, "box", "box1_taken"};
inline constexpr Item billMachine{16, "bill machine", "billmachine_taken"};
inline constexpr Item pamphlet{17, "pamphlet", "jewelcatlog_taken"};
inline constexpr Item vilakku{18, "silver vilakku", "lamp_taken"};
inline constexpr Item peacock{19, "peacock", "picock_taken"};
inline constexpr Item wire{20, "wire", "powercable_taken"};
inline constexpr Item chain1{21, "gold chain", "chain1_taken"};
inline constexpr Item chain2{22, "gold chain", "chain2_taken"};
inline constexpr Item chain3{23, "gold chain", "chain3_taken"};
inline constexpr Item greenRing{24, "ring", "greenring_taken"};
inline constexpr Item blueRing{25, "ring", "bluering_taken"};
inline constexpr Item caseKey{26, "key", "key2_taken"};
inline constexpr Item biscuit1{27, "gold biscuit", "goldbiscut1_taken"};
inline constexpr Item biscuit2{28, "gold biscuit", "goldbiscut2_taken"};
inline constexpr Item biscuit3{29, "gold biscuit", "goldbiscut3_taken"};
inline constexpr Item biscuit4{30, "gold biscuit", "goldbiscut4_taken"};
inline constexpr Item biscuit5{31, "gold biscuit", "goldbiscut5_taken"};
inline constexpr Item doorCard{32, "access card", "accesscard_taken"};
inline constexpr Item casketKey{33, "key", "key3_taken"};
inline constexpr Item slidePaper{34, "paper", "cluepaper1_taken"};
inline constexpr Item greenBox{35, "box", "box2_taken"};
inline constexpr Item coin1{36, "coin", "coin1_taken"};
inline constexpr Item coin2{37, "coin", "coin2_taken"};
inline constexpr Item reelToy{38, "toy machine", "pallet1_taken"};
inline constexpr Item cell{39, "battery", "battery_taken"};
inline constexpr Item ringsPaper{40, "paper", "cluepaper2_taken"};
inline constexpr Item photograph{41, "frame", "cluepaper3_taken"};
inline constexpr Item shutterToy{42, "toy machine", "pallet2_taken"};
inline constexpr Item goldLocket{43, "locket", "locket_taken"};
inline constexpr Item lotusSymbol{44, "symbol", "symbol_taken"};
inline constexpr Item billBook{45, "bill book", "billbook_taken"};
inline constexpr Item bill{46, "bill", "bill_taken"};
inline constexpr Item sunCatcher{47, "attrape soleil", "bell_taken"};
inline constexpr Item featherSymbol{48, "symbol", "button1_taken"};
inline constexpr Item weightMachine{49, "weight machine", "scale_taken"};

// What lies behind each of the showroom's ten little doors, and its close-up's number.
struct Showpiece {
    Item item;
    int closeUp;
};

inline constexpr Showpiece showpieces[]{{biscuit1, 40}, {chain3, 34},   {chain2, 33},   {biscuit2, 41},
                                        {biscuit3, 42}, {biscuit4, 43}, {biscuit5, 44}, {greenRing, 35},
                                        {chain1, 32},   {blueRing, 36}};

// In the order of the tester's windows.
inline constexpr Item jewels[]{chain1, chain2, chain3, greenRing, blueRing};

Room room();

}  // namespace vantorels::levels::qo::level03

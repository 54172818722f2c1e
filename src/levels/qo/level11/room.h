// Qo level 11: a car breaker's yard at night, where a stolen file waits in the back store and the way out is a truck
// that must be mended, fuelled and started.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level11 {

inline constexpr Item letter1{1, "Letter", "card_taken1"};
inline constexpr Item letter2{2, "Letter", "card_taken2"};
inline constexpr Item letter3{3, "Letter", "card_taken3"};
inline constexpr Item letter4{4, "Letter", "card_taken4"};
inline constexpr Item cutter{5, "cutter", "plier_taken1"};
inline constexpr Item tyre1{6, "tyre", "tire_taken1"};
inline constexpr Item tyre2{7, "tyre", "tire_taken2"};
inline constexpr Item rope{8, "rope", "rope_taken1"};
inline constexpr Item chain{9, "chain", "chain_taken1"};
inline constexpr Item hook{10, "hook", "hook_taken1"};
inline constexpr Item tyre3{11, "tyre", "tire_taken3"};
inline constexpr Item tyre4{12, "tyre", "tire_taken4"};
inline constexpr Item cuttingPlier{13, "cutting plier", "plier_taken2"};
inline constexpr Item carJack{14, "car jack", "carjack_taken1"};
inline constexpr Item keyBox{15, "box", "box_taken1"};
inline constexpr Item jackRod{16, "rod", "carjackhandle_taken1"};
inline constexpr Item chainHook{17, "hook with chain", "obj17_taken"};
inline constexpr Item jack{18, "jack", "obj18_taken"};
inline constexpr Item shedKey{19, "key", "obj19_taken"};
inline constexpr Item circle1{20, "circle", "obj20_taken"};
inline constexpr Item airGun{21, "air gun", "obj21_taken"};
inline constexpr Item lever{22, "lever", "obj22_taken"};
inline constexpr Item viseRod{23, "vise rod", "obj23_taken"};
inline constexpr Item glove{24, "glove", "obj24_taken"};
inline constexpr Item viseHandle{25, "vise handle", "obj25_taken"};
inline constexpr Item circle2{26, "circle", "obj26_taken"};
inline constexpr Item spring{27, "spring", "obj27_taken"};
inline constexpr Item button{28, "button", "obj28_taken"};
inline constexpr Item weight1{29, "paper weight", "obj_taken1"};
inline constexpr Item weight2{30, "paper weight", "obj_taken2"};
inline constexpr Item weight3{31, "paper weight", "obj_taken3"};
inline constexpr Item weight4{32, "paper weight", "obj_taken4"};
inline constexpr Item powerDriver{33, "electronic screwdriver", "obj33_taken"};
inline constexpr Item gear1{34, "lightgear", "obj34_taken"};
inline constexpr Item gear2{35, "lightgear", "obj35_taken"};
inline constexpr Item symbol{36, "symbol", "obj36_taken"};
inline constexpr Item wheel{37, "wheel", "obj37_taken"};
inline constexpr Item drillBit{38, "Broco", "obj38_taken"};
inline constexpr Item boxKey{39, "key", "obj39_taken"};
inline constexpr Item tube{40, "tube", "obj40_taken"};
inline constexpr Item circle3{41, "circle", "obj41_taken"};
inline constexpr Item emptyCan{42, "Jerry Can", "obj42_taken"};
inline constexpr Item funnel{43, "funnel", "obj43_taken"};
inline constexpr Item gasCylinder{45, "gas cylinder", "obj45_taken"};
inline constexpr Item gasRod{46, "gas tube rod", "obj46_taken"};
inline constexpr Item cardKey{47, "key", "obj47_taken"};
inline constexpr Item idCard{48, "id card", "obj48_taken"};
inline constexpr Item pulley{49, "rope pulley", "obj49_taken"};
inline constexpr Item stethoscope{50, "stethoscope ", "obj50_taken"};
inline constexpr Item piece1{51, "Piece", "obj51_taken"};
inline constexpr Item fullCan{52, "Jerry Can", "obj52_taken"};
inline constexpr Item glassPiece{53, "glass piece", "obj53_taken"};
inline constexpr Item screwdriver{54, "screw driver", "obj54_taken"};
inline constexpr Item numberPlate{55, "number plate", "obj55_taken"};
inline constexpr Item fuelCan{56, "Jerry Can", "obj56_taken"};
inline constexpr Item gauge{57, "manometre pressure", "obj57_taken"};
inline constexpr Item doorKey{58, "key", "obj58_taken"};
inline constexpr Item truckKey{59, "key", "obj59_taken"};
inline constexpr Item circle4{60, "circle", "obj60_taken"};
inline constexpr Item piece2{61, "Piece", "obj61_taken"};
inline constexpr Item symbolBox{62, "box", "obj62_taken"};
inline constexpr Item crumpledPaper{63, "smashed paper", "obj63_taken"};
inline constexpr Item lidKey{64, "key", "obj64_taken"};
inline constexpr Item file{65, "file", "obj65_taken"};
inline constexpr Item carKey{66, "key", "obj66_taken"};
inline constexpr Item licence{67, "Licence", "obj67_taken"};
inline constexpr Item cluePaper{68, "cluepaper", "obj68_taken"};

inline constexpr Item letters[]{letter1, letter2, letter3, letter4};
inline constexpr Item weights[]{weight1, weight2, weight3, weight4};
inline constexpr Item tyres[]{tyre1, tyre2, tyre3, tyre4};
inline constexpr Item circles[]{circle1, circle2, circle3, circle4};

// The ten digits that the yard office's computer takes, once the dark box has shown them.
inline constexpr const char* computerCode = "7305194826";

// On the truck's cab door: the board of the truck's jobs, and the ring around its lock. A job that is not yet open
// lights them both when it says no.
inline constexpr const char* cabJobs = "jobs";
inline constexpr const char* cabDoorLock = "doorlock";

// The symbol box's lamp, which blinks as a dial is turned to its mark.
inline constexpr const char* symbolLamp = "r1";

Room room();

}  // namespace vantorels::levels::qo::level11

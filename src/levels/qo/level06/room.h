// Qo level 6: up a snowed-in mountain road to a hydroelectric dam, through its control rooms, after a saboteur.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level06 {

inline constexpr Item matchBox{1, "match box", "matchbox"};
inline constexpr Item knife{2, "knife", "knife"};
inline constexpr Item rope{3, "rope", "rope"};
inline constexpr Item snowBomb{4, "snow bomb", "bomb"};
inline constexpr Item carKey{5, "key", "carkey"};
inline constexpr Item violetDrive{6, "pendrive", "violetpendrive"};
inline constexpr Item fireStick{7, "firestick", "firestick"};
inline constexpr Item smallSpanner{8, "spanner", "smallspanner"};
inline constexpr Item bigSpanner{9, "spanner", "bigspanner"};
inline constexpr Item hookSpanner{10, "spanner", "onewayspanner"};
inline constexpr Item ratchetSpanner{11, "spanner", "rinchspanner"};
inline constexpr Item plusBall1{12, "ball", "plusball1"};
inline constexpr Item plusBall2{13, "ball", "plusball2"};
inline constexpr Item plusBall3{14, "ball", "plusball3"};
inline constexpr Item minusBall1{15, "ball", "minusball1"};
inline constexpr Item minusBall2{16, "ball", "minusball2"};
inline constexpr Item minusBall3{17, "ball", "minusball3"};
inline constexpr Item bigBattery{18, "battery", "batterybig"};
inline constexpr Item blueWire{19, "wire", "bluewire"};
inline constexpr Item redWire{20, "wire", "redwire"};
inline constexpr Item doorLever{21, "lever", "doorlever"};
inline constexpr Item toolBox{22, "box", "suitcase"};
inline constexpr Item boxSymbol{23, "symbol", "suitcasesymbol"};
inline constexpr Item cells{24, "battery", "batteries"};
inline constexpr Item pushKnob{25, "button", "button"};
inline constexpr Item blackDrive{26, "pendrive", "pendrive"};
inline constexpr Item printout{27, "paper", "printpaper"};
inline constexpr Item codeCard{29, "paper", "reversecluecard"};
inline constexpr Item accessCard{30, "card", "accesscard"};
inline constexpr Item leverPlan{31, "paper", "finleverclue"};
inline constexpr Item buckle{32, "buckle", "opencoin"};
inline constexpr Item multimeter{33, "multimeter", "voltmeter"};
inline constexpr Item cell1{34, "battery", "battery1"};
inline constexpr Item cell2{35, "battery", "battery2"};
inline constexpr Item cell3{36, "battery", "battery3"};
inline constexpr Item cell4{37, "battery", "battery4"};  // the level never gives it, but the panel would take it
inline constexpr Item cell5{38, "battery", "battery5"};
inline constexpr Item cell6{39, "battery", "battery6"};
inline constexpr Item dotPaper{40, "paper", "dotcluepaper"};
inline constexpr Item logBook{41, "paper", "cluebook"};
inline constexpr Item redBall{42, "ball", "redbtn"};
inline constexpr Item blueBall{43, "ball", "bluebtn"};
inline constexpr Item circuitSymbol{44, "symbol", "circuitsymbol"};
inline constexpr Item yellowArrow{45, "button", "yellowarrowbtn"};
inline constexpr Item orangeArrow{46, "button", "orangearrowbtn"};
inline constexpr Item greenArrow{47, "button", "greenarrowbtn"};
inline constexpr Item gateLever{48, "lever", "finlever"};
inline constexpr Item yellowKey{49, "key", "yellowkey"};
inline constexpr Item gearPaper{50, "paper", "gearclue"};

inline constexpr Item plusBalls[]{plusBall1, plusBall2, plusBall3};
inline constexpr Item minusBalls[]{minusBall1, minusBall2, minusBall3};
inline constexpr Item panelCells[]{cell1, cell2, cell3, cell4, cell5, cell6};

// Over the stone, the sign that it can be pushed: shown from when the car's kit runs until the stone is moved.
inline constexpr std::string_view stonePushCue = "pushCue";

// The lever machine's hint says one of two steps: the lever and its code, or, once the lever is in while the machine
// still has no power, the box of cells on the bench that gives it its power.
inline constexpr int leverHint = 10;
enum LeverHintStep { LeverAndCode = 1, LeverPower = 2 };

Room room();

}  // namespace vantorels::levels::qo::level06

// Qo level 5: a hot-spring bathhouse in the mountains, from its bath hall through the steam to the boiler, whose
// relief lever must be pulled before the pressure blows.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level05 {

inline constexpr Item pole{1, "Wood", "wood_taken1"};
inline constexpr Item doll1{2, "Doll", "doll_taken1"};
inline constexpr Item doll2{3, "Doll", "doll_taken2"};
inline constexpr Item plungerCup{4, "Plunger Part", "cup_taken1"};
inline constexpr Item ringPaper{5, "Clue", "shield_taken1"};
inline constexpr Item sunSymbol{6, "Symbol", "wheel_taken1"};
inline constexpr Item shortRod{7, "Rod", "soolam_taken1"};
inline constexpr Item moonSymbol{8, "Symbol", "wheel_taken2"};
inline constexpr Item fork{9, "Fork", "fork_taken1"};
inline constexpr Item redWheel{10, "Wheel", "redcircle_taken1"};
inline constexpr Item tilePaper{11, "Clue", "clueboard_taken1"};
inline constexpr Item mask{12, "Mask", "mask_taken1"};
inline constexpr Item ladder{13, "Ladder", "lader_taken1"};
inline constexpr Item doll3{14, "Doll", "doll_taken3"};
inline constexpr Item doll4{15, "Doll", "doll_taken4"};
inline constexpr Item doll5{16, "Doll", "doll_taken5"};
inline constexpr Item starSymbol{17, "Symbol", "wheel_taken3"};
inline constexpr Item waveSymbol{18, "Symbol", "wheel_taken4"};
inline constexpr Item crowbar{19, "Crowbar", "crowbar_taken1"};
inline constexpr Item net{20, "Net", "filter_taken1"};
inline constexpr Item spanner{21, "Spanner", "spanner_taken1"};
inline constexpr Item blueWheel{22, "Wheel", "bluewheel_taken1"};
inline constexpr Item brush{23, "Brush", "brush_taken1"};
inline constexpr Item sumsPaper{24, "Clue", "numplate_taken1"};
inline constexpr Item gasoline{25, "gasoline", "can_taken1"};
inline constexpr Item fuse{26, "Fuse", "fuse_taken1"};
inline constexpr Item spray{27, "Spray", "spray_taken1"};
inline constexpr Item screwKey{28, "Key", "key_taken1"};
inline constexpr Item lighter{29, "Lighter ", "lighter_taken1"};
inline constexpr Item panelRod{30, "Rod", "rod_taken1"};
inline constexpr Item crankRod{31, "Rod", "weight_taken1"};
inline constexpr Item scale{32, "Scale", "scale_taken1"};
inline constexpr Item key1{33, "Key", "finkey_taken1"};
inline constexpr Item key2{34, "Key", "finkey_taken2"};
inline constexpr Item key3{35, "Key", "finkey_taken3"};
inline constexpr Item key4{36, "Key", "finkey_taken4"};
inline constexpr Item torch{37, "Torch", "torch_taken1"};
inline constexpr Item plunger{38, "Plunger", "tub_taken1"};
inline constexpr Item longPole{39, "Rod", "tubvel_taken1"};
inline constexpr Item tomato{41, "Tomato", "fruit_taken1"};
inline constexpr Item orange{42, "Orange", "fruit_taken2"};
inline constexpr Item brinjal{43, "Brinjal", "fruit_taken3"};
inline constexpr Item onion{44, "Onion", "fruit_taken4"};

inline constexpr Item dolls[]{doll1, doll2, doll3, doll4, doll5};
inline constexpr Item fruits[]{tomato, orange, brinjal, onion};
inline constexpr Item symbols[]{sunSymbol, moonSymbol, starSymbol, waveSymbol};
inline constexpr Item keys[]{key1, key2, key3, key4};

// The countdown that the boiler's lever lock starts: its seconds, and the keys under which it is kept.
inline constexpr int countdownSeconds = 45;
inline constexpr const char* countdownStarted = "timerfunG_Call";
inline constexpr const char* secondsLeft = "timeCountG";
// Heard as the countdown sets off.
inline constexpr const char* pressureAlarm = "Level5_alarm";
// The needle of the boiler's gauge, in degrees clockwise from pointing right: from the green, up on the left, to the
// red, up on the right, as the count runs out.
constexpr double needleAngle(int left) {
    return -160 + 140.0 * (countdownSeconds - left) / countdownSeconds;
}

// The two loops of water: the spring's fall, heard across the house, and the still water of the bath hall's pool.
inline constexpr const char* waterfall = "Level5_waterfall";
inline constexpr const char* stillWater = "Level5_pool";

Room room();

}  // namespace vantorels::levels::qo::level05

// Zik level 1: a night in a garage, from the street to the drain beneath it.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level01 {

inline constexpr Item wheel1{1, "wheel", "wheel1_taken"};
inline constexpr Item wheel2{2, "wheel", "wheel2_taken"};
inline constexpr Item stick{3, "stick", "stick_taken"};
inline constexpr Item lever{4, "lever", "lever_taken"};
inline constexpr Item spring1{5, "suspension", "whight1_taken"};
inline constexpr Item spring2{6, "suspension", "whight2_taken"};
inline constexpr Item spring3{7, "suspension", "whight3_taken"};
inline constexpr Item bottle{8, "bottle", "flask_taken"};
inline constexpr Item doorKey{9, "key", "key1_taken"};
inline constexpr Item bottleKey{10, "key", "key2_taken"};
inline constexpr Item lockerKey{11, "key", "key3_taken"};
inline constexpr Item screwdriver{12, "gun screwdriver", "triller_taken"};
inline constexpr Item scroll{13, "scroll", "cluepaper_taken"};
inline constexpr Item greenButton{14, "button", "greenball_taken"};
inline constexpr Item redButton{15, "button", "redball_taken"};
inline constexpr Item spanner{16, "spanner", "spanner_taken"};
inline constexpr Item cloth{17, "cloth", "cloth_taken"};
inline constexpr Item ring{18, "ring", "ring_taken"};
inline constexpr Item symbol1{19, "symbol", "pinky1_taken"};
inline constexpr Item symbol2{20, "symbol", "pinky2_taken"};
inline constexpr Item symbol3{21, "symbol", "pinky3_taken"};
inline constexpr Item handle{22, "handle", "handle_taken"};
inline constexpr Item yellowSpring1{23, "suspension", "yellow1_taken"};
inline constexpr Item yellowSpring2{24, "suspension", "yellow2_taken"};
inline constexpr Item bareJack{25, "car jockey", "jokky_taken"};
inline constexpr Item jackHandle{26, "jockey handle", "rod_taken"};
inline constexpr Item jack{27, "car jockey", "jokky2_taken"};
inline constexpr Item wheel3{28, "wheel", "wheel3_taken"};
inline constexpr Item wheel4{29, "wheel", "wheel4_taken"};
inline constexpr Item wheel5{30, "wheel", "wheel5_taken"};
inline constexpr Item wheel6{31, "wheel", "wheel6_taken"};
inline constexpr Item crowbar{32, "crowbar", "tupeopener_taken"};

Room room();

}  // namespace vantorels::levels::zik::level01

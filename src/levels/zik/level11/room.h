// Zik level 11: a border post high in the mountains in a snowstorm, from its barrier yard through the guard house to
// the records room where forged passports were made.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level11 {

inline constexpr Item cluePaper{1, "clue paper", "cluepaper_taken"};
inline constexpr Item rod{2, "rod", "rod_taken"};
inline constexpr Item screwdriver{3, "screwdriver", "screwdriver_taken"};
inline constexpr Item ladder{4, "ladder", "leader_taken"};
inline constexpr Item pipeWrench{5, "pipe wrench", "piperinch_taken"};
inline constexpr Item toolBox{6, "box", "box_taken"};
inline constexpr Item crank{7, "handle", "wheel_taken"};
inline constexpr Item liquid{8, "liquid", "liquid_taken"};
inline constexpr Item brush{9, "brush", "brush_taken"};
inline constexpr Item powerCable{10, "power cable", "wire_taken"};
inline constexpr Item tape{11, "tape", "tap_taken"};
inline constexpr Item truckPlate{12, "number plate", "cluerod2_taken"};
inline constexpr Item accessCard{13, "access card", "accesscard_taken"};
inline constexpr Item towerKey{14, "key", "key1_taken"};
inline constexpr Item cabinetKey{15, "key", "key2_taken"};
inline constexpr Item deskKey{16, "key", "key3_taken"};
inline constexpr Item blueFile{18, "file", "bluefile_taken"};
inline constexpr Item pinkFile{19, "file", "pinkfile_taken"};
inline constexpr Item crowbar{21, "crowbar", "crown_taken"};
inline constexpr Item puzzleBox{22, "box", "puzzbox_taken"};
inline constexpr Item wireCutter{23, "wire cutter", "cutter_taken"};
inline constexpr Item passport{24, "passport", "passport_taken"};
inline constexpr Item carPlate{25, "number plate", "cluerod_taken"};
inline constexpr Item documents{26, "documents", "paper_taken"};
inline constexpr Item bottle{27, "bottle", "bottle_taken"};

Room room();

}  // namespace vantorels::levels::zik::level11

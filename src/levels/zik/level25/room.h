// Zik level 25: the antiquities museum after dark. Zik crosses the fountain court into the gallery of glass cases and
// down into the mummy hall, where a hidden panel turns off the alarm on the great vitrine in which the night curator
// has been shut.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level25 {

// The four wheels of the fountain's pump, each with a place of its own.
inline constexpr Item ankhWheel{1, "wheel", "wheel1_taken"};
inline constexpr Item scarabWheel{2, "wheel", "wheel2_taken"};
inline constexpr Item lotusWheel{3, "wheel", "wheel3_taken"};
inline constexpr Item eyeWheel{4, "wheel", "wheel4_taken"};
inline constexpr Item knife{5, "knife", "knife_taken"};
// The three gear wheels of the strongroom's release, each with a place of its own.
inline constexpr Item ibisGear{6, "wheel", "gwheel1_taken"};
inline constexpr Item sphinxGear{7, "wheel", "gwheel2_taken"};
inline constexpr Item crookGear{8, "wheel", "gwheel3_taken"};
inline constexpr Item sunButton{9, "button", "btn1_taken"};
inline constexpr Item moonButton{10, "button", "btn2_taken"};
inline constexpr Item mask{11, "mask", "bmask_taken"};
inline constexpr Item grilleKey{12, "key", "key1_taken"};
inline constexpr Item strongroomKey{13, "key", "key2_taken"};
inline constexpr Item glassCutter{14, "glass cutter", "cutter_taken"};
inline constexpr Item bomb{15, "bomb", "bomb_taken"};
inline constexpr Item magnet{16, "magnet", "magnet_taken"};

// The lamp on the great vitrine that stays lit while its alarm is set.
inline constexpr std::string_view alarmLampName = "alarmLamp";

// The steps that the open sarcophagus shows going down once the mask is in its face.
inline constexpr std::string_view stairMouthName = "stairMouth";

Room room();

}  // namespace vantorels::levels::zik::level25

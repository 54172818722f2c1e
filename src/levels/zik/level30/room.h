// Zik level 30: a press photographer's studio, sealed by the police, where the one print that names a thief still
// waits in the darkroom.
#pragma once

#include "levels/common/room.h"
#include "levels/puzzles/gap_slide.h"

namespace vantorels::levels::zik::level30 {

inline constexpr Item clipboard1{1, "Clipboard", "obj_taken1"};
inline constexpr Item clipboard2{2, "Clipboard", "obj_taken4"};
inline constexpr Item clipboard3{3, "Clipboard", "obj_taken3"};
inline constexpr Item spool{4, "Filmroll", "obj_taken2"};
inline constexpr Item doorKey{5, "Key", "obj_taken5"};
inline constexpr Item tab{6, "Tab", "obj_taken6"};
inline constexpr Item dataCable{7, "Data Cable", "obj_taken7"};
inline constexpr Item diamond{8, "Diamond", "obj_taken8"};
inline constexpr Item instantCamera{9, "Camera", "obj_taken9"};
inline constexpr Item magnifier{10, "Magnifier", "obj_taken10"};
inline constexpr Item shelfNote{11, "Clue Paper", "obj_taken11"};
inline constexpr Item pocketCamera{12, "Camera", "obj_taken12"};
inline constexpr Item bottle{13, " Bottle", "obj_taken13"};
inline constexpr Item boxCamera{14, "Camera", "obj_taken14"};
inline constexpr Item film{15, "Filmroll", "obj_taken15"};
inline constexpr Item rawNegative{16, "Photo Negative ", "obj_taken16"};
inline constexpr Item cabinetNote{17, "Clue Paper", "obj_taken17"};
inline constexpr Item washedNegative{18, "Photo Negative", "obj_taken18"};
inline constexpr Item driedNegative{19, "Photo Negative", "obj_taken19"};
inline constexpr Item framedNegative{20, "Photo Negative", "obj_taken20"};
inline constexpr Item laptop{21, "Laptop", "obj_taken21"};
inline constexpr Item sdCard{22, "Sd card", "obj_taken22"};
inline constexpr Item cardAdapter{23, "Adapter", "obj_taken23"};
inline constexpr Item letterNote{25, "Clue Paper", "obj_taken25"};
inline constexpr Item oldLaptop{26, "Laptop", "obj_taken26"};
inline constexpr Item emptyAdapter{27, "Adapter ", "obj_taken27"};
inline constexpr Item photo{28, "photo", "obj_taken28"};

// The plate of the lamp that says whether the darkroom's power is on, on each close-up that the power reaches.
inline constexpr std::string_view powerPlate = "powerPlate";

// Three kinds of negative on ten linked places, with one place free.
GapSlideRules negativeSlide();

Room room();

}  // namespace vantorels::levels::zik::level30

// Zik level 3: a chemist's shop, the laboratory behind it, and the cold room where a professor lies frozen.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level03 {

inline constexpr Item tube1{1, "TestTube", "obj_taken1"};
inline constexpr Item tube2{2, "TestTube", "obj_taken2"};
inline constexpr Item tube3{3, "TestTube", "obj_taken3"};
inline constexpr Item tube4{4, "TestTube", "obj_taken4"};
inline constexpr Item corkedFlask{5, "Flask", "obj_taken5"};
inline constexpr Item bottle1{6, "Bottle", "obj_taken6"};
inline constexpr Item bottle2{7, "Bottle", "obj_taken7"};
inline constexpr Item bottle3{8, "Bottle", "obj_taken8"};
inline constexpr Item bottle4{9, "Bottle", "obj_taken9"};
inline constexpr Item greenFlask{10, "Flask", "obj_taken10"};
inline constexpr Item emptyNeedle{11, "Needle", "obj_taken11"};
inline constexpr Item crossSymbol{12, "Symbol", "obj_taken12"};
inline constexpr Item scissors{13, "Scissor", "obj_taken13"};
inline constexpr Item microscope{14, "Machine", "obj_taken14"};
inline constexpr Item snakeSymbol{15, "Symbol", "obj_taken15"};
inline constexpr Item doorKey{16, "Key", "obj_taken16"};
inline constexpr Item notebook{17, "Book", "obj_taken17"};
inline constexpr Item sample1{18, "Flask", "obj_taken18"};
inline constexpr Item sample2{19, "Flask", "obj_taken19"};
inline constexpr Item sample3{20, "Flask", "obj_taken20"};
inline constexpr Item torqueWrench{21, "Torque", "obj_taken21"};
inline constexpr Item screwdriver{22, "ScrewDriver", "obj_taken22"};
inline constexpr Item lever{23, "Lever", "obj_taken23"};
inline constexpr Item cable{24, "Power Cable", "obj_taken24"};
inline constexpr Item fullNeedle{25, "Needle", "obj_taken25"};
inline constexpr Item reagent{26, "Flask", "obj_taken26"};
inline constexpr Item thermometer{27, "ThermoMeter ", "obj_taken27"};
inline constexpr Item bloodBag{28, "Blood Pocket ", "obj_taken28"};

Room room();

}  // namespace vantorels::levels::zik::level03

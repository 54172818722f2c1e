// Holvane level 6: the manor's glasshouse, its still room and the wine cellar under them, where the poison was made.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level06 {

inline constexpr Item trowel{1, "trowel", "trowel_taken"};
inline constexpr Item almanac{2, "garden almanac", "almanac_taken"};
inline constexpr Item stillKey{3, "still room key", "stillkey_taken"};
inline constexpr Item seedPacket{4, "seed packet", "packet_taken"};
inline constexpr Item pestle{5, "pestle", "pestle_taken"};
inline constexpr Item cellarKey{6, "cellar key", "cellarkey_taken"};
inline constexpr Item phial1{7, "phial of spirit", "phial1_taken"};
inline constexpr Item phial2{8, "phial of spirit", "phial2_taken"};
inline constexpr Item phial3{9, "phial of spirit", "phial3_taken"};
inline constexpr Item funnel{10, "funnel", "funnel_taken"};
inline constexpr Item cellarLamp{11, "cellar lamp", "lamp_taken"};
inline constexpr Item poisonBottle{12, "poison bottle", "poison_taken"};

Room room();

}  // namespace vantorels::levels::hv::level06

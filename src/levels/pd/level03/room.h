// Prandel level 3: the ring pays the harbour master. Through his office and the records room up to the signal tower,
// where the ring's ship answers a signal, and back to the desk that holds its timetable.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level03 {

inline constexpr Item binoculars{1, "binoculars", "binoculars_taken"};
inline constexpr Item paperKnife{2, "paper knife", "knife_taken"};
inline constexpr Item matchbox{3, "matches", "matches_taken"};
inline constexpr Item recordsKey{4, "key", "recordskey_taken"};
inline constexpr Item logbook{5, "logbook", "logbook_taken"};
inline constexpr Item seaChart{6, "sea chart", "chart_taken"};
inline constexpr Item crank{7, "crank", "crank_taken"};
inline constexpr Item lampBulb{8, "lamp", "bulb_taken"};
inline constexpr Item signalCard{9, "signal card", "signalcard_taken"};
inline constexpr Item towerKey{10, "tower key", "towerkey_taken"};

Room room();

}  // namespace vantorels::levels::pd::level03

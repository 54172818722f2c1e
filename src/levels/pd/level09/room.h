// Prandel level 9: the ring burnt its warehouse on the quay to hide its books under the ashes. The burnt floor under
// its charred beams, the foreman's office with its scorched safe, and the cellar below that the fire never reached.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level09 {

inline constexpr Item shovel{1, "shovel", "shovel_taken"};
inline constexpr Item tinBox{2, "tin box", "tinbox_taken"};
inline constexpr Item brush{3, "brush", "brush_taken"};
inline constexpr Item crowbar{4, "crowbar", "crowbar_taken"};
inline constexpr Item handLamp{5, "hand lamp", "lamp_taken"};
inline constexpr Item safeKey{6, "safe key", "safekey_taken"};
inline constexpr Item burntPages{7, "burnt pages", "pages_taken"};
inline constexpr Item cellarKey{8, "cellar key", "cellarkey_taken"};
inline constexpr Item crank{9, "crank", "crank_taken"};
inline constexpr Item chestKey{10, "chest key", "chestkey_taken"};

Room room();

}  // namespace vantorels::levels::pd::level09

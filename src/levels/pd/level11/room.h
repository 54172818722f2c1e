// Prandel level 11: an informer in a harbour tavern will tell where the ring's chief hides, for a price. The smoky
// taproom, the back room of the card players, and the cellar of barrels under its trapdoor.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level11 {

inline constexpr Item coin{1, "coin", "coin_taken"};
inline constexpr Item token{2, "club token", "token_taken"};
inline constexpr Item matchbox{3, "matchbox", "matchbox_taken"};
inline constexpr Item lantern{4, "lantern", "lantern_taken"};
inline constexpr Item cigarKey{5, "cigar box key", "cigarkey_taken"};
inline constexpr Item deliveryNote{6, "delivery note", "note_taken"};
inline constexpr Item trapRing{7, "trapdoor ring", "ring_taken"};
inline constexpr Item boltCard{8, "bolt card", "boltcard_taken"};
inline constexpr Item cageKey{9, "cage key", "cagekey_taken"};
inline constexpr Item rum{10, "bottle of rum", "rum_taken"};
inline constexpr Item purse{11, "purse", "purse_taken"};

Room room();

}  // namespace vantorels::levels::pd::level11

// Qo level 7: a masked ball in an old palazzo on a canal. Qo comes by gondola to its water-gate, goes up into the
// ballroom, and finds the countess's silver mask, gone from its stand when the lights went out, in the mask-maker's
// workshop.
#pragma once

#include "levels/common/room.h"
#include "levels/puzzles/peg_jump.h"

namespace vantorels::levels::qo::level07 {

inline constexpr Item frescoTile{1, "tile", "tile_taken"};
inline constexpr Item logbook{2, "logbook", "logbook_taken"};
inline constexpr Item gateKey{3, "key", "key1_taken"};
inline constexpr Item operaGlasses{4, "glasses", "glasses_taken"};
inline constexpr Item danceCard{5, "card", "card_taken"};
inline constexpr Item cloakToken{6, "token", "token_taken"};
inline constexpr Item workshopKey{7, "key", "key2_taken"};
inline constexpr Item cakeKnife{8, "knife", "knife_taken"};
inline constexpr Item pliers{9, "pliers", "pliers_taken"};
inline constexpr Item maskPeg{10, "peg", "peg_taken"};
inline constexpr Item mould{11, "mould", "mould_taken"};
inline constexpr Item scissors{12, "scissors", "scissors_taken"};
inline constexpr Item hatbox{13, "box", "box_taken"};
inline constexpr Item silverMask{14, "mask", "mask_taken"};

// The mask-maker's solitaire: ten holes in a triangle, four rows from its tip.
PegJumpRules solitaireRules();

Room room();

}  // namespace vantorels::levels::qo::level07

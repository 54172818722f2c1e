// Qo level 7: a masked ball in an old palazzo on a canal, from its ballroom through the mask-maker's workshop to the
// water-gate, after the countess's silver mask that went from its stand when the lights went out.
#pragma once

#include "levels/common/room.h"
#include "levels/puzzles/peg_jump.h"

namespace vantorels::levels::qo::level07 {

inline constexpr Item workshopKey{1, "key", "key1_taken"};
inline constexpr Item danceCard{2, "card", "card_taken"};
inline constexpr Item cloakToken{3, "token", "token_taken"};
inline constexpr Item scissors{4, "scissors", "scissors_taken"};
inline constexpr Item cakeKnife{5, "knife", "knife_taken"};
inline constexpr Item pliers{6, "pliers", "pliers_taken"};
inline constexpr Item maskPeg{7, "peg", "peg_taken"};
inline constexpr Item mould{8, "mould", "mould_taken"};
inline constexpr Item gateKey{9, "key", "key2_taken"};
inline constexpr Item operaGlasses{10, "glasses", "glasses_taken"};
inline constexpr Item logbook{11, "logbook", "logbook_taken"};
inline constexpr Item frescoTile{12, "tile", "tile_taken"};
inline constexpr Item hatbox{13, "box", "box_taken"};
inline constexpr Item silverMask{14, "mask", "mask_taken"};

// The mask-maker's solitaire: ten holes in a triangle, four rows from its tip.
PegJumpRules solitaireRules();

Room room();

}  // namespace vantorels::levels::qo::level07

// Qo level 8: the national mint at night, from its press hall through the assay laboratory to the strongroom, after
// the gold bars that have been swapped for gilded lead.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level08 {

inline constexpr Item labKey{1, "key", "key1_taken"};
inline constexpr Item patternBook{2, "book", "book_taken"};
inline constexpr Item token{3, "token", "token_taken"};
inline constexpr Item spanner{4, "spanner", "spanner_taken"};
inline constexpr Item mallet{5, "mallet", "mallet_taken"};
inline constexpr Item tongs{6, "tongs", "tongs_taken"};
inline constexpr Item die{7, "die", "die_taken"};
inline constexpr Item plasterModel{8, "model", "model_taken"};
inline constexpr Item vaultKey{9, "key", "key2_taken"};
inline constexpr Item loupe{10, "loupe", "loupe_taken"};
inline constexpr Item ledger{11, "ledger", "ledger_taken"};
inline constexpr Item cageKey{12, "key", "key3_taken"};
inline constexpr Item barCase{13, "case", "case_taken"};
inline constexpr Item goldBar{14, "gold", "gold_taken"};

Room room();

}  // namespace vantorels::levels::qo::level08

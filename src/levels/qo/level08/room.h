// Qo level 8: the national mint at night. The strongroom's cage holds the great balance in sight from the first;
// the watchman's lodge, a hatch down to the assay laboratory and the press hall's machines give up what proves the
// gold was swapped for gilded lead.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level08 {

inline constexpr Item token{1, "token", "token_taken"};
inline constexpr Item patternBook{2, "book", "book_taken"};
inline constexpr Item loupe{3, "loupe", "loupe_taken"};
inline constexpr Item clockCard{4, "card", "card_taken"};
inline constexpr Item spanner{5, "spanner", "spanner_taken"};
inline constexpr Item ladder{6, "ladder", "ladder_taken"};
inline constexpr Item leadBar{7, "bar", "bar_taken"};
inline constexpr Item tongs{8, "tongs", "tongs_taken"};
inline constexpr Item die{9, "die", "die_taken"};
inline constexpr Item mallet{10, "mallet", "mallet_taken"};
inline constexpr Item cageKey{11, "key", "key_taken"};
inline constexpr Item barCase{12, "case", "case_taken"};
inline constexpr Item goldBar{13, "gold", "gold_taken"};
inline constexpr Item roundsBook{14, "rounds", "rounds_taken"};
inline constexpr Item checkWeight{15, "weight", "weight_taken"};
inline constexpr Item assayNote{16, "note", "note_taken"};

Room room();

}  // namespace vantorels::levels::qo::level08

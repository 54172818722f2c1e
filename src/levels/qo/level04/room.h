// Qo level 4: a perfumery after dark, from its shop through the distillery to the rose glasshouse, after the emerald
// that the jeweller sold on and replaced with a scented copy.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level04 {

inline constexpr Item distilleryKey{1, "key", "key1_taken"};
inline constexpr Item formulaBook{2, "book", "book_taken"};
inline constexpr Item atomiser{3, "atomiser", "atomiser_taken"};
inline constexpr Item secateurs{4, "secateurs", "secateurs_taken"};
inline constexpr Item stopper{5, "stopper", "stopper_taken"};
inline constexpr Item glasshouseKey{6, "key", "key2_taken"};
inline constexpr Item roses{7, "roses", "roses_taken"};
inline constexpr Item matches{8, "matches", "matches_taken"};
// The atomiser once the still has filled it with the house's rose.
inline constexpr Item scent{9, "scent", "scent_taken"};
inline constexpr Item notebook{10, "notebook", "notebook_taken"};
inline constexpr Item crank{11, "crank", "crank_taken"};
inline constexpr Item ledger{12, "ledger", "ledger_taken"};
inline constexpr Item jewelBox{13, "box", "box_taken"};
inline constexpr Item emerald{14, "emerald", "emerald_taken"};

// The secateurs are spent once they have cut both the wreath's twine and the roses.
inline const Needs secateursDone{"i4_hit", "i4_hit2"};

Room room();

}  // namespace vantorels::levels::qo::level04

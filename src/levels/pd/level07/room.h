// Prandel level 7: the ring's man inside the customs house keeps its ledgers in the vault. The day-lit customs hall
// with its grilled counters, the clerks' room behind its gate, and the vault behind its round door.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level07 {

inline constexpr Item paperKnife{1, "paper knife", "knife_taken"};
inline constexpr Item stamp{2, "stamp", "stamp_taken"};
inline constexpr Item clerksLedger{3, "clerks' ledger", "ledger_taken"};
inline constexpr Item bulb{4, "lamp bulb", "bulb_taken"};
inline constexpr Item drawerKey{5, "drawer key", "drawerkey_taken"};
inline constexpr Item memo{6, "memo", "memo_taken"};
inline constexpr Item vaultWheel{7, "vault wheel", "wheel_taken"};
inline constexpr Item keyCard{8, "key card", "card_taken"};
inline constexpr Item boxKey{9, "box key", "boxkey_taken"};
inline constexpr Item ringLedger{10, "ring's ledger", "ringledger_taken"};

Room room();

}  // namespace vantorels::levels::pd::level07

// Qo level 1: an auction house at night, from its saleroom through the porters' store to the auctioneer's office,
// after the diamond that has gone from its case before the sale.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level01 {

inline constexpr Item storeKey{1, "key", "key1_taken"};
inline constexpr Item catalogue{2, "catalogue", "catalogue_taken"};
inline constexpr Item ticket{3, "ticket", "ticket_taken"};
inline constexpr Item screwdriver{4, "screwdriver", "screwdriver_taken"};
inline constexpr Item gavel{5, "gavel", "gavel_taken"};
inline constexpr Item crowbar{6, "crow bar", "crowbar_taken"};
inline constexpr Item fuse{7, "fuse", "fuse_taken"};
inline constexpr Item bust{8, "bust", "bust_taken"};
inline constexpr Item officeKey{9, "key", "key2_taken"};
inline constexpr Item lens{10, "lens", "lens_taken"};
inline constexpr Item ledger{11, "ledger", "ledger_taken"};
inline constexpr Item glassPane{12, "glass", "glass_taken"};
inline constexpr Item jewelCase{13, "box", "box_taken"};
inline constexpr Item diamond{14, "diamond", "diamond_taken"};

Room room();

}  // namespace vantorels::levels::qo::level01

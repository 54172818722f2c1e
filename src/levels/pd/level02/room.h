// Prandel level 2: silver from a robbed liner has turned up at the fish market. Through the market hall and the
// auctioneer's office into the cold store.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level02 {

inline constexpr Item icePick{1, "ice pick", "icepick_taken"};
inline constexpr Item gaffHook{2, "gaff hook", "gaff_taken"};
inline constexpr Item postcard{3, "postcard", "postcard_taken"};
inline constexpr Item officeKey{4, "key", "officekey_taken"};
inline constexpr Item catalogue{5, "catalogue", "catalogue_taken"};
inline constexpr Item receipt{6, "receipt", "receipt_taken"};
inline constexpr Item fuse{7, "fuse", "fuse_taken"};
inline constexpr Item valveWheel{8, "valve wheel", "wheel_taken"};
inline constexpr Item scraper{9, "scraper", "scraper_taken"};
inline constexpr Item crowbar{10, "crowbar", "crowbar_taken"};

Room room();

}  // namespace vantorels::levels::pd::level02

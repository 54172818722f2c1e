// Prandel level 1: the watchman of Pier 10 has not called in. From the quay through his hut to the customs shed.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::pd::level01 {

inline constexpr Item torch{1, "torch", "torch_taken"};
inline constexpr Item hutKey{2, "key", "hutkey_taken"};
inline constexpr Item screwdriver{3, "screwdriver", "screwdriver_taken"};
inline constexpr Item logbook{4, "logbook", "logbook_taken"};
inline constexpr Item photograph{5, "photograph", "photo_taken"};
inline constexpr Item oilCan{6, "oil can", "oilcan_taken"};
inline constexpr Item fuse{7, "fuse", "fuse_taken"};
inline constexpr Item craneKey{8, "key", "cranekey_taken"};
inline constexpr Item boltCutters{9, "bolt cutters", "cutters_taken"};
inline constexpr Item knife{10, "knife", "knife_taken"};

Room room();

}  // namespace vantorels::levels::pd::level01

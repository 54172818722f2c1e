// Zik level 8: a museum of arms after hours, from the service alley through the gallery to the range below it.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level08 {

inline constexpr Item plug{1, "plug", "plug_taken"};
inline constexpr Item bucketNote{2, "clue paper", "clue4_taken"};
inline constexpr Item pressButton{3, "press button", "pbtn_taken"};
inline constexpr Item colourNote{4, "clue paper", "cluecolor_taken"};
inline constexpr Item shutterKey{5, "key", "key1_taken"};
inline constexpr Item boxBullet{7, "bullet", "bullet_taken"};
inline constexpr Item bookBullet{8, "bullet", "bullet2_taken"};
inline constexpr Item cupboardBullet{9, "bullet", "bullet3_taken"};
inline constexpr Item scale{10, "scale", "vernierscale_taken"};
inline constexpr Item wheelStatue{11, "statue", "statue1_taken"};
inline constexpr Item hammer{12, "hammer", "hammer_taken"};
inline constexpr Item magLoader{13, "mag loader", "bulletpart_taken"};
inline constexpr Item lockStatue{14, "statue", "statue2_taken"};
inline constexpr Item emptyGun{15, "gun", "gun1_taken"};
inline constexpr Item spareBullet{16, "bullet", "bullet4_taken"};
inline constexpr Item targetNote{17, "clue paper", "cluepaper1_taken"};
inline constexpr Item doorKey{18, "key", "key2_taken"};
inline constexpr Item yellowBall{19, "ball", "yball_taken"};
inline constexpr Item switchNote{21, "clue paper", "cluepaper2_taken"};
inline constexpr Item loadedGun{22, "gun", "gun3_taken"};
inline constexpr Item blueBall{23, "ball", "bball_taken"};
inline constexpr Item weighedBullet1{24, "bullet", "bullet6_taken"};
inline constexpr Item weighedBullet2{25, "bullet", "bullet7_taken"};
inline constexpr Item ballNote{26, "clue paper", "cluepaper3_taken"};
inline constexpr Item valveWheel{27, "wheel", "wheel4_taken"};
inline constexpr Item screwdriver{28, "screwdriver", "screwdriver_taken"};
inline constexpr Item loadedMag{29, "mag loader", "bulletloaded_taken"};
inline constexpr Item weighedBullet3{30, "bullet", "bullet8_taken"};

Room room();

}  // namespace vantorels::levels::zik::level08

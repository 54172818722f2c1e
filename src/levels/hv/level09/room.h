// Holvane level 9: the crypt vault under the mausoleum, the family's hidden chapel and the lord's tomb, where the
// Violet Heart is set whole again and carried out past the one who came back for it.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level09 {

inline constexpr Item taper{1, "taper", "taper_taken"};
inline constexpr Item litTaper{2, "lit taper", "littaper_taken"};
inline constexpr Item chapelKey{3, "chapel key", "chapelkey_taken"};
inline constexpr Item signet{4, "signet ring", "signet_taken"};
inline constexpr Item crown{5, "crown", "crown_taken"};
inline constexpr Item sceptre{6, "sceptre", "sceptre_taken"};
inline constexpr Item tombKey{7, "tomb key", "tombkey_taken"};
inline constexpr Item violetGem{8, "violet gem", "gem_taken"};
inline constexpr Item heartSetting{9, "heart setting", "setting_taken"};
inline constexpr Item violetHeart{10, "Violet Heart", "heart_taken"};

Room room();

}  // namespace vantorels::levels::hv::level09

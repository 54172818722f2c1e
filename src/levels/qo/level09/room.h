// Qo level 9: a picture palace built like an Egyptian temple, on the night of a premiere. Qo comes in by the stage
// door to the dark auditorium, climbs behind the screen to the projection booth, and comes down to the foyer last,
// after the gilded sphinx that has gone from its plinth there.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level09 {

inline constexpr Item fuse{7, "fuse", "fuse_taken"};
inline constexpr Item brassKey{1, "key", "key1_taken"};
inline constexpr Item crowbar{6, "crow bar", "crowbar_taken"};
inline constexpr Item filmCan{8, "film", "can_taken"};
inline constexpr Item lens{10, "lens", "lens_taken"};
inline constexpr Item screwdriver{4, "screwdriver", "screwdriver_taken"};
inline constexpr Item programme{2, "programme", "programme_taken"};
inline constexpr Item logbook{11, "logbook", "logbook_taken"};
inline constexpr Item scissors{5, "scissors", "scissors_taken"};
inline constexpr Item cloakroomKey{9, "key", "key2_taken"};
inline constexpr Item stub{3, "ticket", "stub_taken"};
inline constexpr Item slide{12, "slide", "slide_taken"};
inline constexpr Item velvetBox{13, "box", "box_taken"};
inline constexpr Item sphinx{14, "sphinx", "sphinx_taken"};

Room room();

}  // namespace vantorels::levels::qo::level09

// Holvane level 3: the lord's library, his study and the gallery above them, where his journal lies torn.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::hv::level03 {

inline constexpr Item ladderHook{1, "ladder hook", "hook_taken"};
inline constexpr Item galleryKey{2, "gallery key", "gallerykey_taken"};
inline constexpr Item spellBook{3, "book of spells", "spellbook_taken"};
inline constexpr Item readingGlass{4, "reading glass", "glass_taken"};
inline constexpr Item starChart{5, "star chart", "chart_taken"};
inline constexpr Item tornPage1{6, "torn page", "page1_taken"};
inline constexpr Item tornPage2{7, "torn page", "page2_taken"};
inline constexpr Item tornPage3{8, "torn page", "page3_taken"};
inline constexpr Item journal{9, "journal", "journal_taken"};
inline constexpr Item ballroomKey{10, "ballroom key", "ballroomkey_taken"};

Room room();

}  // namespace vantorels::levels::hv::level03

// What the case menus are handed when they are made. Everything referred to outlives them.
#pragma once

#include <array>
#include <map>

#include "casemenus/menu_host.h"
#include "levels/common/level_container.h"

namespace vantorels::casemenus {

inline constexpr int caseCount = 4;

using LevelTable = std::map<int, levels::LevelClass>;   // by level number
using LevelTables = std::array<LevelTable, caseCount>;  // in the order of the case ids

struct MenuContext {
    stage::Stage& stage;
    platform::Services services;
    movie::MoviePtr mainMovie;  // its library holds `MoreGames`
    const LevelTables& levelTables;
    MenuHost& hub;
};

}  // namespace vantorels::casemenus

// The level container of a case whose levels keep their buttons in a row along the top.
#pragma once

#include <memory>
#include <string_view>

#include "levels/common/level_container.h"
#include "levels/common/room.h"

namespace vantorels::levels {

// `series` is the key of the level's series, which numbers it among all levels.
std::unique_ptr<LevelContainer> makeButtonRowLevel(Room room, std::string_view series);

}  // namespace vantorels::levels

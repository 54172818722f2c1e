// The level container of every Zik level.
#pragma once

#include <memory>

#include "levels/common/level_container.h"
#include "levels/common/room.h"

namespace vantorels::levels::zik {

std::unique_ptr<LevelContainer> makeLevel(Room room);

}  // namespace vantorels::levels::zik

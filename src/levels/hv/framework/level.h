// The level container of every Holvane level.
#pragma once

#include <memory>

#include "levels/common/level_container.h"
#include "levels/common/room.h"

namespace vantorels::levels::hv {

// How all Holvane levels differ from the template: the names of their movies' effects.
Options standardOptions();

std::unique_ptr<LevelContainer> makeLevel(Room room);

}  // namespace vantorels::levels::hv

// The level container of every Prandel level.
#pragma once

#include <memory>

#include "levels/common/level_container.h"
#include "levels/common/room.h"

namespace vantorels::levels::pd {

// How all Prandel levels differ from the template. Every one ends with a cut-scene; some open with one too.
Options standardOptions(bool opensWithCutScene);

std::unique_ptr<LevelContainer> makeLevel(Room room);

}  // namespace vantorels::levels::pd

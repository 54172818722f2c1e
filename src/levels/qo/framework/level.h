// The level container of every Qo level.
#pragma once

#include <memory>

#include "levels/common/level_container.h"
#include "levels/common/room.h"

namespace vantorels::levels::qo {

// How all Qo levels differ from Zik's, with the names that a level's movie gives its effects and its drag copy.
// A level without a closing comic sets `afterEnding` to "cong".
Options standardOptions(Sounds sounds, std::string dragCopy);

std::unique_ptr<LevelContainer> makeLevel(Room room);

}  // namespace vantorels::levels::qo

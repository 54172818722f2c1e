// The level container of every Qo level.
#pragma once

#include <memory>
#include <string_view>

#include "levels/common/level_container.h"
#include "levels/common/room.h"

namespace vantorels::levels::qo {

// How all Qo levels differ from Zik's, with the names that a level's movie gives its effects and its drag copy.
// A level without a closing comic sets `afterEnding` to "cong".
Options standardOptions(Sounds sounds, std::string dragCopy);
// The same for a level whose sounds are its own, with the info panel: its rewards are `oc`, its puzzles show no
// buttons before their clue, and a sound shuts the menu.
Options infoPanelOptions(Sounds sounds, std::string dragCopy);

// The same for a level whose effects are named after its number ("qo7click", "qo7slide" and so on, its cupboard's
// "qo7" + `cupboard`).
Options numberedOptions(int number, std::string_view cupboard = "cupboard");

std::unique_ptr<LevelContainer> makeLevel(Room room);

}  // namespace vantorels::levels::qo

// The screens before and after play. Each fills the stage.
#pragma once

#include "levels/common/art/chrome.h"

namespace vantorels::levels {

art::ClipArt titleScreen(const LevelLook& look, std::string_view bylineKey);
art::ClipArt instructionScreen(const LevelLook& look);
art::ClipArt completionScreen(const LevelLook& look);

}  // namespace vantorels::levels

// Every sentence of the game in all 21 languages. The table itself is texts.txt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/clip_art.h"

namespace vantorels::art {

bool hasText(std::string_view key);
std::vector<std::string_view> textKeys();

// The text of that key in the language of that code. Throws if the table lacks either.
const std::string& translated(std::string_view key, std::string_view language);

// A text clip: one frame for each language, labelled with its code. It shows the current language when it is built.
// The background, if any, is on every frame.
ClipArt textClip(std::string_view key, const Rect& area, const TextStyle& style = {}, const Picture& background = {});

}  // namespace vantorels::art

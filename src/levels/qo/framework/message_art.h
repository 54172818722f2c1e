// The box in which Qo says something over a screen.
#pragma once

#include <string_view>

#include "art/clip_art.h"
#include "levels/common/art/screen_art.h"

namespace vantorels::levels::qo {

// It is empty on "s1" and "s3". On "s2" it is 440 by 84 around the origin, with the text of that key and `btn`.
art::ClipArt messageBox(std::string_view key);

// Puts that box on the screen as the clip of that name, for a `remark`.
void say(ScreenArt& screen, const std::string& clip, std::string_view key, Point at);

}  // namespace vantorels::levels::qo

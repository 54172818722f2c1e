// What Qo says over a screen, until the player has answered with the message's button.
#pragma once

#include "levels/common/play.h"

namespace vantorels::levels::qo {

// A script for `onShow`. The clip speaks on every visit until it has been answered once, which sets the flag.
std::function<void(Play&)> remark(std::string clip, std::string flag);

}  // namespace vantorels::levels::qo

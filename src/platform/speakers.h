// Sound through the machine's audio device.
#pragma once

#include <memory>

#include "platform/audio.h"

namespace vantorels::platform {

// Silent if there is no such device.
std::unique_ptr<Audio> openSpeakers();

}  // namespace vantorels::platform

// Where the help pages lie. Whatever has no page has no address.
#pragma once

#include <optional>
#include <string>

#include "hub/hub_record.h"
#include "platform/settings.h"

namespace vantorels::hub {

std::optional<std::string> walkthroughUrl(const platform::Settings& settings, int globalLevel);
std::optional<std::string> skipvideoUrl(const platform::Settings& settings, const PuzzleVideo& video);

}  // namespace vantorels::hub

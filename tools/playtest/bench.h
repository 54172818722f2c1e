// Measures the painter: plays a walkthrough, painting every frame as a window of 1920 by 1080 would.
#pragma once

#include <iosfwd>
#include <string>

#include "playtest/level_name.h"
#include "playtest/walkthrough.h"

namespace vantorels::playtest {

// The figures, as one JSON object. Each frame is also written to `log`, if there is one, as a line of milliseconds,
// kind and screen. Throws Failure if the level is not finished.
std::string bench(const LevelName& level, const Walkthrough& steps, std::ostream* log = nullptr);

}  // namespace vantorels::playtest

// Plays a walkthrough from a fresh start, through the hub, to the completion screen and the tick on the level list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "playtest/game.h"
#include "playtest/level_name.h"
#include "playtest/report.h"
#include "playtest/walkthrough.h"

namespace vantorels::playtest {

struct WalkOptions {
    bool skip = false;                   // skip buttons are pressed in place of solving
    std::optional<std::uint64_t> chaos;  // its seed
    std::filesystem::path shots;         // a folder; empty for none
    double shotScale = 1;
    std::filesystem::path touches;          // a file for every touch, to play them again in a window; empty for none
    std::function<void(Game&)> afterSlice;  // see Game::Setup
};

// A failure is in the report, not thrown.
Report walk(const LevelName& level, const Walkthrough& steps, const WalkOptions& options = {});

}  // namespace vantorels::playtest

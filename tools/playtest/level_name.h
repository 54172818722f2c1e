// A level as the command line names it: zik1, qo2.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "levels/common/series.h"

namespace vantorels::playtest {

struct LevelName {
    levels::Series series;
    int number = 0;

    static LevelName parse(std::string_view text);  // throws Failure
    std::string text() const { return std::string(series.key) + std::to_string(number); }
    std::filesystem::path walkthroughFile() const;
};

// Every level of every case; each has its walkthrough.
std::vector<LevelName> allLevels();

}  // namespace vantorels::playtest

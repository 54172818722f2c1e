#include "playtest/level_name.h"

#include "playtest/failure.h"
#include "source_folder.h"

namespace vantorels::playtest {

std::vector<LevelName> allLevels() {
    std::vector<LevelName> all;
    for (const levels::Series& series : levels::allSeries) {
        for (int number = 1; number <= series.levelCount; ++number) all.push_back({series, number});
    }
    return all;
}

LevelName LevelName::parse(std::string_view text) {
    for (const LevelName& level : allLevels()) {
        if (level.text() == text) return level;
    }
    throw Failure("'" + std::string(text) + "' is no level; they are named like zik1, qo2, hv1 and pd1");
}

std::filesystem::path LevelName::walkthroughFile() const {
    const std::string folder = (number < 10 ? "level0" : "level") + std::to_string(number);
    return std::filesystem::path(SOURCE_FOLDER) / "src/levels" / series.key / folder / "walkthrough.txt";
}

}  // namespace vantorels::playtest

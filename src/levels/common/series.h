// The four case series: how many levels each has, what their movies are called and where they come from.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vantorels::levels {

struct Series {
    std::string_view key;  // its folder under src/levels
    int caseId;
    std::string_view caseCode;
    int levelCount;
    std::string_view moviePrefix;
    int lastPackaged;  // later levels are downloaded
    int firstGlobalLevel;

    // The file name, and the name that the movie is signed under.
    std::string movieName(int level) const { return std::string(moviePrefix) + std::to_string(level); }
    constexpr bool packaged(int level) const { return level <= lastPackaged; }
    constexpr int globalLevel(int level) const { return firstGlobalLevel + level - 1; }
};

// In the order of the case ids.
inline constexpr std::array<Series, 4> allSeries{{
    {"hv", 1, "HV", 9, "Holvane ", 2, 1},
    {"pd", 2, "PD", 12, "Prandel-", 2, 10},
    {"zik", 3, "ZIK", 35, "zik", 3, 22},
    {"qo", 4, "QO", 12, "QO_", 3, 57},
}};

// Where the downloaded level movies lie, below the asset server's base address.
inline constexpr std::string_view levelMovieFolder = "/vantorels_assets/assets1/";

constexpr const Series& seriesOfCase(int caseId) {
    return allSeries.at(caseId - 1);
}

// Null if no series has that key.
constexpr const Series* findSeries(std::string_view key) {
    for (const Series& series : allSeries) {
        if (series.key == key) return &series;
    }
    return nullptr;
}

}  // namespace vantorels::levels

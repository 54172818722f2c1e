#include "hub/economy/help_addresses.h"

#include <algorithm>
#include <array>

#include "levels/common/series.h"

namespace vantorels::hub {
namespace {

// For each case, one digit a level: how many of its puzzles have a video.
constexpr std::array<std::string_view, levels::allSeries.size()> videoCounts{
    "213322321",
    "252222323252",
    "21212223112313122111212212123131223",
    "233432333433",
};
static_assert(std::ranges::equal(videoCounts, levels::allSeries, {}, std::ranges::ssize, &levels::Series::levelCount));

// These pages were published under irregular names.
constexpr std::array<std::pair<PuzzleVideo, std::string_view>, 3> oddEndings{{
    {{3, 23, 1}, "l23-p1"},
    {{3, 25, 1}, "-l25p1"},
    {{4, 10, 4}, "-l10p4"},
}};

bool exists(const PuzzleVideo& video) {
    if (video.caseId < 1 || video.caseId > std::ssize(videoCounts)) return false;
    const std::string_view counts = videoCounts[video.caseId - 1];
    if (video.level < 1 || video.level > std::ssize(counts)) return false;
    return video.puzzle >= 1 && video.puzzle <= counts[video.level - 1] - '0';
}

std::string ending(const PuzzleVideo& video) {
    for (const auto& [odd, text] : oddEndings) {
        if (odd == video) return std::string(text);
    }
    return "-l" + std::to_string(video.level) + "-p" + std::to_string(video.puzzle);
}

}  // namespace

std::optional<std::string> walkthroughUrl(const platform::Settings& settings, int globalLevel) {
    for (const levels::Series& series : levels::allSeries) {
        if (globalLevel < series.globalLevel(1) || globalLevel > series.globalLevel(series.levelCount)) continue;
        const int level = globalLevel - series.firstGlobalLevel + 1;
        return settings.helpPageBase + settings.walkthroughNames.at(series.caseId - 1) + "-" + std::to_string(level);
    }
    return std::nullopt;
}

std::optional<std::string> skipvideoUrl(const platform::Settings& settings, const PuzzleVideo& video) {
    if (!exists(video)) return std::nullopt;
    return settings.helpPageBase + settings.videoNames.at(video.caseId - 1) + ending(video);
}

}  // namespace vantorels::hub

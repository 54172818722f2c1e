// Everything in which the four case menus differ.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "levels/common/series.h"

namespace vantorels::casemenus {

// What one menu alone does.
enum class Extra {
    None,
    TicksOnLeaving,       // a level left at "cong" is finished, whether or not it said so
    Policeman,            // on the list, in place of a loading picture; also the relay for cut-scenes
    HomeRecordsLanguage,  // Home on the list saves the language too
};

struct Case {
    levels::Series series;
    std::string_view saveFile;
    std::string_view levelClip = "gameMc";  // its path in a level's movie
    double menuScaleY = 1;
    std::optional<double> levelScaleY = 1;  // none: as the movie has it
    std::string_view titleButton = "Titlecontinue";
    std::string_view homeButton = "Home_btn";
    std::string_view helpButton = "helpbtn1";
    Extra extra = Extra::None;
};

inline constexpr std::array<Case, levels::allSeries.size()> cases{{
    {.series = levels::seriesOfCase(1),
     .saveFile = "HV1_08.conf",
     .levelClip = "gamecontainer.gameMc",
     .levelScaleY = std::nullopt,
     .homeButton = "Homebtn",
     .extra = Extra::TicksOnLeaving},
    {.series = levels::seriesOfCase(2),
     .saveFile = "TimeSave-1-75.conf",
     .levelScaleY = 1.15,
     .titleButton = "Titlecontinue2",
     .extra = Extra::Policeman},
    {.series = levels::seriesOfCase(3),
     .saveFile = "zikfile1_591.conf",
     .levelClip = "gamecontainer.gameMc",
     .menuScaleY = 1.15},
    {.series = levels::seriesOfCase(4),
     .saveFile = "QO_1.conf",
     .helpButton = "helpbtn11",
     .extra = Extra::HomeRecordsLanguage},
}};

constexpr const Case& caseOf(int caseId) {
    return cases.at(caseId - 1);
}

}  // namespace vantorels::casemenus

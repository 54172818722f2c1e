// Plays every level's walkthrough. A new level is a new file, not new code.

#include <gmock/gmock.h>

#include "levels/common/room.h"
#include "playtest/walk.h"

#define LEVEL(series, folder, number)             \
    namespace vantorels::levels::series::folder { \
    Room room();                                  \
    }
#include "level_list.inc"
#undef LEVEL

namespace vantorels::playtest {

void PrintTo(const LevelName& level, std::ostream* out) {
    *out << level.text();
}

namespace {

levels::Room roomOf(const LevelName& level) {
    static const std::map<std::string, levels::Room (*)()> rooms{
#define LEVEL(series, folder, number) {#series #number, levels::series::folder::room},
#include "level_list.inc"
#undef LEVEL
    };
    return rooms.at(level.text())();
}

// What a walk by hand has left undone: the deeds of the level's table that it never did (its locks, puzzles, drops,
// places and clicks; a wait is no deed of the player's), and the items that it never held.
std::vector<std::string> leftUndone(const levels::Room& room, const Report& report) {
    std::vector<std::string> undone;
    for (const levels::Screen& screen : room.screens)
        for (const levels::Fixture& fixture : screen.fixtures)
            for (const levels::Phase& phase : fixture.phases) {
                if (std::holds_alternative<levels::Await>(phase.task)) continue;
                for (const std::string& flag : phase.done().flags)
                    if (!report.flags.contains(flag)) undone.push_back(screen.label + " " + fixture.clip + " " + flag);
            }
    for (const levels::Item& item : room.items())
        if (!report.items.contains(item.id)) undone.push_back("item " + std::to_string(item.id));
    return undone;
}

class Level : public testing::TestWithParam<LevelName> {
protected:
    Report expectFinished(const WalkOptions& options) {
        Report report = walk(GetParam(), readWalkthrough(GetParam().walkthroughFile()), options);
        EXPECT_TRUE(report.finished) << report.failure;
        return report;
    }
};

// A walkthrough plays the whole level, the ways that are not needed too, so that no lock, puzzle or item goes untried.
TEST_P(Level, IsFinishedByHand) {
    const Report report = expectFinished({});
    EXPECT_THAT(leftUndone(roomOf(GetParam()), report), testing::IsEmpty());
}

TEST(Report, HasTheDialsAsTheyStoodWhenALockWithNoHandleOpened) {
    const LevelName level = LevelName::parse("zik33");
    const Report report = walk(level, readWalkthrough(level.walkthroughFile()), {});
    EXPECT_EQ(report.locks.at("puzzlesolved23"), (std::vector{5, 3, 6, 3, 2, 4}));
}

TEST_P(Level, IsFinishedWithSkips) {
    expectFinished({.skip = true});
}

TEST_P(Level, IsFinishedUnderChaos) {
    for (const std::uint64_t seed : {1, 2, 3}) expectFinished({.chaos = seed});
}

// Seeds under which chaos once found a fault, each with what it found: the disturbances they make are as they were, as
// long as the walkthrough is.
TEST(Chaos, FinishesUnderSeedsThatOnceFoundAFault) {
    struct Case {
        const char* level;
        std::uint64_t seed;
        const char* found;
    };
    for (const Case& known : {
             Case{"zik1", 903, "a find taken as the side bar closed up landed where its slot had not yet come"},
             Case{"qo6", 588, "a find taken just above the row of items lay over the row at its full size"},
         }) {
        const LevelName level = LevelName::parse(known.level);
        const Report report = walk(level, readWalkthrough(level.walkthroughFile()), {.chaos = known.seed});
        EXPECT_TRUE(report.finished) << known.level << " seed " << known.seed << " (" << known.found
                                     << "): " << report.failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::ValuesIn(allLevels()),
                         [](const auto& instance) { return instance.param.text(); });

}  // namespace
}  // namespace vantorels::playtest

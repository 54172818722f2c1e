// Plays every level's walkthrough. A new level is a new file, not new code.

#include <gtest/gtest.h>

#include "playtest/walk.h"

namespace vantorels::playtest {

void PrintTo(const LevelName& level, std::ostream* out) {
    *out << level.text();
}

namespace {

class Level : public testing::TestWithParam<LevelName> {
protected:
    void expectFinished(const WalkOptions& options) {
        const Report report = walk(GetParam(), readWalkthrough(GetParam().walkthroughFile()), options);
        EXPECT_TRUE(report.finished) << report.failure;
    }
};

TEST_P(Level, IsFinishedByHand) {
    expectFinished({});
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

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::ValuesIn(allLevels()),
                         [](const auto& instance) { return instance.param.text(); });

}  // namespace
}  // namespace vantorels::playtest

#include <gmock/gmock.h>

#include "playtest/failure.h"
#include "playtest/walkthrough.h"

namespace vantorels::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(WalkthroughFile, StepsRunOnOverLinesAndTapsAreSpeltOut) {
    const Walkthrough steps = parseWalkthrough(
        "# the cellar\n"
        "zoom1 - \n"
        "\n"
        "zoom2 solved use 5|6 box; tap lid board: n1*2  # the first row\n"
        "    n2\n"
        "    drag knob -10 2.5\n"
        "    trace board.n1 board.n3 board.n2\n"
        "    dials box:c1.a 7 12 by b\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].flag, "");
    EXPECT_EQ(steps[1].line, 4);

    const std::vector<Action>& actions = steps[1].actions;
    std::vector<std::string> tapped;
    for (const Action& action : actions) {
        if (const auto* tap = std::get_if<Tap>(&action)) tapped.push_back(tap->path);
    }
    EXPECT_THAT(tapped, ElementsAre("lid", "board.n1", "board.n1", "board.n2"));
    EXPECT_THAT(std::get<Use>(actions.front()).items, ElementsAre(5, 6));
    EXPECT_EQ(std::get<Point>(std::get<Drag>(actions.end()[-3]).to), (Point{-10, 2.5}));
    EXPECT_THAT(std::get<Trace>(actions.end()[-2]).paths, ElementsAre("board.n1", "board.n3", "board.n2"));
    const auto& dials = std::get<Dials>(actions.back());
    EXPECT_EQ(dials.prefix, "c1.a");
    EXPECT_THAT(dials.frames, ElementsAre(7, 12));
    EXPECT_EQ(dials.by, "b");
}

TEST(WalkthroughFile, AMistakeNamesItsLine) {
    for (const std::string step : {"zoom1", "zoom1 tap lid", "zoom1 - poke lid", "zoom1 - use key lid",
                                   "zoom1 - tap lid*x", "zoom1 - wait -5", "zoom1 - dials safe", "zoom1 - trace lid"}) {
        EXPECT_THAT([&] { parseWalkthrough("main1 -\n" + step); }, ThrowsMessage<Failure>(HasSubstr("line 2"))) << step;
    }
}

}  // namespace
}  // namespace vantorels::playtest

#include <gtest/gtest.h>

#include "levels/puzzles/way.h"

namespace vantorels::levels {
namespace {

TEST(SwipeWay, GoesByTheLongerLegAndAcrossOnATie) {
    const struct {
        Point travel;
        Way way;
    } cases[]{
        {{-30, 4}, Way::Left},  {{30, -29}, Way::Right}, {{5, -40}, Way::Up},
        {{-12, 13}, Way::Down}, {{20, 20}, Way::Right},  {{-20, -20}, Way::Left},
    };
    for (const auto& [travel, way] : cases) EXPECT_EQ(swipeWay(travel), way) << travel.x << ", " << travel.y;
}

}  // namespace
}  // namespace vantorels::levels

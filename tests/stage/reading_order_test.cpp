#include "stage/reading_order.h"

#include "stage_fixture.h"

namespace vantorels::stage {
namespace {

// Five steps 10 units apart, in a row that is itself moved and doubled, so that places are compared on the stage.
class ReadingOrder : public StageFixture {
protected:
    ReadingOrder() {
        row.setPose({.x = 100, .y = 20, .scaleX = 2, .scaleY = 2});
        for (int step = 0; step < 5; ++step) {
            steps.push_back(row.add(frames(1, {child("", block({0, 0, 8, 8}))}), "step" + std::to_string(step)));
            steps.back().setPosition({10.0 * step, 3});
        }
    }
    std::vector<double> across() const {
        std::vector<double> xs;
        for (const Clip& step : steps) xs.push_back(step.positionOnStage().x);
        return xs;
    }

    Clip row = root.add(frames(1), "row");
    std::vector<Clip> steps;
};

TEST_F(ReadingOrder, RunsFromTheRightInArabicAndBackFromTheLeftInEnglish) {
    const std::vector<double> fromTheLeft{100, 120, 140, 160, 180};
    readInOrder(steps, "english");
    EXPECT_EQ(across(), fromTheLeft);

    for (int again = 0; again < 2; ++again) {
        readInOrder(steps, "arabic");
        EXPECT_THAT(across(), ElementsAre(180, 160, 140, 120, 100));
    }
    EXPECT_EQ(steps[0].position(), Point(40, 3)) << "the place is given in the row's own units";
    EXPECT_EQ(steps[0].positionOnStage().y, 26);

    readInOrder(steps, "german");
    EXPECT_EQ(across(), fromTheLeft);
}

}  // namespace
}  // namespace vantorels::stage

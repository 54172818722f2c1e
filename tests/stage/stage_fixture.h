// A stage, a log of what happened on it, and short ways to write small timelines.
#pragma once

#include <utility>

#include <gmock/gmock.h>

#include "stage/scope.h"

namespace vantorels::stage {

using namespace std::chrono_literals;
using movie::Placement;
using movie::Timeline;
using testing::ElementsAre;
using testing::IsEmpty;

inline movie::ShapePtr block(const Rect& box) {
    movie::Path outline;
    outline.moveTo(box.at(0, 0)).lineTo(box.at(1, 0)).lineTo(box.at(1, 1)).lineTo(box.at(0, 1)).close();
    return std::make_shared<movie::Shape>(std::vector<movie::Mark>{movie::Fill{outline, movie::rgb(0)}});
}

inline movie::TimelinePtr made(Timeline timeline) {
    return std::make_shared<Timeline>(std::move(timeline));
}

inline movie::TimelinePtr frames(int count, std::vector<Placement> children = {}) {
    return made({.frameCount = count, .children = std::move(children)});
}

inline Placement child(std::string name, movie::Symbol symbol, int first = 1, int last = 99) {
    return {.symbol = std::move(symbol), .name = std::move(name), .firstFrame = first, .lastFrame = last};
}

class StageFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(stage.faults().size(), expectedFaults); }

    Script note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    void tap(Point at) {
        stage.pointerPress(at);
        stage.pointerRelease(at);
    }

    std::vector<std::string> log;
    std::size_t expectedFaults = 0;
    Stage stage;
    Clip root = stage.root();
};

}  // namespace vantorels::stage

#include "stage_fixture.h"

namespace vantorels::stage {
namespace {

class ScopeTest : public StageFixture {
protected:
    Scope scope{stage};
    Clip clip = root.add(frames(3), "clip");
};

TEST_F(ScopeTest, TimersRunInOrderAtTheirOwnTimeHoweverTimeIsSliced) {
    for (const Millis slice : {1000ms, 1ms, 8ms}) {
        const Millis start = stage.now();
        const auto stamp = [&](std::string name) {
            return [&, name] { log.push_back(name + std::to_string((stage.now() - start).count())); };
        };
        scope.every(400ms, stamp("every"));
        scope.after(500ms, [&] { scope.after(300ms, stamp("chained")); });
        scope.after(100ms, stamp("first"));
        scope.after(100ms, stamp("second"));
        clip.setScript(3, [&] {
            clip.stop();
            stamp("frame")();
        });
        clip.gotoAndPlay(1);
        while (stage.now() < start + 1s) stage.advance(slice);
        EXPECT_THAT(takeLog(), ElementsAre("frame67", "first100", "second100", "every400", "every800", "chained800"));
        scope.cancel();
    }
}

TEST_F(ScopeTest, AStillStageSaysHowLongItWillBeQuietAndLeapsOverIt) {
    EXPECT_EQ(stage.quietFor(), std::nullopt);
    const Millis century = 24h * 36500;
    scope.after(century, note("late"));
    EXPECT_EQ(stage.quietFor(), century);
    stage.advance(century);
    EXPECT_THAT(takeLog(), ElementsAre("late"));

    scope.everyFrame(note("frame"));
    EXPECT_EQ(stage.quietFor(), 34ms);
    stage.advance(1s);
    EXPECT_EQ(log.size(), 30u);
}

TEST_F(ScopeTest, ATweenEasesOutAndANewerOneTakesOverWhatItNames) {
    scope.tween(clip, {.position = Point{100, 0}, .alpha = 0, .time = 1s}, note("older"));
    stage.advance(500ms);
    EXPECT_DOUBLE_EQ(clip.position().x, 75);
    EXPECT_EQ(stage.quietFor(), 0ms);

    scope.tween(clip, {.position = Point{0, 40}, .time = 100ms}, note("newer"));
    stage.advance(1s);
    EXPECT_EQ(clip.pose(), (Pose{.x = 0, .y = 40, .alpha = 0}));
    EXPECT_THAT(log, ElementsAre("newer", "older"));
    EXPECT_FALSE(stage.moving());
}

TEST_F(ScopeTest, ATweenReportsItsEndLaterAlsoForNoTimeOrNoClip) {
    scope.tween(clip, {.scale = 2, .time = 0ms}, note("no time"));
    scope.tween(clip, {.rotation = 90}, note("removed"));
    scope.tween({}, {.rotation = 90}, note("absent"));
    EXPECT_THAT(log, IsEmpty());
    stage.advance(0ms);
    EXPECT_EQ(clip.pose().scaleY, 2);
    clip.remove();
    stage.advance(1s);
    EXPECT_THAT(log, ElementsAre("no time", "removed", "absent"));
}

TEST_F(ScopeTest, EverythingEndsWithItsScopeEvenFromInsideACallback) {
    auto own = std::make_unique<Scope>(stage);
    own->onEnd(note("older clean-up"));
    own->onEnd(note("newer clean-up"));
    own->tween(clip, {.position = Point{100, 0}, .time = 1s, .ease = Ease::Linear}, note("tween"));
    own->every(100ms, [&, words = std::string("the callback ran to its end")] {
        own.reset();
        log.push_back(words);
    });
    own->after(100ms, note("timer"));
    stage.advance(2s);
    EXPECT_THAT(takeLog(), ElementsAre("newer clean-up", "older clean-up", "the callback ran to its end"));
    EXPECT_DOUBLE_EQ(clip.position().x, 10);

    scope.everyFrame([&] { scope.close(); });
    scope.everyFrame(note("cancelled in the same frame"));
    stage.advance(1s);
    scope.after(0ms, note("ignored"));
    scope.onEnd(note("at once"));
    stage.advance(1s);
    EXPECT_THAT(log, ElementsAre("at once"));
}

TEST_F(ScopeTest, ARetiredObjectLastsUntilItsCallbackHasReturned) {
    auto owner = std::make_shared<Scope>(stage);
    owner->onEnd(note("destroyed"));
    owner->after(1ms, [&] {
        stage.retire(std::move(owner));
        clip.gotoAndStop(2);
        log.push_back("returning");
    });
    scope.after(1ms, note("next"));
    stage.advance(1ms);
    EXPECT_THAT(log, ElementsAre("returning", "destroyed", "next"));
}

TEST(StageTest, ScopesThatItsCallbacksOwnEndWithIt) {
    int ended = 0;
    {
        Stage stage;
        const auto owned = [&] {
            auto scope = std::make_shared<Scope>(stage);
            scope->onEnd([&] { ended += !stage.root().find("clip"); });
            return scope;
        };
        stage.root().add(frames(2), "clip").setScript(2, [scope = owned()] {});
        const auto timer = owned();
        timer->after(1s, [timer] {});
    }
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace vantorels::stage

#include "stage/scroll_bar.h"
#include "stage_fixture.h"

namespace vantorels::stage {
namespace {

// A floor with a panel on it, and a button on the panel.
class PointerTest : public StageFixture {
protected:
    Handler noteTarget(std::string what) {
        return [this, what](const PointerEvent& event) { log.push_back(what + " " + event.target.name()); };
    }

    static constexpr Point onButton{15, 15};
    static constexpr Point onPanel{80, 80};
    static constexpr Point onNothing{700, 400};

    Clip floor = root.add(block({0, 0, 300, 300}), "floor");
    Clip panel = root.add(frames(1, {child("", block({0, 0, 100, 100})),
                                     child("button", frames(1, {child("", block({10, 10, 20, 20}))}))}),
                          "panel");
    Clip button = panel["button"];
};

TEST_F(PointerTest, EventsBubbleOnceAndNameTheInnermostClip) {
    button.on(Pointer::Click, noteTarget("replaced"));
    button.on(Pointer::Click, noteTarget("button hears"));
    panel.on(Pointer::Click, noteTarget("panel hears"), "key");
    floor.on(Pointer::Click, noteTarget("floor hears"));
    tap(onButton);
    EXPECT_THAT(log, ElementsAre("button hears button", "panel hears button"));
    EXPECT_TRUE(stage.handCursor());
    stage.pointerMove(onPanel);
    EXPECT_FALSE(stage.handCursor());
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameLiveClip) {
    root.on(Pointer::Click, noteTarget("click"));
    stage.pointerPress(onButton);
    stage.pointerRelease(onPanel);

    stage.pointerPress(onButton);
    stage.pointerLeave();
    stage.pointerRelease(onButton);

    stage.pointerPress(onButton);
    button.remove();
    panel.add(block({10, 10, 20, 20}), "button");
    stage.pointerRelease(onButton);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PointerTest, OverAndOutFollowThePointer) {
    button.on(Pointer::Over, noteTarget("over"));
    button.on(Pointer::Out, noteTarget("out"));
    for (const Point at : {onButton, onButton + Point{1, 1}, onPanel, onButton}) stage.pointerMove(at);
    stage.pointerLeave();
    EXPECT_THAT(log, ElementsAre("over button", "out button", "over button", "out button"));
}

TEST_F(PointerTest, WhatIsTouched) {
    panel.setAlpha(0);
    EXPECT_EQ(stage.clipAt(onButton), button);
    button.hide();
    EXPECT_EQ(stage.clipAt(onButton), panel);
    button.show();
    panel.setTouch(Touch::None);
    EXPECT_EQ(stage.clipAt(onButton), floor);
    panel.setTouch(Touch::WiredOnly);
    EXPECT_EQ(stage.clipAt(onButton), floor);
    button.onPress([] {});
    EXPECT_EQ(stage.clipAt(onButton), button);
    EXPECT_EQ(stage.clipAt(onPanel), floor);

    const Clip strip =
        root.add(made({.children = {child("", block({0, 0, 10, 500}))}, .window = Rect{0, 0, 10, 50}}), "strip");
    strip.setPose(posed({400, 0}, 2));
    EXPECT_EQ(strip.bounds(), (Rect{400, 0, 20, 100}));
    EXPECT_EQ(stage.clipAt({415, 90}), strip);
    EXPECT_EQ(stage.clipAt({415, 110}), root);
}

// A point over a clip on its way is the same point of it where the tween leaves it, in the parent's scale, whether or
// not the clip takes input.
TEST_F(PointerTest, APointOverAMovingClipArrivesWithIt) {
    panel.setPose(posed({0, 0}, 2));
    panel.setInput(false);
    Scope scope(stage);
    scope.tween(button, {.position = Point{60, 0}, .time = 1s});
    stage.advance(500ms);
    const Point over = button.bounds().centre();
    EXPECT_EQ(stage.arrival(over + Point{2, 0}), (Point{(60 + 20) * 2 + 2, 40}));
    EXPECT_EQ(stage.arrival(onNothing), onNothing);
    stage.advance(1s);
    EXPECT_EQ(stage.arrival(onButton), onButton) << "at rest, nothing carries it";
}

TEST_F(PointerTest, ABlockedSubtreeHearsNothingAndCoversButTheRootHearsReleaseAndLeave) {
    for (const Clip& clip : {root, floor, button}) {
        clip.on(Pointer::Press, noteTarget("press"));
        clip.on(Pointer::Release, [this, clip](const PointerEvent&) { log.push_back("release at " + clip.name()); });
    }
    root.on(Pointer::Leave, noteTarget("leave"));
    panel.setInput(false);
    EXPECT_FALSE(stage.clipAt(onButton));
    stage.pointerPress(onButton);
    EXPECT_TRUE(stage.pointerDown());
    stage.pointerRelease(onPanel);
    EXPECT_EQ(stage.pointerPressedAt(), onButton) << "where a press that nobody heard was made is known";
    EXPECT_FALSE(stage.pointerDown());
    root.setInput(false);
    stage.pointerLeave();
    EXPECT_THAT(log, ElementsAre("release at ", "leave "));
}

TEST_F(PointerTest, HandlersMayRemoveClipsUnwireOthersAndDestroyTheirScope) {
    auto scope = std::make_unique<Scope>(stage);
    scope->onPress(button, [&, words = std::string("the first handler ran to its end")] {
        scope.reset();
        panel.remove();
        root.on(Pointer::Press, noteTarget("wired meanwhile"), "late");
        log.push_back(words);
    });
    scope->onPress(root, note("unwired"));
    panel.onPress(note("removed"));
    root.onPress(note("root"));
    tap(onButton);
    EXPECT_THAT(log, ElementsAre("the first handler ran to its end", "root"));
}

TEST_F(PointerTest, ADraggedClipKeepsItsGripAndLimitsAndIsPassedThrough) {
    panel.setScale(2);
    button.onPress([&] { button.startDrag(Rect{0, 0, 100, 500}); });
    root.on(Pointer::Release, noteTarget("release"));
    stage.pointerPress({30, 30});
    stage.pointerMove({70, 50});
    EXPECT_EQ(button.position(), (Point{20, 10}));
    EXPECT_EQ(stage.clipAt({70, 50}), panel);

    stage.pointerRelease(onNothing);
    EXPECT_EQ(button.position(), (Point{100, 185}));
    EXPECT_THAT(log, ElementsAre("release "));

    stage.pointerLeave();
    stage.pointerMove({30, 30});
    EXPECT_EQ(button.position(), (Point{100, 185}));
}

// A swipe is a press on the clip let go far enough off, wherever that is; a tap, a press elsewhere, or one taken away
// by the pointer leaving is none.
TEST_F(PointerTest, ASwipeReportsHowFarAPressOnItsClipWentBeforeItWasLetGo) {
    Scope scope(stage);
    std::vector<Point> swipes;
    scope.onSwipe(button, 8, [&](Point travel) { swipes.push_back(travel); });
    stage.pointerPress(onButton);
    stage.pointerRelease(onNothing);
    tap(onButton);
    stage.pointerPress(onButton);
    stage.pointerRelease(onButton + Point{5, -5});
    stage.pointerPress(onPanel);
    stage.pointerRelease(onNothing);
    stage.pointerPress(onButton);
    stage.pointerLeave();
    stage.pointerRelease(onNothing);
    stage.pointerPress(onButton);
    stage.pointerRelease(onButton + Point{-40, 3});
    EXPECT_THAT(swipes, ElementsAre(onNothing - onButton, Point{-40, 3}));
}

TEST_F(PointerTest, AScrollBarFollowsItsThumbAndItsTrack) {
    const Clip bar =
        root.add(frames(1, {child("track", block({0, 0, 20, 120})), child("thumb", block({0, -10, 20, 20}))}), "bar");
    bar.setPosition({500, 100});
    std::vector<double> reported;
    ScrollBar scroll(stage, bar, [&](double position) { reported.push_back(position); });

    stage.pointerPress({510, 105});
    stage.pointerMove({600, 130});
    stage.pointerMove({600, 400});
    stage.pointerRelease({600, 400});
    stage.pointerMove({510, 150});
    tap({510, 160});
    EXPECT_THAT(reported, ElementsAre(0.25, 1, 0.5));
    EXPECT_EQ(bar["thumb"].bounds().y, 150);
}

}  // namespace
}  // namespace vantorels::stage

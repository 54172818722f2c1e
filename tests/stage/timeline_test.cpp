#include "stage_fixture.h"

namespace vantorels::stage {
namespace {

using TimelineTest = StageFixture;

std::vector<std::string> namesIn(const Clip& clip) {
    std::vector<std::string> names;
    for (const Clip& each : clip.children()) names.push_back(each.name());
    return names;
}

TEST_F(TimelineTest, JumpsChainAtOnceAndAScriptGoesOnAfterRemovingItsOwnClip) {
    const Clip level = root.add(frames(2, {child("lock", frames(15), 1, 1)}), "level");
    const Clip lock = level["lock"];
    for (int frame = 2; frame < 15; ++frame) lock.setScript(frame, [=] { lock.gotoAndStop(frame + 1); });
    lock.setScript(15, [&, words = std::string("went on after its clip had gone")] {
        level.gotoAndStop(2);
        log.push_back(words);
    });
    level.setScript(2, note("level"));

    lock.gotoAndStop(2);
    EXPECT_THAT(log, ElementsAre("level", "went on after its clip had gone"));
    EXPECT_FALSE(lock);
}

TEST_F(TimelineTest, TheFrameShownRunsNothingAndAStopBeatsThePlayThatReachedIt) {
    const Clip clip = root.add(made({.frameCount = 5, .stops = {4}}), "clip");
    clip.setScript(2, [&] {
        log.push_back("two");
        clip.stop();
    });
    clip.gotoAndPlay(2);
    EXPECT_FALSE(clip.playing());
    clip.gotoAndStop(2);
    clip.gotoAndPlay(2);
    EXPECT_THAT(log, ElementsAre("two"));

    stage.advance(1s);
    EXPECT_EQ(clip.frame(), 4);
    EXPECT_FALSE(stage.moving());
}

TEST_F(TimelineTest, NewChildrenRunTheirFirstScriptsAfterTheScriptOfTheFrame) {
    const auto classy = made({.frameCount = 2, .className = "Classy"});
    stage.defineClass("Classy", [&](Clip clip) { log.push_back("class of " + clip.name()); });
    const Clip level = root.add(frames(2, {child("a", frames(1, {child("inner", classy)}), 2),
                                           child("moved", classy, 2), child("old", frames(1))}),
                                "level");
    level.setScript(2, [&] {
        level["a"].setScript(1, note("replaced"));
        level["a"].setScript(1, note("a"));
        level["moved"].gotoAndStop(2);
        level["old"].setScript(1, note("old"));
        level["old"].setScript(1, note("old"));
        level.add(classy, "added");
        log.push_back("level");
    });

    level.gotoAndStop(2);
    EXPECT_THAT(takeLog(), testing::UnorderedElementsAre("level", "old", "class of added", "a", "class of inner"));
    level["old"].setScript(1, note("bound outside a script"));
    root.add(classy, "direct");
    EXPECT_THAT(takeLog(), ElementsAre("class of direct"));

    level.gotoAndStop(1);
    level.gotoAndStop(2);
    EXPECT_EQ(log.front(), "level");
}

TEST_F(TimelineTest, AChildKeepsItsStateForItsSpanAndComesBackFreshAtItsDepth) {
    Placement slider = child("slider", frames(1), 1, 3);
    slider.keys = {{1, {.x = 0}}, {3, {.x = 20}}};
    const Clip level = root.add(frames(4, {child("back", frames(1)), slider, child("hud", frames(1))}), "level");
    const Clip first = level["slider"];
    level.gotoAndStop(2);
    EXPECT_EQ(first.position().x, 10);

    first.setPosition({77, 0});
    first.hide();
    level["back"].remove();
    level.gotoAndStop(3);
    EXPECT_EQ(first.position().x, 77);
    EXPECT_FALSE(first.visible());

    level.add(frames(1), "added");
    level.gotoAndStop(4);
    level.gotoAndStop(3);
    EXPECT_FALSE(first);
    EXPECT_EQ(level["slider"].position().x, 20);
    EXPECT_TRUE(level["slider"].visible());
    EXPECT_THAT(namesIn(level), ElementsAre("slider", "hud", "added"));
}

// Built anew, the frame's children stand as the movie places them, in their order, and what code added stays in front.
TEST_F(TimelineTest, ARebuildBringsTheFramesChildrenBackAsPlacedAndKeepsWhatCodeAdded) {
    const auto classy = made({.frameCount = 2, .className = "Classy"});
    stage.defineClass("Classy", [&](Clip clip) { log.push_back("class of " + clip.name()); });
    const Clip level =
        root.add(frames(2, {child("back", frames(1)), child("tile", classy), child("later", frames(1), 2)}), "level");
    level.setScript(1, note("frame"));
    const Clip tile = level["tile"];
    tile.setPosition({40, 5});
    tile.setScale(1.2);
    tile.setGlow(Glow{});
    tile.gotoAndStop(2);
    level["back"].remove();
    level.add(frames(1), "added");
    takeLog();

    level.rebuild();
    EXPECT_FALSE(tile);
    EXPECT_THAT(namesIn(level), ElementsAre("back", "tile", "added"));
    EXPECT_EQ(level["tile"].position(), (Point{0, 0}));
    EXPECT_EQ(level["tile"].pose().scaleX, 1);
    EXPECT_FALSE(level["tile"].glowing());
    EXPECT_EQ(level["tile"].frame(), 1);
    EXPECT_THAT(log, ElementsAre("class of tile"));
}

TEST_F(TimelineTest, AReparentedChildOutlivesItsSpan) {
    const Clip level = root.add(frames(2, {child("key", frames(1), 1, 1), child("hud", frames(1))}), "level");
    const Clip key = level["key"];
    key.reparent(level["hud"]);
    level.gotoAndStop(2);
    EXPECT_EQ(key.path(), "level.hud.key");

    level.reparent(key);
    expectedFaults = 1;
    EXPECT_EQ(level.parent(), root);
}

TEST_F(TimelineTest, LabelsClampingWrappingAndSyncedChildren) {
    Placement shadow = child("shadow", frames(3));
    shadow.synced = true;
    const Clip clip = root.add(made({.frameCount = 4, .labels = {{"open", 2}}, .children = {shadow}}), "clip");
    EXPECT_EQ(clip.label(), "");
    clip.gotoAndPlay(99);
    EXPECT_EQ(clip.frame(), 4);
    EXPECT_EQ(clip.label(), "open");
    EXPECT_EQ(clip["shadow"].frame(), 3);

    stage.advance(34ms);
    EXPECT_EQ(clip.frame(), 1);
    EXPECT_EQ(clip["shadow"].frame(), 1);
    stage.advance(966ms);
    EXPECT_EQ(clip.frame(), 2);  // 30 frames after the fourth
}

TEST_F(TimelineTest, ARemovedClipStopsAndRunsNothing) {
    const Clip remover = root.add(made({.frameCount = 2, .autoplay = true}), "remover");
    const Clip clip = root.add(made({.frameCount = 2, .autoplay = true}), "clip");
    remover.setScript(2, [&] {
        clip.remove();
        remover.remove();
    });
    clip.setScript(2, note("script"));
    clip.onEveryFrame(note("every frame"));
    stage.advance(1s);
    clip.gotoAndStop("no such label");
    clip["no.such.child"].play();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(stage.quietFor(), std::nullopt);
}

TEST_F(TimelineTest, LookupsSeeThroughUnnamedPartsAndMistakesAreFaults) {
    const auto part = frames(1, {child("knob", frames(7)), child("hinge", frames(1))});
    const Clip door = root.add(frames(3, {child("", part), child("knob", frames(2))}), "door");
    EXPECT_EQ(root["door.knob"].frameCount(), 2);
    EXPECT_EQ(door["hinge"].parent(), door);
    EXPECT_FALSE(root.find("hinge"));
    EXPECT_THAT(stage.faults(), IsEmpty());

    door["hnige"];
    door.gotoAndStop("opne");
    door.setText("x");
    door.setScript(2, [&] { door.gotoAndStop(3); });
    door.setScript(3, [&] { door.gotoAndStop(2); });
    door.gotoAndStop(2);
    expectedFaults = 4;
    EXPECT_THAT(stage.faults().front(), testing::HasSubstr("'door' has no child 'hnige'"));
}

TEST_F(TimelineTest, TheRevisionChangesWithThePictureAndOnlyThen) {
    const auto field = std::make_shared<const movie::Text>(movie::Text{.text = "0", .box = {0, 0, 9, 9}});
    const Clip clip = root.add(frames(3, {child("score", field), child("late", block({0, 0, 5, 5}), 3)}), "clip");
    const std::vector<Script> changes{
        [&] { clip.gotoAndStop(3); },  [&] { clip["score"].setText("1"); }, [&] { clip.setAlpha(0.5); },
        [&] { clip.setGlow(Glow{}); }, [&] { clip["score"].raise(); },      [&] { clip["late"].hide(); },
        [&] { clip["late"].show(); },  [&] { clip.find("late").remove(); },
    };
    for (const Script& change : changes) {
        const auto before = stage.revision();
        change();
        const auto after = stage.revision();
        EXPECT_NE(after, before);
        change();
        stage.advance(1s);
        stage.pointerMove({3, 3});
        EXPECT_EQ(stage.revision(), after);
    }
}

}  // namespace
}  // namespace vantorels::stage

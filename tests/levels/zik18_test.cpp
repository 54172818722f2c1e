// What the walkthrough of Zik level 18 does not reach: the slide board's least moves, the spanner's two uses, and the
// ways that open or close once.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "levels/common/game.h"
#include "levels/level_rig.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level18/room.h"

namespace vantorels::levels::zik::level18 {

movie::Movie draw();

namespace {

const GapSlideRules& slideRules(const Room& room) {
    const Solve& solve = std::get<Solve>(room.find("zoom19")->fixtures.front().phases.front().task);
    return dynamic_cast<const GapSlide&>(*solve.puzzle).rules();
}

// Searched a layer at a time from both ends, until the two meet.
int fewestMoves(const GapSlideRules& rules) {
    const auto key = [](const Layout& layout) {
        std::uint64_t packed = 0;
        for (const int picture : layout) packed = packed * 11 + picture;
        return packed;
    };
    std::array<std::unordered_map<std::uint64_t, int>, 2> seen;
    std::array<std::vector<Layout>, 2> rims{{{rules.start}, {rules.goal}}};
    seen[0][key(rules.start)] = 0;
    seen[1][key(rules.goal)] = 0;
    for (int depth = 0; depth < 40; ++depth) {
        const int side = rims[0].size() <= rims[1].size() ? 0 : 1;
        std::vector<Layout> next;
        int fewest = -1;
        for (const Layout& layout : rims[side]) {
            const int moves = seen[side][key(layout)];
            for (int place = 1; place <= std::ssize(layout); ++place) {
                const std::optional<int> gap = rules.destination(layout, place);
                if (!gap) continue;
                Layout moved = exchanged(layout, place, *gap);
                const std::uint64_t packed = key(moved);
                if (const auto met = seen[1 - side].find(packed); met != seen[1 - side].end()) {
                    const int through = moves + 1 + met->second;
                    if (fewest < 0 || through < fewest) fewest = through;
                }
                if (seen[side].emplace(packed, moves + 1).second) next.push_back(std::move(moved));
            }
        }
        if (fewest >= 0) return fewest;
        rims[side] = std::move(next);
    }
    return -1;
}

TEST(Zik18Rules, TheSlideBoardTakesTwentyThreeMovesAtTheFewest) {
    const Room level = room();
    EXPECT_EQ(fewestMoves(slideRules(level)), 23);
}

struct Zik18 : testing::Test, test::LevelRig {
    Zik18() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik18, TheSpannerKeepsItsSlotAfterOneUseAndLeavesAfterBoth) {
    resume("zoom17", {}, {spanner.id, scanner.id});
    use(spanner.id, "puz14");
    wait();
    EXPECT_TRUE(is("i10_hit"));
    tap("downbtn");
    tap("main3");
    tap("zoom21");
    EXPECT_EQ(inventory(), (std::vector<int>{spanner.id, scanner.id}));
    use(spanner.id, "puz18");
    wait();
    tap("downbtn");
    EXPECT_EQ(inventory(), (std::vector<int>{scanner.id}));
}

TEST_F(Zik18, TheGangwayGateBringsThePlayerBackToTheQuayOnceAndOpensTheWayAboard) {
    resume("zoom5", {}, {gateKey.id});
    use(gateKey.id, "puz5");
    wait(5s);
    EXPECT_EQ(screen(), "main1");
    EXPECT_TRUE(is("puzzlesolved5"));
    tap("zoom5");
    wait(5s);
    EXPECT_EQ(screen(), "zoom5");
    tap("main2");
    EXPECT_EQ(screen(), "main2");
}

TEST_F(Zik18, TheHatchClosesBehindTheKeyAndTheBrigOpens) {
    resume("zoom26", {"puzzlesolved26"}, {hatchKey.id});
    use(hatchKey.id, "puz23");
    wait(5s);
    EXPECT_EQ(screen(), "main3");
    EXPECT_FALSE(gameMc["zoom26"].visible());
    tap("main4");
    EXPECT_EQ(screen(), "main4");
}

TEST_F(Zik18, TheBoxTakesEitherOfTheTwoMiddleStepsAtEachOfThem) {
    for (const auto& order : {std::vector<int>{3, 4, 5, 2, 1}, std::vector<int>{3, 4, 2, 2, 1}}) {
        resume("main1", {"puzzlesolved7"}, {box.id});
        tap(slotOf(box.id));
        ASSERT_EQ(screen(), "iner4");
        for (const int tile : order) tap("puz29.t" + std::to_string(tile));
        EXPECT_TRUE(is("puzzlesolved34")) << testing::PrintToString(order);
    }
}

// A wrong tile goes down with the tiles before it, and a moment later they all come up; a tile pressed in that moment
// raises the others first and begins the entry anew.
TEST_F(Zik18, TheBoxRaisesItsTilesAMomentAfterAWrongOne) {
    resume("main1", {"puzzlesolved7"}, {box.id});
    tap(slotOf(box.id));
    ASSERT_EQ(screen(), "iner4");
    const auto down = [&](int tile) { return gameMc["puz29.t" + std::to_string(tile)].frame() == 2; };
    for (const int tile : {3, 4, 1}) tap("puz29.t" + std::to_string(tile));
    EXPECT_TRUE(down(3) && down(4) && down(1));
    wait(250ms);
    EXPECT_FALSE(down(3) || down(4) || down(1));

    for (const int tile : {3, 1}) tap("puz29.t" + std::to_string(tile));
    tap("puz29.t3");
    EXPECT_TRUE(down(3));
    EXPECT_FALSE(down(1));
    for (const int tile : {4, 2, 5, 1}) tap("puz29.t" + std::to_string(tile));
    EXPECT_TRUE(is("puzzlesolved34"));
}

// A wrong press on the hatch's studs, the first as well, is answered in sight and sound and then let go; a stud
// refused and at once pressed again as the right start stays down.
TEST_F(Zik18, TheHatchAnswersAWrongPressAndKeepsARightOneThatFollows) {
    resume("zoom10", {"puzzlesolved71", "puzzlesolved62"});
    const stage::Clip first = gameMc["puz10.t6"];
    const stage::Clip wrong = gameMc["puz10.t9"];
    const int refusals = timesPlayed("refused");
    tap("puz10.t9");
    EXPECT_EQ(wrong.frame(), 2);
    EXPECT_TRUE(wrong.glowing());
    EXPECT_EQ(timesPlayed("refused"), refusals + 1);
    wait(500ms);
    EXPECT_EQ(wrong.frame(), 1);
    EXPECT_FALSE(wrong.glowing());

    tap("puz10.t6");
    tap("puz10.t6");
    EXPECT_TRUE(first.glowing());
    tap("puz10.t6");
    wait(500ms);
    EXPECT_EQ(first.frame(), 2);
    EXPECT_FALSE(first.glowing());
    EXPECT_EQ(timesPlayed("refused"), refusals + 2);
}

// The note draws each path as one line: the hatch shows beside its badge that its studs are pressed one by one.
TEST_F(Zik18, TheHatchShowsThatItsStudsArePressedOneByOne) {
    resume("zoom10", {"puzzlesolved71", "puzzlesolved62"});
    const stage::Clip rule = gameMc["puz10." + std::string(KeyBoard::ruleName)];
    EXPECT_TRUE(rule.showing());
}

// What opens at one tap, on a close-up or in an inner view, slides open; it makes no click.
TEST_F(Zik18, WhatOpensAtOneTapSlides) {
    const std::vector<std::tuple<const char*, Needs, int, const char*>> clips{
        {"zoom27", {}, 0, "puz24"},
        {"zoom6", {}, 0, "puz6"},
        {"main2", {}, flask.id, "puz27"},
        {"main2", {}, ball.id, "puz26"},
    };
    for (const auto& [label, flags, opener, clip] : clips) {
        SCOPED_TRACE(clip);
        resume(label, flags, opener == 0 ? std::vector<int>{} : std::vector<int>{opener});
        if (opener != 0) tap(slotOf(opener));
        const int slides = timesPlayed("zik_slide");
        const int clicks = timesPlayed("zik_click");
        tap(clip);
        EXPECT_EQ(timesPlayed("zik_slide"), slides + 1);
        EXPECT_EQ(timesPlayed("zik_click"), clicks);
    }
}

// The counters of the sea chest turn in silence, and the button panel's four go down in silence once it has slid
// shut on its fourth button.
TEST_F(Zik18, TheCountersAndThePanelsButtonsMakeNoSound) {
    resume("zoom24", {"puzzlesolved79"});
    tap("puz21.h1");
    EXPECT_EQ(timesPlayed("zik_click"), 0);

    resume("zoom13", {"coin_hit1", "coin_hit2", "coin_hit3"}, {button6.id});
    use(button6.id, "puz11");
    EXPECT_EQ(timesPlayed("zik_slide"), 1);
    wait();
    const int clicks = timesPlayed("zik_click");
    tap("puz11.k1");
    EXPECT_TRUE(is("puzzlesolved78"));
    EXPECT_EQ(timesPlayed("zik_click"), clicks);
}

// The plunger's view stays open once the plunger is made and taken, until its close button takes the rubber away.
TEST_F(Zik18, TheRubbersViewWaitsForItsCloseButtonOnceThePlungerIsTaken) {
    resume("main1", {"obj8_taken", "obj20_taken"}, {plungerRubber.id, stick.id});
    tap(slotOf(plungerRubber.id));
    use(stick.id, "puz15");
    wait();
    tap("puz15.obj23");
    wait();
    ASSERT_TRUE(is("obj23_taken"));
    wait(5s);
    EXPECT_EQ(screen(), "iner8");
    tap("closeBtn");
    wait();
    EXPECT_EQ(inventory(), (std::vector<int>{plunger.id}));
}

// The flask's paper is blank until a plain tap brings out its paths, and nothing else on it says so: the hand that
// cues a tap does, from the first, as on every clue paper.
TEST_F(Zik18, TheFlasksBlankPaperCuesTheTapThatBringsOutItsPaths) {
    resume("main2", {"obj9_taken"}, {flask.id});
    tap(slotOf(flask.id));
    ASSERT_EQ(screen(), "iner2");
    EXPECT_TRUE(gameMc["puz27.openCue"].showing()) << "the paper asks for its tap at once";
    tap("puz27");
    wait();
    EXPECT_TRUE(is("puzzlesolved62"));
}

TEST_F(Zik18, ClosingAnInnerViewSoundsOnce) {
    resume("main2", {}, {flask.id});
    tap(slotOf(flask.id));
    const int before = timesPlayed("zik_arrowsnd");
    tap("closeBtn");
    EXPECT_EQ(screen(), "main2");
    EXPECT_EQ(timesPlayed("zik_arrowsnd"), before + 1);
}

// The book being read moves up a slot when the scanner before it is used up, and what it is made into is in sight in
// that slot on closing.
TEST_F(Zik18, TheBookBeingReadStaysInSightWhenTheSlotsCloseUpUnderIt) {
    resume("main4", {}, {scanner.id, codeBook.id, spanner.id});
    tap(slotOf(codeBook.id));
    ASSERT_EQ(screen(), "iner7");
    use(scanner.id, "puz32");
    wait();
    tap("closeBtn");
    EXPECT_EQ(inventory(), (std::vector<int>{readScanner.id, spanner.id}));
    for (const int slot : {1, 2}) {
        const stage::Clip shown = gameMc["mcContent.mcContainer.i" + std::to_string(slot)];
        EXPECT_TRUE(shown.visible()) << slot;
        EXPECT_EQ(shown.frame(), inventory()[slot - 1]) << slot;
    }
}

TEST_F(Zik18, SkippingDuringASlideDropsTheSlideAndOffersTheBox) {
    resume("zoom19", {"puzzlesolved61"}, {ball.id});
    tap("puz16.a3");  // beside the gap
    wait(100ms);
    tap("btnSkip");
    wait();
    EXPECT_TRUE(is("puzzlesolved19"));
    tap("puz16.obj14");
    wait();
    EXPECT_TRUE(is("obj14_taken"));
    EXPECT_EQ(inventory(), (std::vector<int>{box.id}));
}

// Between the end of the closing film and the completion, nothing answers, and the record is kept until then.
// The medallions are loose buttons, whose bare outline, a round cap over a stub and two wires, reads as a magnifying
// glass. Each waits on a seat: a round socket for its cap alone, over the ends of a red and a blue wire; on the deck's
// panel and in the cabin alike.
TEST_F(Zik18, TheMedallionsWaitOnWiredSeats) {
    for (const auto& [label, clip, item] :
         {std::tuple{"zoom13", "puz11.c1", button3.id}, {"zoom23", "puz20", button7.id}}) {
        resume(label, {}, {item});
        wait();
        EXPECT_TRUE(waitsOnAWiredSeat(clip));
    }
}

TEST_F(Zik18, TheLevelIsOnlyOverAtTheCompletionScreen) {
    resume("zoom30", {}, {pendrive.id});
    std::vector<Point> buttons{pointOn("Home_btn"), pointOn("pausebut")};
    use(pendrive.id, "puz25");
    for (int step = 0; step < 200 && screen() != "main4"; ++step) wait(50ms);
    ASSERT_EQ(screen(), "main4");
    buttons.push_back(gameMc["main3"].bounds().centre());
    const stage::Clip film = gameMc["zik"];
    for (int step = 0; step < 1000 && film.frame() < film.frameCount(); ++step) wait(10ms);
    ASSERT_EQ(film.frame(), film.frameCount());
    for (const Point button : buttons) tap(button);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(screen(), "main4");
    EXPECT_TRUE(is("puzzlesolved49"));
    wait(Game::endingBeat);
    EXPECT_EQ(screen(), "cong");
    EXPECT_FALSE(is("puzzlesolved49"));
    EXPECT_THAT(calls, testing::ElementsAre("More_object"));
}

TEST_F(Zik18, AGameSavedAfterTheLastPuzzleEndsOnceTheBrigIsShown) {
    resume("main3", {"i14_hit", "i24_hit", "puzzlesolved49"});
    EXPECT_TRUE(calls.empty());
    tap("main4");
    wait(10s);
    EXPECT_EQ(screen(), "cong");
    EXPECT_THAT(calls, testing::ElementsAre("More_object"));
}

}  // namespace
}  // namespace vantorels::levels::zik::level18

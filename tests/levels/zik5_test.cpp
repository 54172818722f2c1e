// What the walkthrough of Zik level 5 cannot show.
#include <cmath>
#include <deque>
#include <map>
#include <numbers>

#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level05/puzzles.h"
#include "levels/zik/level05/room.h"

namespace vantorels::levels::zik::level05 {

movie::Movie draw();

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// ---- The rules alone

Layout played(const std::vector<std::pair<int, int>>& jumps) {
    Layout layout = JumpRules::start();
    for (const auto& [from, to] : jumps) {
        const std::optional<int> over = JumpRules::over(layout, from, to);
        if (!over) ADD_FAILURE() << from << " to " << to << " is refused";
        if (!over) return layout;
        layout[to - 1] = layout[from - 1];
        layout[from - 1] = Hole;
        layout[*over - 1] = Hole;
    }
    return layout;
}

TEST(Zik5Pegs, AJumpNeedsAPegOfTheRightKindBetweenItsHoles) {
    const Layout start = JumpRules::start();
    EXPECT_FALSE(JumpRules::over(start, 14, 4));   // nothing on 9
    EXPECT_FALSE(JumpRules::over(start, 12, 22));  // nothing on 17
    EXPECT_FALSE(JumpRules::over(start, 12, 17));  // a step, not a jump
    EXPECT_EQ(JumpRules::over(start, 8, 18), 13);  // brass over steel
    EXPECT_FALSE(JumpRules::over(start, 6, 8));    // its landing hole is taken
    Layout same = start;
    same[7 - 1] = Brass;
    EXPECT_FALSE(JumpRules::over(same, 7, 17));  // brass may not jump brass where the kinds must differ
    // Where the jumped peg must be brass, either kind may jump it.
    Layout either(23, Hole);
    either[12 - 1] = Brass;
    for (const Peg jumping : {Brass, Steel}) {
        either[11 - 1] = jumping;
        EXPECT_EQ(JumpRules::over(either, 11, 13), 12);
    }
}

TEST(Zik5Pegs, BothEndingsSolveAndNoOtherLonePegDoes) {
    const Layout centre = played({{8, 18}, {6, 8}, {11, 13}, {13, 3}, {15, 17}, {21, 13}, {18, 8}, {3, 13}, {14, 12}});
    EXPECT_TRUE(JumpRules::solved(centre));
    const Layout top = played({{7, 9}, {14, 4}, {15, 17}, {6, 16}, {17, 9}, {21, 11}, {11, 13}, {13, 5}, {5, 3}});
    EXPECT_TRUE(JumpRules::solved(top));

    Layout wrongKind(23, Hole);
    wrongKind[12 - 1] = Steel;
    Layout elsewhere(23, Hole);
    elsewhere[13 - 1] = Brass;
    EXPECT_FALSE(JumpRules::solved(wrongKind));
    EXPECT_FALSE(JumpRules::solved(elsewhere));
    EXPECT_FALSE(JumpRules::solved(JumpRules::start()));
}

// Every layout that the three tokens can reach, breadth first: the goal is among them.
TEST(Zik5Sand, TheTokensCanReachTheirMarksFromTheStart) {
    std::map<Layout, int> slides{{SlideRules::start(), 0}};
    std::deque<Layout> waiting{SlideRules::start()};
    while (!waiting.empty() && !slides.contains(SlideRules::goal())) {
        const Layout layout = waiting.front();
        waiting.pop_front();
        for (int cell = 1; cell <= SlideRules::cells; ++cell) {
            if (layout[cell - 1] == 1) continue;
            for (const auto way : {SlideRules::Up, SlideRules::Right, SlideRules::Down, SlideRules::Left}) {
                Layout next = layout;
                std::swap(next[cell - 1], next[SlideRules::slid(layout, cell, way) - 1]);
                if (slides.emplace(next, slides[layout] + 1).second) waiting.push_back(next);
            }
        }
    }
    ASSERT_TRUE(slides.contains(SlideRules::goal()));
    EXPECT_GE(slides[SlideRules::goal()], 6);  // more than each token straight down
}

TEST(Zik5Sand, ATokenStopsBeforeAnotherAndAtTheEdge) {
    const Layout start = SlideRules::start();
    EXPECT_EQ(SlideRules::slid(start, 4, SlideRules::Right), 4);  // token 4 stands beside it
    EXPECT_EQ(SlideRules::slid(start, 5, SlideRules::Up), 5);     // the top row
    EXPECT_EQ(SlideRules::slid(start, 4, SlideRules::Down), 17);
    EXPECT_EQ(SlideRules::slid(start, 8, SlideRules::Left), 7);  // a missing cell beyond
}

// ---- In play

struct Zik5 : testing::Test, test::LevelRig {
    Zik5() : LevelRig(makeLevel, room(), draw()) {}

    void drag(const std::string& from, Point to, int steps = 12) {
        const Point start = pointOn(from);
        stage.pointerMove(start);
        stage.pointerPress(start);
        for (int step = 1; step <= steps; ++step) stage.pointerMove(start + (to - start) * (1.0 * step / steps));
        stage.pointerRelease(to);
    }
};

TEST_F(Zik5, CloseUpsThatNoScriptSendsBackStillLeadToTheirScene) {
    for (const char* label : {"zoom7", "zoom18"}) {
        resume(label, {"i14_hit"});
        tap("downbtn");
        wait();
        EXPECT_EQ(screen(), "main2") << label;
    }
    resume("zoom5");
    tap("downbtn");
    wait();
    EXPECT_EQ(screen(), "main1");
}

TEST_F(Zik5, AShellThatTouchesTheWireGoesBackAndLandedShellsDoNotOutlastAVisit) {
    // Before the field book is read no shell can be carried.
    resume("zoom33", {"puzzlesolved3"}, {book.id});
    const Point start = pointOn("m3zm33.d1");
    drag("m3zm33.d1", pointOn("m3zm33.hit"));
    EXPECT_TRUE(gameMc["m3zm33.d1"].visible());
    EXPECT_FALSE(gameMc["m3zm33.h1"].visible());
    EXPECT_TRUE(gameMc["mcHint_23"].visible());

    resume("zoom33", {"puzzlesolved3", "puzzlesolved6"}, {book.id});
    drag("m3zm33.d1", pointOn("m3zm33.uhit"));
    EXPECT_EQ(pointOn("m3zm33.d1"), start);
    EXPECT_TRUE(gameMc["m3zm33.d1"].visible());

    for (int shell = 1; shell <= 5; ++shell) drag("m3zm33.d" + std::to_string(shell), pointOn("m3zm33.hit"));
    EXPECT_FALSE(gameMc["m3zm33.d5"].visible());
    tap("downbtn");
    tap("zoom33");
    wait();
    EXPECT_TRUE(gameMc["m3zm33.d5"].visible());
    EXPECT_FALSE(gameMc["m3zm33.h5"].visible());

    for (int shell = 1; shell <= 6; ++shell) drag("m3zm33.d" + std::to_string(shell), pointOn("m3zm33.hit"));
    EXPECT_TRUE(is("num10_corrected"));
    // Each landing was written down, though none of them brought a shell back in place on the later visit.
    EXPECT_TRUE(is(numbered("dhit", 1, 6)));
    wait();
    EXPECT_THAT(inventory(), IsEmpty());
    EXPECT_EQ(screen(), "main3");
}

TEST_F(Zik5, AWayPressedBeforeAnyTokenIsChosenMovesNothing) {
    resume("zoom34");
    tap("m3zm34.h3");
    EXPECT_EQ(timesPlayed("refused"), 1);
    wait(100ms);
    EXPECT_TRUE(gameMc["m3zm34.c2.tapCue"].visible()) << "the tokens show that they are tapped first";
    wait();
    EXPECT_EQ(gameMc["m3zm34.i4"].frame(), 2);
    // A token is chosen as the finger comes down on it.
    const Point token = pointOn("m3zm34.i4");
    stage.pointerMove(token);
    stage.pointerPress(token);
    EXPECT_TRUE(gameMc["m3zm34.i4"].glowing());
    stage.pointerRelease(token);
    // An empty cell leaves the token chosen before.
    tap("m3zm34.i4");
    tap("m3zm34.i1");
    tap("m3zm34.h3");
    wait();
    EXPECT_EQ(gameMc["m3zm34.i4"].frame(), 1);
    EXPECT_EQ(gameMc["m3zm34.i17"].frame(), 2);
    EXPECT_EQ(gameMc["m3zm34.c2"].position(), gameMc["m3zm34.i17"].position()) << "its tap cue goes with it";
}

// The stick and the detector's rod are made into new items in their own views: once the new one is the player's,
// the view no longer shows the old one with its part lying beside it.
TEST_F(Zik5, AViewShowsNothingOfWhatItsItemWasOnceItIsMadeIntoAnother) {
    struct Case {
        Item held, part, made;
        Needs done;
        const char* view;
        const char* clip;
    };
    for (const auto& [held, part, made, done, view, clip] :
         {Case{stick1, threadPiece, longStick, {"stick1_taken", "i3_hit"}, "iner3", "iner3mc"},
          Case{detectorStick, display, bombDetector, {"lever_taken"}, "iner5", "iner5mc"}}) {
        SCOPED_TRACE(view);
        resume("main1", done, {held.id, part.id});
        tap(slotOf(held.id));
        wait();
        ASSERT_EQ(screen(), view);
        use(part.id, clip);
        wait(5s);
        ASSERT_EQ(screen(), view);
        const std::string lying = std::string(clip) + ".mc";
        ASSERT_TRUE(gameMc[lying].showing()) << "what was made lies in the view to be taken";
        tap(lying);
        wait();
        EXPECT_THAT(inventory(), ElementsAre(made.id));
        ASSERT_EQ(screen(), view) << "the view waits for its close button";
        const stage::Clip shown = gameMc[clip];
        EXPECT_LT(paintedShare(shown, shown.bounds()), 0.01) << "the view still shows the parts it was made of";
    }
}

TEST_F(Zik5, TheKnifeComesBackAfterItsFirstCutAndGoesAfterItsSecond) {
    resume("main1", {"cap_taken", "knife_taken"}, {cap.id, knife.id});
    tap(slotOf(cap.id));
    wait();
    use(knife.id, "iner1mc");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(cap.id, knife.id));
    EXPECT_TRUE(gameMc.find("iner1mc.mc").visible());

    resume("main1", {"cap_taken", "knife_taken", "thrad_taken", "i8_hit", "bomp_taken"},
           {knife.id, thread.id, bomb.id});
    tap(slotOf(bomb.id));
    wait();
    use(knife.id, "iner6mc");
    wait(5s);
    EXPECT_EQ(screen(), "iner6") << "the defused bomb's view waits for its close button";
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main1");
    EXPECT_THAT(inventory(), ElementsAre(thread.id));
}

// The fort's gate counts as open only once it has swung all the way: the way in then shows, and a visit cut short
// sees it swing again.
TEST_F(Zik5, TheGateIsOpenOnlyOnceItHasSwungToItsEnd) {
    resume("main2", {"i7_hit", "num3_corrected"});
    wait(100ms);
    EXPECT_FALSE(is("puzzlesolved10"));
    wait();
    EXPECT_TRUE(is("puzzlesolved10"));
}

TEST_F(Zik5, BinocularsAndMagnifierCanBeUsedAgainUntilTheirLocksOpen) {
    resume("main2", {"binocular_taken"}, {binocular.id});
    for (int look = 0; look < 2; ++look) {
        use(binocular.id, "view");
        wait(5s);
        EXPECT_THAT(inventory(), ElementsAre(binocular.id)) << look;
    }
    resume("zoom31", {"mask_taken", "i21_hit"}, {magnifier.id});
    EXPECT_FALSE(gameMc["m3zm31.clue"].visible());
    for (int look = 0; look < 2; ++look) {
        use(magnifier.id, "m3zm31");
        wait(8s);
        EXPECT_THAT(inventory(), ElementsAre(magnifier.id)) << look;
        // The painting has swung back to wait for the magnifier, but the engraving it showed stays readable.
        EXPECT_TRUE(gameMc["m3zm31.clue"].visible()) << look;
    }
    resume("zoom32", {"mask_taken", "i21_hit", "i22_hit"}, {magnifier.id});
    turnDials("m3zm32.n", {4, 2, 1, 3});
    tap("m3zm32.lock7");
    wait();
    EXPECT_TRUE(is("num11_corrected"));
    EXPECT_THAT(inventory(), IsEmpty());
}

TEST_F(Zik5, TheBinocularsHintGoesOnceTheGateLockIsOpen) {
    resume("main2", {"binocular_taken"}, {binocular.id});
    EXPECT_FALSE(gameMc["mcHint_12"].visible()) << "one hint at a time: the chain's comes first";
    resume("main2", {"binocular_taken", "i7_hit"}, {binocular.id});
    EXPECT_TRUE(gameMc["mcHint_12"].visible());
    resume("main2", {"binocular_taken", "i14_hit", "num3_corrected"});
    EXPECT_FALSE(gameMc["mcHint_12"].visible());
}

// The clue is the lit dot around each knob: a knob turned until its lamp lights must point at that dot.
TEST_F(Zik5, EachKnobLightsItsLampWhereItPointsAtItsLitDot) {
    resume("zoom28", {"i20_hit"});
    for (int knob = 1; knob <= 3; ++knob) {
        const std::string number = std::to_string(knob);
        for (int turn = 0; turn < KnobRules::places && gameMc["m3zm28.l" + number].frame() != 2; ++turn)
            tap("m3zm28.n" + number);
        ASSERT_EQ(gameMc["m3zm28.l" + number].frame(), 2) << knob;
        const Point toDot = gameMc["m3zm28.a" + number].position() - gameMc["m3zm28.n" + number].position();
        const double degrees = std::remainder(std::atan2(toDot.x, -toDot.y) * 180 / std::numbers::pi, 360);
        const double pointing = KnobRules::bearing(gameMc["m3zm28.n" + number].frame());
        EXPECT_NEAR(std::remainder(degrees - pointing, 360), 0, 1) << knob;
    }
    EXPECT_TRUE(is("num9_corrected"));
}

// A jump refused answers where the peg would have landed: that hole flashes red. Some lines may be jumped one way
// only, and a peg that may not go back the way another came is refused so too.
TEST_F(Zik5, ARefusedJumpFlashesTheHoleItWouldLandIn) {
    const Layout start = played({{8, 18}});
    std::optional<std::pair<int, int>> refused;
    for (const JumpRules::Jump& jump : JumpRules::jumps()) {
        const int from = jump.to;
        const int to = jump.from;
        if (start[from - 1] != Hole && start[jump.over - 1] != Hole && start[to - 1] == Hole &&
            !JumpRules::over(start, from, to))
            refused = {from, to};
    }
    ASSERT_TRUE(refused);
    const auto [from, to] = *refused;
    const std::string landing = "puzz2.i" + std::to_string(to);
    resume("zoom17");
    tap("puzz2.i8");
    tap("puzz2.i18");
    wait();
    tap("puzz2.i" + std::to_string(from));
    tap(landing);
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(gameMc[landing].glowing());
    EXPECT_FALSE(gameMc["puzz2.i" + std::to_string(JumpRules::between(from, to))].glowing());
    wait();
    EXPECT_EQ(gameMc["puzz2.i" + std::to_string(from)].frame(), start[from - 1]);
    EXPECT_EQ(gameMc[landing].frame(), Hole);
}

// A chosen peg lights the holes it may land in now, and no others; tapping any peg lets it go.
TEST_F(Zik5, AChosenPegLightsWhereItMayLand) {
    const Layout start = JumpRules::start();
    const auto glowing = [this] {
        std::vector<int> holes;
        for (int hole = 1; hole <= 23; ++hole) {
            if (gameMc["puzz2.i" + std::to_string(hole)].glowing()) holes.push_back(hole);
        }
        return holes;
    };
    resume("zoom17");
    for (int hole = 1; hole <= 23; ++hole) {
        if (start[hole - 1] == Hole) continue;
        tap("puzz2.i" + std::to_string(hole));
        std::vector<int> lit = JumpRules::landings(start, hole);
        lit.push_back(hole);
        std::ranges::sort(lit);
        EXPECT_EQ(glowing(), lit) << "the peg on " << hole;
        tap("puzz2.i" + std::to_string(hole));
        EXPECT_THAT(glowing(), IsEmpty()) << "the chosen peg tapped again is let go";
    }
    EXPECT_EQ(JumpRules::landings(start, 12), (std::vector{2, 10, 20}));
    const int other =
        static_cast<int>(std::ranges::find_if(start, [](int peg) { return peg != Hole; }) - start.begin()) + 1;
    ASSERT_NE(other, 12);
    tap("puzz2.i12");
    tap("puzz2.i" + std::to_string(other));
    EXPECT_THAT(glowing(), IsEmpty()) << "another peg lets the chosen one go and is not chosen itself";
    // Every line on the board carries a jump one way or the other.
    const JumpBoard board;
    for (int from = 1; from <= 23; ++from) {
        for (const int to : board.links()[from - 1]) EXPECT_NE(JumpRules::between(from, to), 0) << from << "-" << to;
    }
}

TEST_F(Zik5, TheKeypadTakesItsFourKeysInTurnAndOnlyOnceItsNoteIsSeen) {
    resume("main3", {"mobile_taken"}, {mobile.id});
    tap(slotOf(mobile.id));
    wait();
    for (const char* key : {"n1", "n2", "n3", "n4"}) tap(std::string("mobile.") + key);
    wait();
    EXPECT_FALSE(is("num12_corrected"));
    EXPECT_EQ(gameMc["mobile.n1"].frame(), 1);  // no key went down
    EXPECT_TRUE(gameMc["mcHint_17"].visible());

    resume("main3", {"mobile_taken", "clue3_saw"}, {mobile.id});
    tap(slotOf(mobile.id));
    wait();
    for (const char* key : {"n1", "n2", "n5", "n2", "n1", "n2", "n3", "n4"}) {
        tap(std::string("mobile.") + key);
        wait(300ms);
    }
    EXPECT_TRUE(is("num12_corrected"));
}

}  // namespace
}  // namespace vantorels::levels::zik::level05

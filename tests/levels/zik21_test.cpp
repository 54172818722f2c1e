// What the walkthrough of Zik level 21 does not reach: the flag board's solved animation, which leaves the rest of the
// keeper's room live; the emptied containers, which wait for their views to close; the scenes' copies, which
// give nothing.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level21/puzzles.h"
#include "levels/zik/level21/room.h"

namespace vantorels::levels::zik::level21 {

movie::Movie draw();

namespace {

struct Zik21 : testing::Test, test::LevelRig {
    Zik21() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik21, ASkipDuringACordsSwapPlaysTheBoardOpenWithInputOn) {
    resume("zoom15");
    tap("zm15_mc.n7");
    EXPECT_FALSE(gameMc["zm15_mc"].input());
    tap("btnSkip");
    EXPECT_TRUE(is("puzzlesolved36"));
    wait(100ms);
    EXPECT_GT(gameMc["zm15_mc"].frame(), 1);
    EXPECT_TRUE(gameMc.input());
    EXPECT_TRUE(gameMc["zm15_mc"].input());

    wait(3s);
    EXPECT_EQ(gameMc["zm15_mc"].frame(), gameMc["zm15_mc"].frameCount());
    tap("zm15_mc.oc");
    wait(2s);
    EXPECT_TRUE(is("obj12_taken"));
}

// The board stays live while a line of flags swaps round: a press on another line meanwhile is kept, and made once
// the swap has ended, in turn.
TEST_F(Zik21, APressOnALineWhileAnotherSwapsIsMadeOnceItHasEnded) {
    resume("zoom15");
    wait();
    const FlagBoard board;
    const Point second = pointOn("zm15_mc.n1");
    tap("zm15_mc.n7");
    wait(100ms);
    ASSERT_FALSE(gameMc["zm15_mc"].input()) << "the flags are on their way";
    tap(second);
    wait(50ms);
    EXPECT_FALSE(gameMc[tapRingName].showing()) << "the press is kept, not told that nothing is there";
    wait();
    const Layout expected = board.rules().turned(board.rules().turned(board.rules().start, 7), 1);
    for (int place = 1; place <= std::ssize(expected); ++place)
        EXPECT_EQ(gameMc["zm15_mc.q" + std::to_string(place)].frame(), expected[place - 1]) << "place " << place;
}

TEST_F(Zik21, LeavingWhileTheBoardOpensFindsItOpenOnTheWayBack) {
    resume("zoom15");
    tap("btnSkip");
    wait(100ms);
    tap("downbtn");
    EXPECT_EQ(screen(), "main2");
    wait(3s);
    tap("zoom15");
    wait(500ms);
    EXPECT_EQ(gameMc["zm15_mc"].frame(), gameMc["zm15_mc"].frameCount());
    EXPECT_FALSE(gameMc["btnSkip"].visible());
    EXPECT_FALSE(gameMc["mcVideo_01"].visible());
    EXPECT_TRUE(gameMc["zm15_mc.oc"].visible());
}

// A lock's handle keeps its frame while the code swings the lock open, and shows itself turned once it has: at the
// end of the opening, on the scene's copy and on every later visit.
TEST_F(Zik21, AHandleShowsItselfTurnedOnceItsLockHasOpened) {
    resume("zoom11", {"puzzlesolved4"});
    wait(1s);
    turnDials("zm11_mc.n", {5, 4, 2, 6, 3});
    tap("zm11_mc.lock1");
    EXPECT_TRUE(is({"puzzlesolved5"}));
    wait(100ms);
    EXPECT_GT(gameMc["zm11_mc"].frame(), 1);
    EXPECT_EQ(gameMc["zm11_mc.lock1"].frame(), 1);
    wait();
    EXPECT_EQ(gameMc["zm11_mc"].frame(), gameMc["zm11_mc"].frameCount());
    EXPECT_EQ(gameMc["zm11_mc.lock1"].frame(), 2);
    tap("downbtn");
    wait();
    EXPECT_EQ(screen(), "main2");
    EXPECT_EQ(gameMc["zm11_mc.lock1"].frame(), 2);
    tap("zoom11");
    wait(1s);
    EXPECT_EQ(gameMc["zm11_mc.lock1"].frame(), 2);
}

// The crown safe opens to its code whether or not the niche behind the net has shown it, so it wears the niche's
// badge lit from the start, in its close-up and on the keeper's room alike, with no "?" to ask for what it does not
// wait for.
TEST_F(Zik21, TheCrownSafeWearsTheNichesBadgeLitAndOpensBeforeTheNicheIsOpen) {
    for (const char* where : {"zoom17", "main2"}) {
        resume(where);
        const stage::Clip badge = gameMc.find("zm17_mc").find(Lock::clueBadge);
        ASSERT_TRUE(badge && badge.showing()) << where;
        EXPECT_EQ(badge.frame(), 2) << where;
    }
    resume("zoom17");
    wait(1s);
    turnDials("zm17_mc.n", {9, 5, 7, 6});
    tap("zm17_mc.lock1");
    EXPECT_TRUE(is("puzzlesolved11"));
}

// A container whose content has been taken stays in its slot while its view is open, and goes as the view closes;
// closing another view afterwards takes nothing more.
TEST_F(Zik21, AnEmptiedMoneybagLeavesAsItsViewCloses) {
    resume("main2", {"obj14_taken", "obj8_taken"}, {14, 8});
    tap(slotOf(14));
    EXPECT_EQ(screen(), "iner4");
    tap("in4_mc");
    wait();
    tap("in4_mc.oc");
    wait();
    EXPECT_EQ(screen(), "iner4");
    EXPECT_EQ(inventory(), (std::vector<int>{14, 8, 26}));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main2");
    EXPECT_EQ(inventory(), (std::vector<int>{8, 26}));

    tap(slotOf(8));
    EXPECT_EQ(screen(), "iner2");
    tap("closeBtn");
    wait();
    EXPECT_EQ(inventory(), (std::vector<int>{8, 26}));
}

// A scene shows its close-ups as they stand, but what lies open in one is taken only there.
TEST_F(Zik21, AnOpenedPropOnItsSceneOnlyLeadsToItsCloseUp) {
    resume("main1", {"puzzlesolved1"});
    EXPECT_EQ(gameMc["zm1_mc"].frame(), gameMc["zm1_mc"].frameCount());
    tap(gameMc["zm1_mc.oc"].bounds().centre());
    wait();
    EXPECT_FALSE(is("obj1_taken"));
    EXPECT_EQ(screen(), "zoom1");
    tap("zm1_mc.oc");
    wait();
    EXPECT_TRUE(is("obj1_taken"));
}

}  // namespace
}  // namespace vantorels::levels::zik::level21

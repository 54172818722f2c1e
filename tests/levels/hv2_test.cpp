// The rules of Holvane level 2 that its walkthrough does not reach.
#include "levels/hv/framework/level.h"
#include "levels/hv/level02/room.h"
#include "levels/level_rig.h"

namespace vantorels::levels::hv::level02 {

movie::Movie draw();

namespace {

struct HolvaneLevel2 : testing::Test, test::LevelRig {
    HolvaneLevel2() : LevelRig(makeLevel, room(), draw()) {}

    int china(int position) const { return (*this)["china.i" + std::to_string(position)].frame(); }

    void ring(const std::vector<int>& bells) {
        for (const int bell : bells) {
            tap("bells.n" + std::to_string(bell));
            wait(400ms);
        }
    }
};

// The order of the bells is found on the slate; before that no order opens the board.
TEST_F(HolvaneLevel2, TheBellsAnswerOnlyOnceTheSlateHasBeenRead) {
    resume("zoom10", "bellcase_open");
    ring({3, 1, 5, 2});
    EXPECT_FALSE(is("bells_rung"));

    resume("zoom10", {"bellcase_open", "slate_read"});
    ring({3, 1, 2});
    EXPECT_FALSE(is("bells_rung"));
    ring({3, 1, 5, 2});
    EXPECT_TRUE(is("bells_rung"));
}

// The clock's and the sideboard's clues are each split over two views: the right answer opens its lock only once both
// halves have been seen, whichever one was seen first.
TEST_F(HolvaneLevel2, ALockWithASplitClueOpensOnlyOnceBothHalvesAreSeen) {
    struct Case {
        std::string screen, lock;
        std::vector<int> answer;
        std::string half1, half2, solved;
    };
    for (const Case& lock :
         {Case{"zoom2", "clock", {3, 9, 6, 12}, "menu_read", "tray_seen", "clock_open"},
          Case{"zoom5", "sideboard", {2, 5, 1, 4}, "stilllife_seen", "portrait_moved", "sideboard_open"}}) {
        SCOPED_TRACE(lock.lock);
        for (const std::string& half : {lock.half1, lock.half2}) {
            resume(lock.screen, {half});
            turnDials(lock.lock + ".n", lock.answer);
            tap(lock.lock + ".lock1");
            wait();
            EXPECT_FALSE(is(lock.solved)) << half;
        }
        resume(lock.screen, {lock.half1, lock.half2});
        turnDials(lock.lock + ".n", lock.answer);
        tap(lock.lock + ".lock1");
        wait();
        EXPECT_TRUE(is(lock.solved));
    }
}

// A plate asked to change places with one that is not beside it says no and stays; a neighbour moves.
TEST_F(HolvaneLevel2, APlateRefusesAPlaceThatIsNotBesideIt) {
    resume("zoom7");
    tap("china.i1");
    tap("china.i6");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_EQ(china(1), 2);
    EXPECT_EQ(china(6), 4);

    tap("china.i1");
    tap("china.i2");
    wait(1s);
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_EQ(china(1), 1);
}

}  // namespace
}  // namespace vantorels::levels::hv::level02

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

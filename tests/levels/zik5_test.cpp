// What the walkthrough of Zik level 5 cannot show.
#include <deque>
#include <map>

#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level05/puzzles.h"
#include "levels/zik/level05/room.h"

namespace vantorels::levels::zik::level05 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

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

TEST_F(Zik5, ShellsLandInTheCrateUnlessTheyTouchTheWire) {
    resume("zoom33", {"puzzlesolved3", "puzzlesolved6"}, {book.id});
    const Point crate = pointOn("m3zm33.hit");
    for (int shell = 1; shell <= 6; ++shell) {
        drag("m3zm33.d" + std::to_string(shell), crate);
        EXPECT_FALSE(gameMc["m3zm33.d" + std::to_string(shell)].visible()) << shell;
    }
}

}  // namespace
}  // namespace vantorels::levels::zik::level05

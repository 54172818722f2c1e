// A board whose power has not come takes no press: from the first one, every press answers as a thing not ready, its
// lamps stay dark, and a whole code keyed in meanwhile is told that it waits, never that it is right or wrong.
#include <gtest/gtest.h>

#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level06/room.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level31/room.h"

namespace vantorels::levels {
namespace zik::level31 {
movie::Movie draw();
}
namespace qo::level06 {
movie::Movie draw();
}

namespace {

using namespace std::chrono_literals;

std::vector<std::string> runs(std::initializer_list<std::pair<const char*, int>> keys) {
    std::vector<std::string> code;
    for (const auto& [key, times] : keys) code.insert(code.end(), times, key);
    return code;
}

struct DeadBoard {
    const char* name;
    test::LevelRig::Make make;
    Room (*room)();
    movie::Movie (*draw)();
    std::string view;
    Needs flags;  // as far as the board, without its power
    std::string board;
    std::vector<std::string> code;
    std::string solved;
    stage::Millis between;  // a lever swings over and back before the next pull
};

const DeadBoard deadBoards[] = {
    {"the cellar's number panel",
     zik::makeLevel,
     zik::level31::room,
     zik::level31::draw,
     "zoom15",
     Needs{"ball_hitted1", "ball_hitted2"},
     "accessMc",
     {"q7", "q8", "q6", "q9", "q5"},
     "puzzlesolved3",
     200ms},
    {"the dam's lever machine",
     qo::makeLevel,
     qo::level06::room,
     qo::level06::draw,
     "zoom20",
     Needs{"doorlever_hit"},
     "puzz20",
     {"c1", "c1", "c2", "c1"},
     "puzzlesolved61",
     1s},
    {"the dam's switchgear", qo::makeLevel, qo::level06::room, qo::level06::draw, "zoom48", Needs{}, "puzz48",
     runs({{"c1", 4}, {"c2", 9}, {"c1", 2}, {"c2", 4}, {"c1", 5}}), "puzzlesolved47", 1s},
};

TEST(DeadBoards, EveryPressAnswersAsNotReadyFromTheFirstAndTheLampsStayDark) {
    for (const DeadBoard& dead : deadBoards) {
        test::LevelRig rig(dead.make, dead.room(), dead.draw());
        rig.resume(dead.view, dead.flags);
        rig.wait();
        const stage::Clip lamps = rig.gameMc[dead.board + "." + PressSequence::progress];
        ASSERT_TRUE(lamps) << dead.name;
        for (std::size_t step = 0; step < dead.code.size(); ++step) {
            const std::string key = dead.board + "." + dead.code[step];
            rig.tap(key);
            // The first presses and a few later ones are watched; the rest are only made.
            if (step < 3 || step + 1 == dead.code.size()) {
                EXPECT_TRUE(rig.glowingOver(wantColour, 400ms).contains(rig.gameMc[key].path()))
                    << dead.name << ": press " << step + 1 << " is answered as not ready";
                const stage::Clip pressed = rig.gameMc[key];
                const bool red = pressed.glowing() && (pressed.glow()->color == refusalColour ||
                                                       pressed.glow()->color == movie::rgb(0xE0402C));
                EXPECT_FALSE(red) << dead.name << ": press " << step + 1 << " is told wrong";
                if (step + 1 < dead.code.size()) {
                    EXPECT_EQ(lamps.frame(), 1) << dead.name << ": press " << step + 1 << " lights no lamp";
                }
            }
            rig.wait(dead.between);
        }
        EXPECT_FALSE(rig.is(Needs(dead.solved))) << dead.name;
        const int waiting = static_cast<int>(dead.code.size()) + 2;
        EXPECT_EQ(lamps.frame(), lamps.frameCount() >= waiting ? waiting : 1) << dead.name << ": the whole code waits";
    }
}

}  // namespace
}  // namespace vantorels::levels

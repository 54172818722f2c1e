// A clue drawn crisply on its scene can be read there and entered before its close-up is opened: the right answer is
// not told wrong. The lock stays shut and answers with its badge, which says what is still to be looked at, never with
// the red and the sound of a refusal.
#include "levels/common/tasks.h"
#include "levels/hv/framework/level.h"
#include "levels/hv/level01/room.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level01/room.h"
#include "levels/pd/level02/room.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level03/room.h"
#include "levels/qo/level04/room.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level05/room.h"

namespace vantorels::levels {
namespace hv::level01 {
movie::Movie draw();
}
namespace pd::level01 {
movie::Movie draw();
}
namespace pd::level02 {
movie::Movie draw();
}
namespace qo::level03 {
movie::Movie draw();
}
namespace qo::level04 {
movie::Movie draw();
}
namespace zik::level05 {
movie::Movie draw();
}
namespace {

struct Case {
    const char* name;
    test::LevelRig::Make make;
    Room (*room)();
    movie::Movie (*draw)();
    const char* lock;   // its close-up; the scene that it opens from shows the clue's copy
    const char* dials;  // the clip and the dials' prefix
    const char* handle;
    std::vector<int> answer;
    const char* solved;
    Needs before;
};

void check(const Case& one) {
    SCOPED_TRACE(one.name);
    test::LevelRig rig(one.make, one.room(), one.draw());
    rig.resume(one.lock, one.before);
    rig.wait();
    const std::string lock = std::string(one.dials).substr(0, std::string(one.dials).find('.'));
    const stage::Clip badge = rig[lock + "." + Lock::clueBadge];
    // Round the badge, with room for what goes out from it.
    const Rect rest = badge.bounds();
    const Rect round = around(rest.centre(), rest.w * 2, rest.h * 2);
    const int refused = rig.timesPlayed("refused");
    const int flashes = flashesStarted();
    rig.turnDials(one.dials, one.answer);
    const render::Image plain = rig.paintedArea(round);
    rig.tap(lock + "." + one.handle);
    // Plain enough to be seen in a look taken a while after, though the badge is small.
    rig.wait(700ms);
    EXPECT_GT(test::apart(rig.paintedArea(round), plain), 0.07) << "the badge answers plainly";
    EXPECT_TRUE(rig.glowingOver(refusalColour, 2s).empty());
    EXPECT_EQ(rig.timesPlayed("refused"), refused);
    EXPECT_GT(flashesStarted(), flashes) << "the badge answers";
    EXPECT_FALSE(rig.is(one.solved));
}

TEST(ClueReadOnScene, TheLockAnswersWithItsBadge) {
    // clang-format off
    const Case cases[]{
        {"qo3", qo::makeLevel, qo::level03::room, qo::level03::draw, "zoom2", "m1zoom2.n", "lock1", {7, 3, 8, 4}, "puz1_Corrected", Needs("pop1_over")},
        {"qo4", qo::makeLevel, qo::level04::room, qo::level04::draw, "zoom2", "m1zoom2.n", "lock1", {4, 7, 2}, "puz1_Corrected", Needs("pop1_over")},
        {"hv1", hv::makeLevel, hv::level01::room, hv::level01::draw, "zoom2", "mailbox.n", "lock1", {3, 6, 1, 8}, "mailbox_open", {}},
        {"pd1", pd::makeLevel, pd::level01::room, pd::level01::draw, "zoom3", "buoymc.n", "lock1", {5, 2, 7}, "buoybox_open", {}},
        {"pd2", pd::makeLevel, pd::level02::room, pd::level02::draw, "zoom4", "tillmc.n", "lock1", {3, 6, 1, 4}, "till_open", {}},
        {"zik5", zik::makeLevel, zik::level05::room, zik::level05::draw, "zoom9", "m1zm9.n", "lock1", {4, 6, 7, 9, 10}, "num1_corrected", {}},
    };
    // clang-format on
    for (const Case& one : cases) check(one);
}

}  // namespace
}  // namespace vantorels::levels

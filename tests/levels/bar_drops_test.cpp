// An item let go on another item in the side bar: that one's inner view opens where it takes the item, and otherwise
// the item is only put back.
#include <vector>

#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item hook{.id = 1, .name = "hook", .flag = "hook1_taken"};
constexpr Item chain{.id = 2, .name = "chain", .flag = "chain2_taken"};
constexpr Item rope{.id = 3, .name = "rope", .flag = "rope3_taken"};

// The chain goes onto the hook in the hook's inner view; the rope goes nowhere.
Room hookRoom() {
    return {.number = 1,
            .saveFile = "bardrops.conf",
            .screens = {scene("main1"), innerView("iner1", hook, "hook").drop(chain, "chain_hit")},
            .otherItems = {hook, chain, rope}};
}

movie::Movie hookMovie() {
    LevelArt art(hookRoom());
    art.item(hook, art::icon("hook", art::iron));
    art.item(chain, art::icon("crossed-chains", art::steel));
    art.item(rope, art::icon("rope-coil", art::pine));
    art.scene("main1", art::study());
    art.view("iner1", {holder(art.picture(hook)), inlay()});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct BarDrops : testing::Test, test::LevelRig {
    BarDrops() : LevelRig(zik::makeLevel, hookRoom(), hookMovie()) {}

    void dragOnto(int item, int onto) {
        const Point to = slotOf(onto);
        stage.pointerPress(slotOf(item));
        stage.pointerMove(to);
        stage.pointerRelease(to);
    }
};

TEST_F(BarDrops, OntoAnItemWhoseViewTakesItOpensThatView) {
    resume("main1", {hook.flag, chain.flag}, {hook.id, chain.id});
    dragOnto(chain.id, hook.id);
    wait(500ms);
    EXPECT_EQ(screen(), "iner1");
    EXPECT_EQ(inventory(), (std::vector<int>{hook.id, chain.id})) << "the chain is back in the bar, not yet used";
    EXPECT_EQ(timesPlayed("refused"), 0);
    use(chain.id, "hook");
    wait();
    EXPECT_TRUE(is("chain_hit"));
}

TEST_F(BarDrops, OntoAnItemWhoseViewWantsSomethingElseItIsOnlyPutBack) {
    resume("main1", {hook.flag, rope.flag}, {hook.id, rope.id});
    dragOnto(rope.id, hook.id);
    wait(500ms);
    EXPECT_EQ(screen(), "main1");
    EXPECT_EQ(inventory(), (std::vector<int>{hook.id, rope.id}));
    EXPECT_EQ(timesPlayed("refused"), 0);
}

}  // namespace
}  // namespace vantorels::levels

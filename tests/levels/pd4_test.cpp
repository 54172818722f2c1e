// Prandel 4 opens on its dock floor with no cut-scene, and its hold's false bottom waits for the bilge to drain.
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level04/art.h"
#include "levels/pd/level04/room.h"
#include "levels/pd_cut_scenes.h"

namespace vantorels::levels::pd::level04 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

struct PrandelLevel4 : testing::Test, test::LevelRig {
    PrandelLevel4() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(PrandelLevel4, PlayBeginsOnTheDockFloorWithoutAskingTheMenu) {
    test::expectPlayBeginsWithoutTheMenu(*this);
}

TEST_F(PrandelLevel4, TheCrowbarIsRefusedUntilTheBilgeHasDrained) {
    resume("zoom16", {"hold_lit"}, {crowbar.id});
    use(crowbar.id, "bottommc");
    wait();
    EXPECT_FALSE(is("boards_up"));
    EXPECT_THAT(inventory(), ElementsAre(crowbar.id));

    resume("zoom16", {"hold_lit", "bilge_drained"}, {crowbar.id});
    use(crowbar.id, "bottommc");
    wait();
    EXPECT_TRUE(is("boards_up"));
}

// The lantern's chalked outline in the dark hold is where the hook takes it: let go anywhere on it, the lantern hangs,
// whether on the scene or in the hook's close-up; and a bare tap on it opens the close-up.
TEST_F(PrandelLevel4, TheLanternLetGoOnItsChalkedOutlineHangsIt) {
    const auto outlineOn = [this](std::string_view label) {
        if (label == "zoom13") return gameMc["hookmc"].find(emptyPlaceName).bounds();
        const Rect place = lanternPlace();
        const Point from = gameMc["dark"].toStage(place.at(0, 0));
        const Point to = gameMc["dark"].toStage(place.at(1, 1));
        return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    for (const std::string label : {"main3", "zoom13"}) {
        for (const auto& [across, down] : {std::pair{0.5, 0.5}, {0.5, 0.1}, {0.5, 0.9}, {0.25, 0.5}, {0.75, 0.5}}) {
            SCOPED_TRACE(testing::Message() << label << " at " << across << "," << down);
            resume(label, {"patch_off"}, {lantern.id});
            const Rect outline = outlineOn(label);
            ASSERT_GT(outline.w, 20);
            const Point drop = outline.at(across, down);
            const int refusals = timesPlayed("refused");
            stage.pointerPress(slotOf(lantern.id));
            stage.pointerMove(drop);
            stage.pointerRelease(drop);
            wait();
            EXPECT_TRUE(is("hold_lit"));
            EXPECT_EQ(timesPlayed("refused"), refusals);
        }
    }
    resume("main3", {"patch_off"}, {lantern.id});
    tap(outlineOn("main3").centre());
    wait();
    EXPECT_EQ(screen(), "zoom13");
}

// Hung on its hook, the lantern burns at once in the hook's close-up, as the hold's scene shows it lit, and on every
// later visit: a close-up that showed it cold, in a room already lit, sent a player to look for something to light it.
TEST_F(PrandelLevel4, TheLanternBurnsInTheHooksCloseUpOnceHung) {
    // How pale the middle of the lantern's globe is painted: the least of its colour channels, as a share of white.
    // Bare brass is yellow, so its blue is low; a pane lit from within is pale in every channel.
    const auto paleness = [this](const Rect& lamp) {
        const render::Image globe = paintedArea(
            {std::floor(lamp.at(0.38, 0.45).x), std::floor(lamp.at(0.38, 0.45).y), lamp.w * 0.24, lamp.h * 0.2});
        double sum = 0;
        for (int y = 0; y < globe.height; ++y)
            for (int x = 0; x < globe.width; ++x) {
                const std::uint32_t pixel = globe.row(y)[x];
                sum += std::min({pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255}) / 255.0;
            }
        return sum / (globe.width * globe.height);
    };
    resume("zoom13", {"patch_off"}, {lantern.id});
    const Rect lamp = gameMc["hookmc"].find(emptyPlaceName).bounds();
    ASSERT_GT(lamp.w, 20);
    use(lantern.id, "hookmc");
    wait();
    ASSERT_TRUE(is("hold_lit"));
    EXPECT_GT(paleness(lamp), 0.4) << "just hung";

    resume("zoom13", {"patch_off", "hold_lit"});
    wait();
    EXPECT_GT(paleness(lamp), 0.4) << "on coming back";
}

// The side bar stays live in a view here, so a tap on another item with a secret looks into it, where it did nothing.
TEST_F(PrandelLevel4, ATapOnAnotherItemInAViewLooksIntoThatOne) {
    resume("main1", {}, {pumpLog.id, workOrder.id});
    tap(slotOf(pumpLog.id));
    wait();
    EXPECT_EQ(screen(), "iner1");
    tap(slotOf(workOrder.id));
    wait();
    EXPECT_EQ(screen(), "iner2");
    EXPECT_TRUE(is({"log_read", "order_read"}));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main1");
    EXPECT_THAT(inventory(), ElementsAre(pumpLog.id, workOrder.id));
}

TEST_F(PrandelLevel4, FindingTheCargoPlaysTheClosingSceneAndThenHandsOnToTheMenu) {
    resume("zoom16", {"hold_lit", "bilge_drained", "boards_up", "order_read"});
    turnDials("bottommc.n", {8, 3, 10, 5});
    tap("bottommc.lock1");
    wait(5s);
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

}  // namespace
}  // namespace vantorels::levels::pd::level04

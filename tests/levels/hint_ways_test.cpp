// The bulb on a screen where no hint waits shows the way to the nearest screen where one does, and says so plainly
// where none in reach does.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

// Four rooms in a row, the last behind a gate; beside each of the last three a close-up with a hint of its own.
Room rowRoom() {
    return {
        .number = 1,
        .saveFile = "hintways.conf",
        .screens = {scene("main1").leadsTo("main2"), scene("main2").leadsTo("main1").leadsTo("main3"),
                    scene("main3").leadsTo("main2").leadsTo("main4", Needs("gate_open")),
                    scene("main4").leadsTo("main3"), closeUp("zoom2", "main2", "lever").click("lever_pulled").hint(1),
                    closeUp("zoom3", "main3", "safe").click("safe_open").hint(2),
                    closeUp("zoom4", "main4", "chest").click("chest_open").hint(3)}};
}

movie::Movie rowMovie() {
    LevelArt art(rowRoom());
    const auto room = [&](const std::string& label, std::optional<std::string> back, std::optional<std::string> on) {
        ScreenArt& scene = art.scene(label, art::study());
        if (back) scene.passage(*back, {120, 300}, art::ui::Sign::Left);
        if (on) scene.passage(*on, {680, 300}, art::ui::Sign::Right);
        return &scene;
    };
    room("main1", {}, "main2");
    room("main2", "main1", "main3")->onWall("zoom2", {400, 220}, 120, art::wallSafe());
    room("main3", "main2", "main4")->onFloor("zoom3", {400, 420}, 140, art::chest(art::oak, art::brass));
    room("main4", "main3", {})->onFloor("zoom4", {400, 420}, 140, art::chest(art::walnut, art::gold));
    return art.finish(zik::look(), art.screen("main1").still());
}

struct HintWays : testing::Test, test::LevelRig {
    HintWays() : LevelRig(zik::makeLevel, rowRoom(), rowMovie()) {}

    // The hint box's frame after a tap on the bulb of the screen where the player stands.
    int answer() {
        EXPECT_TRUE(gameMc[noHintName].showing()) << screen();
        tap(std::string(noHintName));
        EXPECT_TRUE(gameMc["mcHintContainer"].visible());
        const int frame = gameMc["mcHintContainer"].frame();
        tap(stageRect.centre());
        return frame;
    }
};

// The box holds the three hints, then the answer that none waits in reach, then the way to each close-up in turn.
constexpr int noneInReach = 4;
constexpr int toLever = 5;
constexpr int toSafe = 6;
constexpr int toChest = 7;

TEST_F(HintWays, TheBulbShowsTheWayToTheNearestScreenWhoseHintWaitsNow) {
    struct Case {
        const char* here;
        Needs done;
        int shown;
    };
    for (const Case& each : {
             Case{"main1", {}, toLever},
             Case{"main3", {}, toSafe},  // one step away, where the lever's is two
             Case{"main4", {}, toChest},
             Case{"main1", {"lever_pulled"}, toSafe},
             Case{"main1", {"lever_pulled", "safe_open"}, noneInReach},  // the chest's lies behind the gate
             Case{"main1", {"lever_pulled", "safe_open", "gate_open"}, toChest},
         }) {
        resume(each.here, each.done);
        EXPECT_EQ(answer(), each.shown) << each.here << " after " << each.done.flags.size();
    }
}

TEST_F(HintWays, MovesOnOnceThatHintIsUsedUp) {
    resume("main2");
    EXPECT_EQ(answer(), toLever);
    tap("zoom2");
    ASSERT_EQ(screen(), "zoom2");
    tap("lever");
    wait();
    ASSERT_TRUE(is("lever_pulled"));
    tap("downbtn");
    wait();
    ASSERT_EQ(screen(), "main2");
    EXPECT_EQ(answer(), toSafe);
}

}  // namespace
}  // namespace vantorels::levels

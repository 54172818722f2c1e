// A tap made while the screen is live but a prop is still coming to rest is the player's: on the thing it gives, as
// that comes into sight, it takes it.
#include "art/kit.h"
#include "levels/common/play.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item medal{.id = 1, .name = "medal", .flag = "medal1_taken"};
constexpr Item coin{.id = 2, .name = "coin", .flag = "coin2_taken"};

// The chest opens at a tap, with the screen live while its lid swings, and gives the medal and a coin.
Room chestRoom() {
    return {.number = 1,
            .saveFile = "earlytaps.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "chest")
                                            .click("chest_open")
                                            .keepsInput()
                                            .gives(medal, "medal")
                                            .gives(coin, "coin")},
            .otherItems = {medal, coin}};
}

movie::Movie chestMovie() {
    LevelArt art(chestRoom());
    art.item(medal, art::icon("medal", art::gold));
    art.item(coin, art::icon("two-coins", art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onFloor("zoom1", {400, 440}, 120, art::chest(art::oak, art::brass));
    return art.finish(zik::look(), art.screen("main1").still());
}

struct EarlyTaps : testing::Test, test::LevelRig {
    EarlyTaps() : LevelRig(zik::makeLevel, chestRoom(), chestMovie()) {}

    // Taps the lid and waits until what it gives is seen coming, before it is offered.
    std::vector<stage::Clip> comingOut() {
        tap("chest");
        const stage::Clip chest = gameMc["chest"];
        std::vector<stage::Clip> coming;
        for (int frame = 0; frame < 60 && coming.empty(); ++frame) {
            wait(33ms);
            for (const char* reward : {"medal", "coin"})
                if (const stage::Clip seen = chest.find(comingName(reward)); seen && seen.showing())
                    coming.push_back(seen);
        }
        return coming;
    }
};

TEST_F(EarlyTaps, ATapOnWhatAPropGivesAsItComesIntoSightTakesIt) {
    resume("zoom1");
    const std::vector<stage::Clip> coming = comingOut();
    ASSERT_EQ(coming.size(), 2U) << "the medal and the coin are seen coming before they can be taken";
    ASSERT_FALSE(gameMc["chest"].find("medal")) << "the tap comes before the medal is offered";
    tap(coming[0].bounds().centre());
    wait();
    EXPECT_TRUE(is(medal.flag)) << "the tap made on its way is not lost";
    EXPECT_EQ(inventory(), (std::vector<int>{medal.id}));
}

// Both finds tapped on their way fly to the side bar one after the other, each into the slot that then shows it.
TEST_F(EarlyTaps, TwoFindsTappedOnTheirWayFlyInTurnEachToItsOwnSlot) {
    resume("zoom1");
    const std::vector<stage::Clip> coming = comingOut();
    ASSERT_EQ(coming.size(), 2U);
    tap(coming[0].bounds().centre());
    tap(coming[1].bounds().centre());
    // Where the copy is as each lands: the inventory takes the item at that moment.
    const stage::Clip fly = gameMc["_tween"];
    std::vector<Point> landings;
    for (int frame = 0; frame < 500 && landings.size() < 2; ++frame) {
        const Point at = fly.bounds().centre();
        const std::size_t held = inventory().size();
        wait(10ms);
        if (inventory().size() > held) landings.push_back(at);
    }
    EXPECT_EQ(inventory(), (std::vector<int>{medal.id, coin.id}));
    ASSERT_EQ(landings.size(), 2U) << "each lands in its own time";
    wait(300ms);
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_TRUE(gameMc["mcContent.mcContainer.i" + std::to_string(slot + 1)].bounds().contains(landings[slot]))
            << slot;
}

// A tap made while a thing moves lands on what is under the finger as it is made: the lever sends a cart along its
// rail with input off, over the bell's button, and a tap on the button as the cart passes over it rings the bell once
// the cart has gone by, and is not carried along to where the cart was heading.
Room railRoom() {
    return {.number = 1,
            .saveFile = "rail.conf",
            .screens = {scene("main1")
                            .onShow([](Play& play) {
                                const stage::Clip cart = play.clip()["cart"];
                                const Point home = cart.position();
                                play.scope().onClick(play.clip()["lever"], [&play, cart, home] {
                                    play.enablefalse();
                                    play.scope().tween(cart, {.position = home + Point{400, 0}, .time = 600ms},
                                                       [&play] { play.enabletrue(); });
                                });
                            })
                            .with("bell")
                            .click("rung")}};
}

movie::Movie railMovie() {
    LevelArt art(railRoom());
    ScreenArt& scene = art.scene("main1", art::study());
    const art::Picture disc = art::Picture().ball({0, 0}, 40, art::brass);
    scene.extras().put(disc, "lever").at({400, 400});
    scene.onWall("bell", {350, 250}, 80, Subject(art::still(disc)));
    scene.extras().put(art::Picture().plate({-60, -45, 120, 90}, art::oak, 6), "cart").at({150, 250});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct RailTaps : testing::Test, test::LevelRig {
    RailTaps() : LevelRig(zik::makeLevel, railRoom(), railMovie()) {}
};

TEST_F(RailTaps, ATapOnAButtonThatAThingRidesOverIsMadeOnTheButton) {
    resume("main1");
    const Point bell = pointOn("bell");
    tap("lever");
    for (int frame = 0; frame < 20 && !gameMc["cart"].bounds().contains(bell); ++frame) wait(16ms);
    ASSERT_TRUE(gameMc["cart"].bounds().contains(bell)) << "the cart rides over the button";
    ASSERT_FALSE(gameMc.input()) << "with input off";
    tap(bell);
    wait(1s);
    EXPECT_TRUE(is("rung"));
}

}  // namespace
}  // namespace vantorels::levels

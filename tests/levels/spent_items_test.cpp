// An item that a deed spends leaves the strip the moment the deed is done, while the prop still plays.
#include <algorithm>
#include <array>
#include <vector>

#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item doorKey{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Item pass{.id = 2, .name = "pass", .flag = "pass2_taken"};
constexpr Item emptyCan{.id = 3, .name = "can", .flag = "can3_taken"};
constexpr Item fullCan{.id = 4, .name = "can", .flag = "fullcan4_taken"};
constexpr Item purse{.id = 5, .name = "purse", .flag = "purse5_taken"};
constexpr Item coin{.id = 6, .name = "coin", .flag = "coin6_taken"};
constexpr Item wallet{.id = 7, .name = "wallet", .flag = "wallet7_taken"};
constexpr Item card{.id = 8, .name = "card", .flag = "card8_taken"};
constexpr Item spool{.id = 9, .name = "spool", .flag = "spool9_taken"};
constexpr Item reel{.id = 10, .name = "reel", .flag = "reel10_taken"};

// The key opens the door, and the pass that let the player in is handed over with it.
Room doorRoom() {
    return {.number = 1,
            .saveFile = "spent.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "door").drop(doorKey, "k1_hit", "k1").usesUp(pass),
                        // Filled at the tap, the can is taken full in place of the empty one.
                        closeUp("zoom2", "main1").lying(fullCan, "tap").usesUp(emptyCan, fullCan.flag),
                        // The coin is the last thing in the purse, which is not made into it.
                        closeUp("zoom3", "main1").lying(coin, "coin").emptied(purse, coin.flag),
                        // The card is the last thing in the wallet, which is looked into.
                        innerView("iner1", wallet).lying(card, "card").emptied(wallet, card.flag),
                        // The box takes both coins of its lever at once.
                        closeUp("zoom4", "main1", "box").click("box_open").usesUp(coin).usesUp(doorKey),
                        // The spool is wound into the reel that its view gives.
                        innerView("iner2", spool).lying(reel, "reel").usesUp(spool, reel.flag)},
            .otherItems = {doorKey, pass, emptyCan, fullCan, purse, coin, wallet, card, spool, reel}};
}

movie::Movie doorMovie() {
    LevelArt art(doorRoom());
    art.item(doorKey, art::icon("key", art::gold));
    art.item(pass, art::icon("key", art::steel));
    art.item(emptyCan, art::icon("oil-can", art::steel));
    art.item(fullCan, art::icon("oil-can", art::gold));
    art.item(purse, art::icon("swap-bag", art::leather));
    art.item(coin, art::icon("two-coins", art::gold));
    art.item(wallet, art::icon("wallet", art::leather));
    art.item(card, art::icon("id-card", art::paper));
    art.view("iner1", Subject(holder(art::crate().closed())));
    art.item(spool, art::icon("sewing-string", art::paper));
    art.item(reel, art::icon("film-spool", art::steel));
    art.view("iner2", Subject(holder(art::crate().closed())));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onWall("zoom1", {360, 200}, 120, {art::wallSafe(), keyhole()});
    scene.onFloor("zoom2", {560, 440}, 90, holder(art::crate().closed()));
    scene.onFloor("zoom3", {200, 440}, 90, holder(art::crate().closed()));
    scene.onWall("zoom4", {600, 200}, 90, art::wallSafe());
    return art.finish(zik::look(), art.screen("main1").still());
}

struct SpentItems : testing::Test, test::LevelRig {
    SpentItems() : LevelRig(zik::makeLevel, doorRoom(), doorMovie()) {}

    int shown() const {
        int slots = 0;
        for (const char* slot : {"i1", "i2", "i3"})
            slots += gameMc[std::string("mcContent.mcContainer.") + slot].visible();
        return slots;
    }
    // A slot grows from nothing as an item lands in it.
    bool landing() const {
        return std::ranges::any_of(std::array{"i1", "i2", "i3"}, [this](const char* slot) {
            return gameMc[std::string("mcContent.mcContainer.") + slot].pose().scaleY < 0.999;
        });
    }
};

TEST_F(SpentItems, LeaveAsTheDeedIsDoneNotWhenItsShowEnds) {
    resume("zoom1", {"key1_taken", "pass2_taken"}, {doorKey.id, pass.id});
    use(doorKey.id, "door.k1");
    wait(30ms);
    ASSERT_TRUE(gameMc["door"].playing());
    EXPECT_EQ(inventory(), std::vector<int>{}) << "the pass has gone already";
    wait();
    EXPECT_TRUE(inventory().empty());
}

TEST_F(SpentItems, OneMadeFromAHeldItemTakesItsSlotSoTheTwoNeverShowTogether) {
    resume("zoom2", {"pass2_taken", "can3_taken"}, {emptyCan.id, pass.id});
    tap("tap");
    const stage::Clip flown = gameMc["_tween"];
    for (int step = 0; step < 100 && !is(fullCan.flag); ++step) {
        wait(20ms);
        // The empty can is spent the moment the full one sets out: its slot shows nothing while the full one flies,
        // until the full one lands there.
        EXPECT_EQ(shown(), flown.showing() && flown.pose().alpha > 0.999 && !landing() ? 1 : 2) << step * 20 << " ms";
    }
    ASSERT_TRUE(is(fullCan.flag));
    for (int step = 0; step < 50; ++step) {
        wait(20ms);
        EXPECT_EQ(shown(), 2) << "the empty can does not fade beside the full one";
    }
    EXPECT_EQ(inventory(), (std::vector<int>{fullCan.id, pass.id}));
}

// Two items that one deed spends go one after the other, each seen to fade in its slot, and only then do the others
// close up.
TEST_F(SpentItems, SeveralThatGoAtOnceGoOneAfterAnother) {
    resume("zoom4", {coin.flag, doorKey.flag, pass.flag}, {coin.id, doorKey.id, pass.id});
    const stage::Clip first = gameMc["mcContent.mcContainer.i1"];
    const stage::Clip second = gameMc["mcContent.mcContainer.i2"];
    tap("box");
    wait(200ms);
    EXPECT_LT(first.pose().alpha, 0.95) << "the first fades";
    EXPECT_GT(second.pose().alpha, 0.999) << "the second waits its turn";
    wait(300ms);
    EXPECT_LT(second.pose().alpha, 0.95) << "then the second";
    wait();
    EXPECT_EQ(inventory(), std::vector<int>{pass.id});
    EXPECT_EQ(shown(), 1);
}

// An emptied container is not turned into what came out of it: the coin flies to a slot of its own, and the purse
// keeps its slot, itself, until it goes.
TEST_F(SpentItems, AnEmptiedContainerStaysItselfBesideWhatCameOutOfIt) {
    resume("zoom3", {purse.flag}, {purse.id});
    const stage::Clip first = gameMc["mcContent.mcContainer.i1"];
    const int purseFrame = first.frame();
    tap("coin");
    bool besideIt = false;
    for (int step = 0; step < 100 && !is(coin.flag); ++step) {
        wait(20ms);
        EXPECT_EQ(first.frame(), purseFrame) << "the purse's slot never shows the coin while it flies";
        besideIt = besideIt || shown() == 2;
    }
    ASSERT_TRUE(is(coin.flag));
    EXPECT_TRUE(besideIt);
    wait();
    EXPECT_EQ(inventory(), std::vector<int>{coin.id});
}

// Emptied in its own view, which stays open on it, the wallet gives up its slot at once: the pass after it closes up as
// the card sets out, and the card lands in the first free slot, not below an empty one.
TEST_F(SpentItems, AContainerEmptiedInItsViewGivesUpItsSlotAtOnce) {
    resume("main1", {wallet.flag, pass.flag}, {wallet.id, pass.id});
    const stage::Clip first = gameMc["mcContent.mcContainer.i1"];
    const stage::Clip second = gameMc["mcContent.mcContainer.i2"];
    const int passFrame = second.frame();
    tap(slotOf(wallet.id));
    ASSERT_EQ(screen(), "iner1");
    tap("card");
    wait(400ms);
    EXPECT_TRUE(first.visible());
    EXPECT_EQ(first.frame(), passFrame) << "the pass has moved up into the wallet's slot";
    wait();
    ASSERT_TRUE(is(card.flag));
    EXPECT_EQ(screen(), "iner1");
    EXPECT_EQ(first.frame(), passFrame);
    EXPECT_TRUE(second.visible());
    EXPECT_NE(second.frame(), passFrame) << "the card is in the second slot";
    EXPECT_FALSE(gameMc["mcContent.mcContainer.i3"].visible());
    tap("closeBtn");
    wait();
    EXPECT_EQ(inventory(), (std::vector<int>{pass.id, card.id}));
    EXPECT_FALSE(gameMc["mcContent.mcContainer.i3"].visible());
}

// A view whose item has been made into the one taken from it holds nothing more: where views wait for their close
// button, the button lights, so that the empty view shows its way out; it still waits to be closed.
TEST_F(SpentItems, AViewLeftWithNothingInItLightsItsWayOut) {
    resume("main1", {spool.flag}, {spool.id});
    tap(slotOf(spool.id));
    ASSERT_EQ(screen(), "iner2");
    wait();
    EXPECT_FALSE(gameMc["closeBtn"].glowing()) << "not while the reel still lies there";
    tap("reel");
    wait(2500ms);
    ASSERT_TRUE(is(reel.flag));
    EXPECT_EQ(screen(), "iner2");
    EXPECT_TRUE(gameMc["closeBtn"].glowing()) << "the way out of the empty view";
}

}  // namespace
}  // namespace vantorels::levels

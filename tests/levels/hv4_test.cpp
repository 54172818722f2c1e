// The rules of Holvane level 4 that its walkthrough does not reach.
#include "art/places/place.h"
#include "levels/hv/framework/level.h"
#include "levels/hv/level04/room.h"
#include "levels/level_rig.h"

namespace vantorels::levels::hv::level04 {

movie::Movie draw();

namespace {

struct HolvaneLevel4 : testing::Test, test::LevelRig {
    HolvaneLevel4() : LevelRig(makeLevel, room(), draw()) {}

    // Turns the wound music box's dials to the dancers' steps and tries its drawer.
    bool musicBoxOpensWith(const Needs& seen) {
        Needs flags = seen;
        flags.flags.push_back("musicbox_wound");
        resume("zoom2", flags);
        turnDials("musicbox.n", {3, 8, 5, 2});
        tap("musicbox.lock1");
        wait();
        return is("musicbox_open");
    }
};

// The steps of the dance are split between the lady's fan and the dancing master's music: the music box takes them
// only once both halves have been seen.
TEST_F(HolvaneLevel4, TheMusicBoxWaitsForBothHalvesOfTheDance) {
    EXPECT_FALSE(musicBoxOpensWith({"fan_read"}));
    EXPECT_FALSE(musicBoxOpensWith({"score_read"}));
    EXPECT_TRUE(musicBoxOpensWith({"fan_read", "score_read"}));
}

// The mirrors' eight ways are listed where they read at a glance, with room round them: hard by the view's left edge
// and under the top bar, the strip was passed over as part of the wall.
TEST_F(HolvaneLevel4, TheMirrorsListTheirWaysClearOfTheViewsEdges) {
    resume("zoom4", {"candle_set"});
    wait();
    const stage::Clip strip = (*this)["sconce"].find(Lock::listing(1));
    ASSERT_TRUE(strip && strip.visible());
    constexpr double margin = 24;
    const Rect drawn = strip.bounds();
    EXPECT_GE(drawn.x, art::viewRect.x + margin);
    EXPECT_GE(drawn.y, buttonsFoot + margin);
    EXPECT_LE(drawn.right(), art::viewRect.right() - margin);
    EXPECT_LE(drawn.bottom(), art::viewRect.bottom() - margin);
}

// The mirrors say nothing while some still stand as they started; once every one has been turned, a setting left
// short of the card's is refused once, and the card's own opens the door without a word against it.
TEST_F(HolvaneLevel4, MirrorsLeftWrongAreRefusedOnceAllHaveTurned) {
    resume("zoom4", "candle_set");
    tap("sconce.A1");
    wait(3s);
    EXPECT_EQ(timesPlayed("refused"), 0) << "the last mirror has not turned yet";
    tap("sconce.A3");
    tap("sconce.A3");
    wait(3s);
    EXPECT_EQ(timesPlayed("refused"), 1) << "one refusal for the setting left standing";
    tap("sconce.A2");
    wait(3s);
    EXPECT_TRUE(is("beams_met"));
    EXPECT_EQ(timesPlayed("refused"), 1);
}

// The card comes to light in the opened compact and is the player's at once: it flies from there onto the compact's
// slot, which goes on showing the compact until the card lands, so that one card is in sight at every moment; then
// the empty compact fades from its view, and the view closes onto the dresser it was opened over.
TEST_F(HolvaneLevel4, TheCompactsCardFliesIntoItsOwnSlotAndTheSpentCompactIsSeenToGo) {
    resume("zoom11", {"vanity_open", powderBox.flag}, {powderBox.id});
    tap(slotOf(powderBox.id));
    ASSERT_EQ(screen(), "iner1");
    const stage::Clip slot = (*this)["mcContent.mcContainer.i1"];
    const int compactsFrame = slot.frame();
    tap("powdermc");
    const stage::Clip flight = (*this)["_tween"];
    for (int step = 0; step < 40 && !flight.visible(); ++step) wait(50ms);
    ASSERT_TRUE(flight.visible()) << "the card is not taken at once";
    EXPECT_EQ(flight.frame(), dancingCard.id);
    EXPECT_FALSE((*this)["powdermc.mc"].visible()) << "the card lies in the compact while it flies";
    EXPECT_EQ(slot.frame(), compactsFrame) << "the slot shows the card before it lands";
    wait(1100ms);
    EXPECT_TRUE(slot.visible());
    EXPECT_EQ(slot.frame(), dancingCard.id);
    EXPECT_THAT(inventory(), testing::ElementsAre(dancingCard.id));

    wait(700ms);
    ASSERT_EQ(screen(), "iner1");
    const double alpha = (*this)["powdermc"].pose().alpha;
    EXPECT_GT(alpha, 0.05);
    EXPECT_LT(alpha, 0.95) << "the spent compact is seen to fade";
    wait();
    EXPECT_EQ(screen(), "zoom11");
}

}  // namespace
}  // namespace vantorels::levels::hv::level04

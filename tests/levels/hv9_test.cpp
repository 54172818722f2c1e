// The rules of Holvane level 9 that its walkthrough does not reach, and its boards solved on their rules alone.
#include <gtest/gtest.h>

#include "levels/common/statement.h"
#include "levels/hint_reach.h"
#include "levels/hv/framework/level.h"
#include "levels/hv/level09/room.h"
#include "levels/level_rig.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"
#include "source_folder.h"

namespace vantorels::levels::hv::level09 {

movie::Movie draw();

namespace {

using test::words;

struct HolvaneLevel9 : testing::Test, test::LevelRig {
    HolvaneLevel9() : LevelRig(makeLevel, room(), draw()) {}

    bool tombOpensWith(const Needs& seen) {
        resume("zoom16", seen);
        turnDials("tomb.n", {3, 5, 6, 3, 4, 5, 3, 8});
        tap("tomb.lock1");
        wait();
        return is("tomb_opened");
    }

    void press(const std::vector<int>& bosses) {
        for (const int boss : bosses) {
            tap("lastdoor.n" + std::to_string(boss));
            wait(400ms);
        }
        wait();
    }
};

// The eight nights are told on two plaques, and the tomb takes its answer only once both have been read.
TEST_F(HolvaneLevel9, TheTombWaitsForBothPlaquesOfTheNights) {
    EXPECT_FALSE(tombOpensWith({"wax_melted", "nights1_read"}));
    EXPECT_TRUE(tombOpensWith({"wax_melted", "nights1_read", "nights2_read"}));
}

// The taper from the vault is cold: the wax on the tomb melts only under the one lit at the sanctuary lamp.
TEST_F(HolvaneLevel9, TheTombsWaxMeltsOnlyUnderTheLitTaper) {
    resume("zoom16", {"taper_taken"}, {taper.id});
    use(taper.id, "tomb");
    wait();
    EXPECT_FALSE(is("wax_melted"));
    EXPECT_EQ(inventory(), std::vector<int>{taper.id});

    resume("zoom16", {"taper_lit", "littaper_taken"}, {litTaper.id});
    use(litTaper.id, "tomb");
    wait();
    EXPECT_TRUE(is("wax_melted"));
}

// The last door's bosses answer only once the order on the heart's back has been read, and only boss for boss.
// Set in the door, the heart's back could not be read again, and the door's order is engraved only there: so the door
// takes the heart only once that back has been read, and the level can never be left without its answer.
TEST_F(HolvaneLevel9, TheDoorTakesTheHeartOnlyOnceItsBackHasBeenRead) {
    for (const bool read : {false, true}) {
        Needs held{violetHeart.flag};
        if (read) held.flags.push_back("heart_read");
        resume("zoom6", held, {violetHeart.id});
        use(violetHeart.id, "lastdoor");
        wait();
        EXPECT_EQ(is("heart_set"), read);
        EXPECT_EQ(inventory().empty(), read);
    }
}

TEST_F(HolvaneLevel9, TheLastDoorOpensOnlyInTheOrderReadOnTheHeart) {
    const std::vector<int> order{4, 1, 6, 3};
    resume("zoom6", {"heart_set"});
    press(order);
    EXPECT_FALSE(is("door_opened"));

    resume("zoom6", {"heart_set", "heart_read"});
    press({4, 1, 3, 6});
    EXPECT_FALSE(is("door_opened"));

    resume("zoom6", {"heart_set", "heart_read"});
    press(order);
    EXPECT_TRUE(is("door_opened"));
}

// Each ring of the setting has a button that turns it back, so that a turn too many is undone by one press; the
// reset lays the stones out as they began.
TEST_F(HolvaneLevel9, EachRingOfTheSettingTurnsBackAndTheResetLaysItOutAnew) {
    const Room level = room();
    const RingRules& rules = test::puzzleOf<RingTurn>(level, "zoom17").rules();
    const auto stones = [this, &rules] {
        Layout shown;
        for (std::size_t place = 1; place <= rules.start.size(); ++place)
            shown.push_back((*this)["stand.i" + std::to_string(place)].frame());
        return shown;
    };
    for (int ring = 1; ring <= 3; ++ring) {
        resume("zoom17", {"crown_set", "sceptre_set"});
        wait();
        tap("stand.turn" + std::to_string(ring));
        wait();
        EXPECT_EQ(stones(), rules.turned(rules.start, ring)) << ring;
        tap("stand.back" + std::to_string(ring));
        wait();
        EXPECT_EQ(stones(), rules.start) << ring;
        tap("stand.back" + std::to_string(ring));
        wait();
        EXPECT_EQ(stones(), rules.turnedBack(rules.start, ring)) << ring;
        tap("resetbtn");
        wait();
        EXPECT_EQ(stones(), rules.start) << ring;
    }
}

// Each dial of the tomb holds a set of its own, and each is listed beside the tomb, once, as soon as the dials are
// bared, and not while the wax still hides them: the numerals and the tallies too, which a player takes for a stroke
// and a slash until they are seen in turn.
TEST_F(HolvaneLevel9, TheTombListsEachSetOfItsDialsOnceTheWaxIsGone) {
    for (const bool melted : {false, true}) {
        resume("zoom16", melted ? Needs{"wax_melted"} : Needs{});
        wait();
        for (int nth = 1; nth <= 8; ++nth) {
            const stage::Clip listing = (*this)["tomb"].find(Lock::listing(nth));
            EXPECT_EQ(listing && listing.visible(), melted) << nth;
        }
        EXPECT_FALSE((*this)["tomb"].find(Lock::listing(9)));
    }
}

// The floor is won by what its slabs show, so no two of them may look alike.
TEST_F(HolvaneLevel9, NoTwoSlabsOfTheFloorLookAlike) {
    resume("zoom3");
    wait();
    expectNoTwoPicturesAlike("floor.i1", 9);
}

TEST(HolvaneLevel9Boards, EachIsSolvedFromItsStartByTheWalkthroughsMoves) {
    const Room level = room();

    const SwapRules& floor = test::puzzleOf<Swap>(level, "zoom3").rules();
    Layout slabs = floor.start;
    const std::vector<std::string> taps = words("i1 i4 i2 i7 i3 i7 i4 i9 i6 i9 i7 i8");
    for (std::size_t index = 0; index < taps.size(); index += 2) {
        const int one = std::stoi(taps[index].substr(1)), other = std::stoi(taps[index + 1].substr(1));
        ASSERT_TRUE(floor.allows(one, other)) << taps[index];
        std::swap(slabs.at(one - 1), slabs.at(other - 1));
    }
    EXPECT_TRUE(floor.solved(slabs));

    const RingRules& setting = test::puzzleOf<RingTurn>(level, "zoom17").rules();
    Layout stones = setting.start;
    EXPECT_FALSE(setting.solved(stones));
    for (const std::string& tap : words("turn1 turn3 turn2 turn3 turn1"))
        stones = setting.turned(stones, tap.back() - '0');
    EXPECT_TRUE(setting.solved(stones));

    const PressRules& door = test::puzzleOf<PressSequence>(level, "zoom6").rules();
    int entered = 0;
    for (const int boss : {4, 1, 6, 3}) entered = door.after(entered, boss);
    EXPECT_TRUE(door.solved(entered));
    // A wrong boss clears what was entered.
    EXPECT_EQ(door.after(door.after(0, 4), 2), 0);
}

TEST(HolvaneLevel9Hints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/hv/level09/walkthrough.txt", "main1", true);
}

}  // namespace
}  // namespace vantorels::levels::hv::level09

namespace vantorels::levels::hv::level09 {
namespace {

// Once the gem is set, the heart is made from the setting and flies to the side bar: from the moment it sets out, the
// setting's slot no longer shows the setting, which is spent, and it shows the heart once the heart has landed.
TEST_F(HolvaneLevel9, TheSlotOfWhatAnItemIsMadeFromShowsItNoMoreOnceTheItemIsMade) {
    resume("main3", {}, {heartSetting.id, violetGem.id});
    tap(slotOf(heartSetting.id));
    wait();
    use(violetGem.id, "settingmc");
    const stage::Clip flown = gameMc["_tween"];
    const stage::Clip slot = gameMc["mcContent.mcContainer.i1"];
    bool flew = false;
    for (stage::Millis passed{}; passed < 4s; passed += 50ms) {
        if (flown.showing()) {
            flew = true;
            EXPECT_FALSE(slot.showing() && slot.frame() == heartSetting.id) << passed.count() << " ms after the drop";
        }
        wait(50ms);
    }
    EXPECT_TRUE(flew);
    EXPECT_TRUE(slot.showing());
    EXPECT_EQ(slot.frame(), violetHeart.id);
}

}  // namespace
}  // namespace vantorels::levels::hv::level09

namespace vantorels::levels::hv::level09 {
namespace {

// A find shrinks on its way to the side bar: by the time it reaches the bar it is as small as its slot shows it, so
// that nothing of it stands out over the scene's edge once it is in the bar, and it never grows on the way. No frame
// of it lies across the bar's edge, half over the scene.
TEST_F(HolvaneLevel9, AFindIsAsSmallAsItsSlotByTheTimeItReachesTheSideBar) {
    resume("zoom4");
    tap("taper");
    const stage::Clip flown = gameMc["_tween"];
    std::vector<Rect> seen;
    for (stage::Millis passed{}; passed < 3s && (seen.empty() || flown.showing()); passed += 16ms) {
        if (flown.showing()) seen.push_back(flown.bounds());
        wait(16ms);
    }
    ASSERT_GT(seen.size(), 5U);
    const double landed = seen.back().w;
    for (std::size_t frame = 1; frame < seen.size(); ++frame) {
        EXPECT_LE(seen[frame].w, seen[frame - 1].w + 0.01) << "frame " << frame;
        if (seen[frame].right() > sideBarLeft) {
            EXPECT_LE(seen[frame].w, landed + 0.5) << "frame " << frame;
            EXPECT_GE(seen[frame].x, sideBarLeft - 2) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace vantorels::levels::hv::level09

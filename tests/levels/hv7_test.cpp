// The rules of Holvane level 7 that its walkthrough does not reach.
#include "levels/hv/framework/level.h"
#include "levels/hv/level07/room.h"
#include "levels/level_rig.h"

namespace vantorels::levels::hv::level07 {

movie::Movie draw();

namespace {

struct HolvaneLevel7 : testing::Test, test::LevelRig {
    HolvaneLevel7() : LevelRig(makeLevel, room(), draw()) {}

    bool trunkOpensWith(const Needs& seen) {
        resume("zoom8", seen);
        turnDials("trunk.n", {5, 2, 6, 1});
        tap("trunk.lock1");
        wait();
        return is("trunk_open");
    }
};

// The animals' numbers can be read only on the mended frieze, and the trunk takes them only once it is whole.
TEST_F(HolvaneLevel7, TheTrunkWaitsForTheMendedFrieze) {
    EXPECT_FALSE(trunkOpensWith({}));
    EXPECT_TRUE(trunkOpensWith({"frieze_mended"}));
}

// The right answer opens nothing while its clue is unseen; the lever's refusal shakes the veiled badge, which says
// what there is still to find.
TEST_F(HolvaneLevel7, ARefusedTryShakesTheVeiledBadgeUntilTheClueIsSeen) {
    const auto badgeShakes = [this](const Needs& seen) {
        resume("zoom8", seen);
        const Point home = (*this)["trunk.mcClue"].position();
        turnDials("trunk.n", {5, 2, 6, 1});
        tap("trunk.lock1");
        wait(50ms);
        return (*this)["trunk.mcClue"].position() != home;
    };
    EXPECT_TRUE(badgeShakes({}));
    EXPECT_FALSE(is("trunk_open"));
    EXPECT_FALSE(badgeShakes({"frieze_mended"}));
    EXPECT_TRUE(is("trunk_open"));
}

// Before the oil and the wheels that start the going train, whose card already stands, a tap on the seized works
// lights the places that wait, oil first, then the wheels.
TEST_F(HolvaneLevel7, TheWorksSayWhatTheyWaitForBeforeTheirBoard) {
    const auto placesLit = [this](const Needs& done) {
        resume("zoom3", done);
        wait();
        const Rect works = (*this)["works"].bounds();
        tap(works.centre() + Point{0, works.h * 0.25});
        wait(50ms);
        std::vector<stage::Clip> places;
        const std::function<void(const stage::Clip&)> find = [&](const stage::Clip& clip) {
            for (const stage::Clip& child : clip.children()) {
                if (child.name() == emptyPlaceName && child.showing()) places.push_back(child);
                find(child);
            }
        };
        find((*this)["works"]);
        return std::make_pair(places.size(), std::ranges::all_of(places, &stage::Clip::glowing));
    };
    const auto [oil, oilLit] = placesLit({});
    EXPECT_GE(oil, 1u);
    EXPECT_TRUE(oilLit);
    const auto [wheels, wheelsLit] = placesLit({"works_oiled"});
    EXPECT_GE(wheels, 4u);
    EXPECT_TRUE(wheelsLit);
    EXPECT_FALSE(is("gear1_set")) << "the tap does nothing else";
}

// A wheel let go on the works before the oil is not refused: it goes back, and the oil cup's place lights as what
// comes first.
TEST_F(HolvaneLevel7, AWheelBeforeTheOilLightsTheOilCup) {
    resume("zoom3", {}, {gear1.id, oilCan.id});
    wait();
    use(gear1.id, "works");
    wait(700ms);
    const stage::Clip place = (*this)["works"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    EXPECT_TRUE(place.glowing());
    EXPECT_FALSE(is("gear1_set"));
}

// A meshed train stands still until the pendulum hangs in its shaft; then the clock goes, and its drum gives up the
// letter, whichever of the two was done first.
TEST_F(HolvaneLevel7, TheWorksGoOnlyWithThePendulumHung) {
    const Needs meshed{"works_oiled", "gear1_set", "gear2_set", "gear3_set", "gear4_set", "train_meshed"};
    resume("zoom3", meshed);
    wait();
    EXPECT_FALSE(is("clock_going"));

    Needs hung = meshed;
    hung.flags.push_back("pendulum_hung");
    resume("zoom3", hung);
    wait();
    EXPECT_TRUE(is("clock_going"));
    tap("works.mc");
    wait();
    EXPECT_TRUE(is("letter_taken"));
}

}  // namespace
}  // namespace vantorels::levels::hv::level07

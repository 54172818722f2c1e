// What the walkthrough of Zik level 3 cannot show.
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level03/displays.h"
#include "levels/zik/level03/room.h"

namespace vantorels::levels::zik::level03 {

movie::Movie draw();

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Zik3 : testing::Test, test::LevelRig {
    Zik3() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik3, TheBookStaysUntilItsOwnLockIsOpen) {
    resume("main2", "puzzlesolved37", {notebook.id});
    EXPECT_THAT(inventory(), ElementsAre(notebook.id));
    resume("main2", "puzzlesolved36", {notebook.id});
    EXPECT_THAT(inventory(), IsEmpty());
}

// Before the cold room's switch is thrown a display only climbs and never holds, but every press is answered as a thing
// not ready, even on the right step, and none is told wrong; once it is thrown, the right step holds.
TEST_F(Zik3, TheDisplaysAnswerEveryPressAsNotReadyUntilTheSwitchIsThrown) {
    resume("zoom33", "powerguard_hit");
    wait();
    for (int press = 0; press < Displays::targets[0] - 1; ++press) {
        tap("mc33.n1");
        EXPECT_TRUE(glowingOver(wantColour, 400ms).contains(gameMc["mc33.n1"].path())) << "press " << press + 1;
        wait();
    }
    EXPECT_EQ(gameMc["mc33.M1"].frame(), Displays::targets[0]);
    EXPECT_EQ(timesPlayed(level().room().options.sounds.refused), 0);

    resume("zoom33", {"powerguard_hit", "puzzlesolved32"});
    wait();
    for (int press = 0; press < Displays::targets[0] - 1; ++press) tap("mc33.n1");
    EXPECT_TRUE(glowingOver(wantColour, 400ms).empty());
    tap("mc33.n1");
    EXPECT_EQ(gameMc["mc33.M1"].frame(), Displays::targets[0]) << "it holds";
}

TEST_F(Zik3, AGameSavedAfterTheLeverStillEnds) {
    resume("zoom33", {"powerguard_hit", "puzzlesolved33", "scremdriver33_hit", "lever_hit"});
    wait(6s);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(Zik3, NothingOpensBeforeTheMicroscopesViewWhichCanBeEnteredAgain) {
    resume("zoom14", {"machine_hit14", "scissor_hit"}, {corkedFlask.id});
    const Point flask = slotOf(corkedFlask.id);
    tap("mc14");
    while (gameMc["mc14"].label() != "d4" && !gameMc.input()) wait(20ms);
    tap(flask);
    EXPECT_EQ(screen(), "zoom14");
    wait();
    EXPECT_EQ(screen(), "zoom15");

    tap("downbtn");
    tap("zoom14");
    wait();
    EXPECT_EQ(screen(), "zoom14");
    tap("zoom15");
    EXPECT_EQ(screen(), "zoom15");
}

TEST_F(Zik3, TheThermometerWaitsForAllThreeSamplesAndTheReadingIsShownAgain) {
    resume("main2", {"obj_taken18", "obj_taken20"}, {sample3.id, thermometer.id});
    tap(slotOf(sample3.id));
    EXPECT_TRUE(gameMc["mci3.pt18"].visible());
    EXPECT_FALSE(gameMc["mci3.pt19"].visible());
    // The plate of the flask still to be found shows its outline; a found one's does not.
    EXPECT_TRUE(gameMc["mci3.h19"].visible());
    EXPECT_FALSE(gameMc["mci3.h18"].visible());
    use(thermometer.id, "mci3");
    EXPECT_FALSE(is("thermo_hit"));
    // Let go on its outline with one sample found, it is refused, and the outline is seen to answer: it shakes.
    wait();
    const stage::Clip place = gameMc["mci3.emptyPlace"];
    const Point rest = place.position();
    const int refused = timesPlayed("refused");
    use(thermometer.id, "mci3.emptyPlace");
    wait(60ms);
    EXPECT_EQ(timesPlayed("refused"), refused + 1);
    EXPECT_TRUE(place.glowing());
    EXPECT_NE(place.position(), rest);
    wait();
    EXPECT_EQ(place.position(), rest);
    EXPECT_FALSE(is("thermo_hit"));

    resume("main2", "thermo_hit", {sample2.id});
    tap(slotOf(sample2.id));
    EXPECT_EQ(gameMc["mci3"].frame(), 2);
    wait(4s);
    EXPECT_EQ(gameMc["mci3"].frame(), gameMc["mci3"].frameCount());
}

TEST_F(Zik3, ADisplayHoldsAtItsTargetOnlyOnceTheClueHasBeenSeen) {
    const auto pressSevenTimes = [this] {
        for (int press = 0; press < 7; ++press) tap("mc33.n2");
        return gameMc["mc33.M2"].frame();
    };
    resume("zoom33", "powerguard_hit");
    EXPECT_EQ(pressSevenTimes(), 6);
    resume("zoom33", {"powerguard_hit", "puzzlesolved32"});
    EXPECT_EQ(pressSevenTimes(), 2);
}

TEST_F(Zik3, TheScrewdriverCanServeTheCapsuleFirst) {
    resume("zoom33", {"powerguard_hit", "puzzlesolved33"}, {screwdriver.id});
    use(screwdriver.id, "mc33");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(screwdriver.id));

    resume("zoom28", "scremdriver33_hit", {screwdriver.id});
    use(screwdriver.id, "mc28");
    wait();
    EXPECT_THAT(inventory(), IsEmpty());
}

TEST_F(Zik3, AnOpenBoilerStillAnswersAtItsDialsAndHandle) {
    resume("zoom23", {"thermo_hit", "puzzlesolved23"});
    EXPECT_EQ(gameMc["mc23.n1"].frame(), 6);
    tap("mc23.n1");
    EXPECT_EQ(gameMc["mc23.n1"].frame(), 7);
    EXPECT_EQ(timesPlayed("zik_click"), 1);

    tap("mc23.lock1");
    EXPECT_EQ(timesPlayed("zik_slide"), 0);
    turnDials("mc23.n", {6, 9, 7});
    tap("mc23.lock1");
    EXPECT_EQ(timesPlayed("zik_slide"), 1);
    EXPECT_EQ(screen(), "zoom23");
}

TEST_F(Zik3, ALocksDialsShowTheSameFacesInTheSceneAndOnReturn) {
    resume("zoom16");
    const int first = gameMc["mc16.n1"].frame();
    tap("mc16.n1");
    tap("mc16.n1");
    tap("downbtn");
    ASSERT_EQ(screen(), "main1");
    EXPECT_EQ(gameMc["mc16.n1"].frame(), first + 2);
    EXPECT_EQ(gameMc["mc16.n2"].frame(), first);
    tap("zoom16");
    EXPECT_EQ(gameMc["mc16.n1"].frame(), first + 2);
}

TEST_F(Zik3, TheOrganLockHasAVideoUntilItIsOpen) {
    resume("zoom25");
    tap("mcVideo_02");
    EXPECT_THAT(calls, Contains("skippuzzlefun 2"));
    resume("zoom25", "puzzlesolved25");
    EXPECT_FALSE(gameMc["mcVideo_02"].visible());
}

// What a view makes is in the side bar as soon as it is taken, but the view of the item it was made from stays until
// its close button.
TEST_F(Zik3, AViewStaysOpenAfterWhatItMadeIsTaken) {
    struct Case {
        Item opener;
        Needs done;
        const char* product;
        Item made;
    };
    const std::vector<Case> cases{
        {bloodBag, {"blood_hit"}, "mci2.pt25", fullNeedle},
        {corkedFlask, {"puzzlesolved65", "gbowl_hit"}, "mci4.pt26", reagent},
    };
    for (const Case& view : cases) {
        SCOPED_TRACE(view.product);
        resume("main2", view.done, {view.opener.id});
        takeFromView(view.opener.id, view.product);
        EXPECT_EQ(screen(), "main2");
        EXPECT_THAT(inventory(), ElementsAre(view.made.id));
    }
}

}  // namespace
}  // namespace vantorels::levels::zik::level03

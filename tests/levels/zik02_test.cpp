// What Zik level 2 refuses, and what it lets the player do again.
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level02/devices.h"
#include "levels/zik/level02/room.h"

namespace vantorels::levels::zik::level02 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

struct Zik2 : testing::Test, test::LevelRig {
    Zik2() : LevelRig(makeLevel, room(), draw()) {}

    void tapTimes(std::string_view path, int times) {
        while (times-- > 0) tap(path);
    }
};

TEST_F(Zik2, TheTrellisInTheSceneBloomsAsInItsCloseUpAndStaysUntouchable) {
    resume("main4");
    EXPECT_EQ(gameMc["puz39.mcBuds"].frame(), 1);
    resume("zoom39");
    tapTimes("puz39.N1", leafCount);
    tap("downbtn");
    wait();
    EXPECT_EQ(screen(), "main4");
    EXPECT_EQ(gameMc["puz39.mcBuds"].frame(), leafCount + 1);

    EXPECT_NE(stage.clipAt(gameMc["puz39.N1"].bounds().centre()), gameMc["puz39.N1"]);
    tap(gameMc["puz39.N1"].bounds().centre());
    EXPECT_EQ(screen(), "zoom39") << "a tap on a leaf of the copy opens the close-up";
}

TEST_F(Zik2, TheRodPropsTheShutterOnlyWhileItIsUp) {
    resume("zoom22", {}, {propRod.id});
    use(propRod.id, "puz22");
    EXPECT_FALSE(is("i32_hit")) << "not yet raised";
    tap("puz22.s1");
    use(propRod.id, "puz22");
    EXPECT_FALSE(is("i32_hit")) << "still rising";
    wait(8s);
    use(propRod.id, "puz22");
    EXPECT_FALSE(is("i32_hit")) << "down again";

    tap("puz22.s1");
    wait(5s);
    use(propRod.id, "puz22");
    EXPECT_TRUE(is("i32_hit"));
}

TEST_F(Zik2, ThePumpWaitsForTheVineAndRemembersOnlyAFullGauge) {
    resume("zoom25", "i10_hit");
    tap("puz25.lever1");
    // Held by its catch, it takes no stroke, but the pull is answered as a thing not ready, and the catch lights.
    const std::set<std::string> lit = glowingOver(wantColour, 400ms);
    EXPECT_TRUE(lit.contains(gameMc["puz25.lever1"].path()));
    EXPECT_TRUE(lit.contains(gameMc["puz25.mcCatch"].path()));
    tapTimes("puz25.lever1", 8);
    EXPECT_EQ(gameMc["puz25.q1"].frame(), 1);

    resume("zoom25", {"i10_hit", "puzzlesolved19"});
    tapTimes("puz25.lever1", 6);
    EXPECT_FALSE(is("puzzlesolved62"));

    resume("zoom25", {"i10_hit", "puzzlesolved19", "puzzlesolved62"});
    EXPECT_EQ(gameMc["puz25.q1"].frame(), 8);
    tap("puz25.lever1");
    EXPECT_TRUE(gameMc["puz25.lever1"].visible()) << "the first click only frees it";
    tap("puz25.lever1");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(pumpLever1.id));
}

TEST_F(Zik2, TheWatchRunsAgainAndAgainAndKeepsItsHintUntilThePianoIsOpen) {
    resume("zoom18", {"i19_hit", "puzzlesolved47"});
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(gameMc["puz18"].frame(), 19);
        EXPECT_TRUE(gameMc["mcHint_07"].visible());
        tap("puz18.watchbtn");
        EXPECT_TRUE(gameMc["puz18"].playing());
        wait(6s);
    }
    resume("zoom18", {"i19_hit", "puzzlesolved47", "puzzlesolved48"});
    EXPECT_FALSE(gameMc["mcHint_07"].visible());
}

TEST_F(Zik2, AWrongKeyOnThePianoLightsItsLampsRedAndThenStartsOverBySight) {
    resume("zoom19", "puzzlesolved47");
    tap("puz19.N4");
    tap("puz19.N1");
    wait(1s);
    EXPECT_EQ(gameMc["puz19.mcEntered"].frame(), 7) << "an entry emptied by a wrong key reads as refused";
    wait(2s);
    EXPECT_EQ(gameMc["puz19.mcEntered"].frame(), 1) << "the lamps go dark, as the entry has";
    tap("puz19.N2");
    EXPECT_EQ(gameMc["puz19.mcEntered"].frame(), 7) << "a later wrong key is refused as plainly";
    tap("puz19.N4");
    EXPECT_EQ(gameMc["puz19.mcEntered"].frame(), 2);
    wait();
    EXPECT_EQ(gameMc["puz19.mcEntered"].frame(), 2) << "a right key meanwhile keeps its lamp";
    EXPECT_FALSE(is("puzzlesolved48"));
}

TEST_F(Zik2, ThePianoPlayedBeforeTheWatchOpensNothingAndSaysSo) {
    resume("zoom19");
    const int refusals = timesPlayed("refused");
    for (const char* key : {"puz19.N4", "puz19.N2", "puz19.N1", "puz19.N3"}) tap(key);
    EXPECT_EQ(gameMc["puz19.mcEntered"].frame(), 6) << "at once its lamps say that it waits, never that it is taken";
    wait();
    EXPECT_EQ(gameMc["puz19.mcEntered"].frame(), 6) << "its lamps say that it waits for its clue";
    EXPECT_EQ(timesPlayed("refused"), refusals + 1);
    EXPECT_FALSE(is("puzzlesolved48"));
    tap("puz19.N4");
    EXPECT_EQ(gameMc["puz19.mcEntered"].frame(), 2) << "the next press begins a new entry, as its first key";

    resume("zoom19", "puzzlesolved47");
    for (const char* key : {"puz19.N4", "puz19.N2", "puz19.N1", "puz19.N3"}) tap(key);
    wait();
    EXPECT_TRUE(is("puzzlesolved48"));
}

TEST_F(Zik2, BeforeTheMirrorTilesMoveOnlyIntoGapsAndHaveNoHelp) {
    resume("zoom37");
    for (const char* help : {"skip", "btn1", "mcVideo_01", "mcHint_19", "puz37.mcGoal"})
        EXPECT_FALSE(gameMc[help].visible()) << help;

    const int refusals = timesPlayed("refused");
    tap("puz37.i7");
    EXPECT_EQ(timesPlayed("refused"), refusals + 1) << "an empty place, with no piece chosen, says no";
    wait();
    tap("puz37.i2");
    tap("puz37.i1");
    EXPECT_EQ(timesPlayed("refused"), refusals + 2) << "another piece, while one is chosen, says no";
    wait();
    tap("puz37.i7");
    wait();
    EXPECT_EQ(gameMc["puz37.i1"].frame(), 2) << "and stays put, while the chosen one stays chosen";
    EXPECT_EQ(gameMc["puz37.i7"].frame(), 3);
}

TEST_F(Zik2, TheLetterLockLeftOnItsWordOpensOnceTheWordIsFound) {
    resume("zoom29", {}, {doveCard.id});
    turnDials("puz29.q", {7, 6, 5, 4});
    wait();
    EXPECT_FALSE(is("puzzlesolved13")) << "its word is not known yet";

    tap(slotOf(doveCard.id));
    wait();
    EXPECT_TRUE(is("puzzlesolved32"));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "zoom29");
    wait();
    EXPECT_TRUE(is("puzzlesolved13"));
}

// The lit torch is in the side bar as soon as it is taken, but the empty torch's view stays until its close button.
TEST_F(Zik2, TheTorchsViewStaysOpenAfterTheLitTorchIsTaken) {
    resume("zoom12", {"puzzlesolved22", "torch_hit1", "torch_hit2", "puzzlesolved38"}, {emptyTorch.id});
    takeFromView(emptyTorch.id, "torch.obj29");
    EXPECT_EQ(screen(), "zoom12");
    EXPECT_THAT(inventory(), ElementsAre(torch.id));
}

}  // namespace
}  // namespace vantorels::levels::zik::level02

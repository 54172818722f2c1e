// The rules of Holvane level 1 that its walkthrough does not reach.
#include "levels/common/tasks.h"
#include "levels/hv/framework/level.h"
#include "levels/hv/level01/room.h"
#include "levels/level_rig.h"

namespace vantorels::levels::hv::level01 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

struct HolvaneLevel1 : testing::Test, test::LevelRig {
    HolvaneLevel1() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(HolvaneLevel1, HelpPagesAreThoseOfTheFirstLevelOfAll) {
    resume("main2");
    tap("WalkThroughMc");
    tap("commentMc");
    EXPECT_THAT(calls, ElementsAre("WalkThroughfun 1", "rateusFun 1"));
}

// A new game's clock reads in minutes and seconds from the start, as it does on every tick after.
TEST_F(HolvaneLevel1, ANewGamesClockReadsMinutesAndSecondsFromTheStart) {
    start();
    tap("btnPlay");
    tap("backbtn");
    EXPECT_EQ(gameMc["timeText"].text(), "00:00");
    wait(65s);
    EXPECT_EQ(gameMc["timeText"].text(), "01:05");
}

// The cold lantern is kept while only oil or only a flame has been brought, and a resumed game agrees: a lantern lit
// before the game was left is taken as its view is opened.
TEST_F(HolvaneLevel1, TheColdLanternGoesOnlyWhenTheLitOneIsTaken) {
    resume("main2", {coldLantern.flag, oilCan.flag, matches.flag}, {coldLantern.id, oilCan.id, matches.id});
    tap(slotOf(coldLantern.id));
    EXPECT_EQ(screen(), "iner3");
    use(oilCan.id, "lampmc");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(coldLantern.id, matches.id));

    resume("main2", {coldLantern.flag, "lamp_filled", "lamp_lit"}, {coldLantern.id});
    tap(slotOf(coldLantern.id));
    wait();
    EXPECT_EQ(screen(), "main2") << "the emptied view closes by itself";
    EXPECT_THAT(inventory(), ElementsAre(lantern.id));
}

// Lit in its view, the lantern is the player's at once: it flies from the view into its slot, with no tap, and is
// never shown twice, held and lying there; the emptied view closes by itself, and the shed's hook takes the lantern.
TEST_F(HolvaneLevel1, TheLanternLitInItsViewIsHeldLitAtOnce) {
    resume("main2", {coldLantern.flag, "lamp_filled", matches.flag}, {coldLantern.id, matches.id});
    tap(slotOf(coldLantern.id));
    use(matches.id, "lampmc");
    wait(5s);
    EXPECT_TRUE(is("lamp_lit"));
    EXPECT_THAT(inventory(), ElementsAre(lantern.id));
    EXPECT_EQ((*this)["mcContent.mcContainer.i1"].frame(), lantern.id);
    EXPECT_TRUE((*this)["mcContent.mcContainer.i1"].visible());
    EXPECT_EQ(screen(), "main2");

    resume("zoom12", {"shed_open", lantern.flag}, {lantern.id});
    use(lantern.id, "shed");
    EXPECT_TRUE(is("shed_lit"));
}

// The spade let go on the roses before the shears have cut them: no red, and the roses, whose places come up at a tap,
// are pressed for by the hand on them, lit in blue with the shears' slot. The tap shows the shears' place.
TEST_F(HolvaneLevel1, TheSpadeOnTheUncutRosesPressesForATapOnThem) {
    resume("zoom13", {shears.flag, spade.flag}, {shears.id, spade.id});
    use(spade.id, "roses");
    std::set<std::string> red = glowingOver(refusalColour, 60ms);
    const stage::Clip roses = (*this)["roses"];
    EXPECT_TRUE(roses.glowing() && roses.glow()->color == wantColour);
    const stage::Clip hand = (*this)[firstPressName];
    ASSERT_TRUE(hand.visible());
    EXPECT_TRUE(roses.bounds().contains(hand.position()));
    const stage::Clip shearsSlot = (*this)["mcContent.mcContainer.i1"];
    EXPECT_TRUE(shearsSlot.glowing() && shearsSlot.glow()->color == wantColour);
    red.merge(glowingOver(refusalColour, 1s));
    EXPECT_THAT(red, testing::IsEmpty());
    wait(3s);
    tap("roses");
    wait(300ms);
    EXPECT_TRUE(roses.find(wantedName).showing());
}

// A second card is seen before a miss turns both back, and a pair before it leaves the table.
TEST_F(HolvaneLevel1, PatienceCardsRestFaceUpBeforeTheyTurnBackAndAPairFoundStaysInSight) {
    resume("zoom9");
    tap("cards.n1");
    tap("cards.n2");
    EXPECT_EQ((*this)["cards.n2"].frame(), 2);
    wait(1s);
    EXPECT_EQ((*this)["cards.n1"].frame(), 1);
    EXPECT_EQ((*this)["cards.n2"].frame(), 1);

    tap("cards.n1");
    tap("cards.n7");
    wait(1s);
    EXPECT_TRUE((*this)["cards.n7"].visible());
    EXPECT_EQ((*this)["cards.n7"].frame(), 3);
}

}  // namespace
}  // namespace vantorels::levels::hv::level01

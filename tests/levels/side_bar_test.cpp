// The side bar shows each item go where the player can see it, and each lent one come back, and it keeps its scroll
// from screen to screen and as items go.
#include <array>
#include <string>
#include <vector>

#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

// More than the side bar shows at once.
constexpr std::array<Item, 9> held{{
    {.id = 1, .name = "key", .flag = "i1_taken"},
    {.id = 2, .name = "coin", .flag = "i2_taken"},
    {.id = 3, .name = "hammer", .flag = "i3_taken"},
    {.id = 4, .name = "scroll", .flag = "i4_taken"},
    {.id = 5, .name = "gem", .flag = "i5_taken"},
    {.id = 6, .name = "rope", .flag = "i6_taken"},
    {.id = 7, .name = "can", .flag = "i7_taken"},
    {.id = 8, .name = "bag", .flag = "i8_taken"},
    {.id = 9, .name = "letter", .flag = "i9_taken"},
}};
const Item& item(int id) {
    return held[id - 1];
}

// A lever that spends the last item, one that spends three at once, one that spends the last six, and a crate that
// borrows the hammer.
Room barRoom() {
    return {.number = 1,
            .saveFile = "sidebar.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "lever1").click("lever1_pulled").usesUp(item(9)),
                        closeUp("zoom2", "main1", "lever2")
                            .click("lever2_pulled")
                            .keepsInput()
                            .usesUp(item(2))
                            .usesUp(item(4))
                            .usesUp(item(5)),
                        closeUp("zoom3", "main1", "crate").lend(item(3), "hammer_hit"),
                        closeUp("zoom5", "main1", "lever3")
                            .click("lever3_pulled")
                            .keepsInput()
                            .usesUp(item(4))
                            .usesUp(item(5))
                            .usesUp(item(6))
                            .usesUp(item(7))
                            .usesUp(item(8))
                            .usesUp(item(9)),
                        closeUp("zoom4", "main1", "box")
                            .click("box_opened")
                            .lasts(30)
                            .usesUp(item(1))
                            .drop(item(3), "box_hammered")},
            .otherItems = {held.begin(), held.end()}};
}

movie::Movie barMovie() {
    LevelArt art(barRoom());
    const char* icons[] = {"key",       "two-coins", "hammer-drop", "tied-scroll", "gem-pendant",
                           "rope-coil", "oil-can",   "swap-bag",    "envelope"};
    for (const Item& each : held) art.item(each, art::icon(icons[each.id - 1], art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onWall("zoom1", {200, 200}, 110, holder(art::crate().closed()));
    scene.onWall("zoom2", {400, 200}, 110, holder(art::crate().closed()));
    scene.onFloor("zoom3", {560, 440}, 90, holder(art::crate().closed()));
    scene.onFloor("zoom4", {300, 440}, 90, holder(art::crate().closed()));
    scene.onWall("zoom5", {600, 200}, 110, holder(art::crate().closed()));
    return art.finish(zik::look(), art.screen("main1").still());
}

std::vector<int> allHeld() {
    std::vector<int> ids;
    for (const Item& each : held) ids.push_back(each.id);
    return ids;
}

Needs allTaken() {
    Needs flags;
    for (const Item& each : held) flags.flags.emplace_back(each.flag);
    return flags;
}

struct SideBar : testing::Test, test::LevelRig {
    SideBar() : LevelRig(zik::makeLevel, barRoom(), barMovie()) {}

    stage::Clip slot(int index) const { return gameMc["mcContent.mcContainer.i" + std::to_string(index + 1)]; }

    // The picture of each held item, as its slot shows it now.
    std::vector<int> frames() const {
        std::vector<int> pictures;
        const std::vector<int> ids = inventory();
        for (std::size_t index = 0; index < ids.size(); ++index) pictures.push_back(slot(int(index)).frame());
        return pictures;
    }

    // Whether that slot lies in the part of the side bar that is in sight, so that a finger could reach it.
    bool inSight(const stage::Clip& clip) const {
        const Point centre = clip.bounds().centre();
        const stage::Clip there = stage.clipAt(centre, stage::InputOff::Counts);
        return clip.showing() && stageRect.contains(centre) && clip.contains(there);
    }

    // Lets time pass, and returns the pictures that were seen fading from a slot in sight meanwhile.
    std::vector<int> seenFading(stage::Millis time = 2s) {
        std::vector<int> seen;
        for (stage::Millis passed{}; passed < time; passed += 20ms) {
            wait(20ms);
            const auto fading = [&](const stage::Clip& clip, bool inSight) {
                const double alpha = clip.pose().alpha;
                if (alpha > 0.1 && alpha < 0.9 && inSight && std::ranges::find(seen, clip.frame()) == seen.end())
                    seen.push_back(clip.frame());
            };
            for (int index = 0; index < int(held.size()); ++index) fading(slot(index), inSight(slot(index)));
        }
        return seen;
    }

    Point firstSlotOnStage() const { return slot(0).positionOnStage(); }
};

TEST_F(SideBar, AnItemThatADeedSpendsOutOfSightIsBroughtIntoSightToFade) {
    resume("zoom1", allTaken(), allHeld());
    const int letter = frames()[8];
    ASSERT_FALSE(inSight(slot(8)));
    tap("lever1");
    EXPECT_THAT(seenFading(), testing::ElementsAre(letter));
    EXPECT_EQ(inventory().size(), 8U);
}

TEST_F(SideBar, ItemsSpentTogetherAreEachSeenToGoBeforeTheOthersCloseUp) {
    resume("zoom2", allTaken(), allHeld());
    const std::vector<int> before = frames();
    const stage::Clip sixth = slot(5);
    tap("lever2");
    wait(100ms);
    EXPECT_EQ(sixth.frame(), before[5]) << "the items after the spent ones wait where they were";
    EXPECT_THAT(seenFading(), testing::UnorderedElementsAre(before[1], before[3], before[4]));
    EXPECT_EQ(inventory(), (std::vector<int>{1, 3, 6, 7, 8, 9}));
    EXPECT_EQ(slot(2).frame(), before[5]);
}

// The fade is only a picture: the player stays free while it plays, its picture takes no press, and a press on
// another item takes up that one, under the finger.
TEST_F(SideBar, WhileASpentItemFadesThePlayerIsFreeAndOnlyTheOtherItemsCanBeTaken) {
    resume("zoom2", allTaken(), allHeld());
    const std::vector<int> before = frames();
    tap("lever2");
    wait(100ms);
    ASSERT_EQ(inventory(), (std::vector<int>{1, 3, 6, 7, 8, 9}));
    const stage::Clip coin = slot(1);
    ASSERT_LT(coin.pose().alpha, 1) << "the coin fades";
    EXPECT_TRUE(gameMc.input());

    // A drag of the fading coin carries nothing, and leaves it where it fades.
    const Point coinAt = coin.positionOnStage();
    stage.pointerPress(coin.bounds().centre());
    stage.pointerMove(coin.bounds().centre() - Point{150, 0});
    EXPECT_EQ(coin.positionOnStage(), coinAt);
    EXPECT_EQ(gameMc["txtObject"].text(), "");
    stage.pointerRelease(stage.pointer());
    EXPECT_EQ(inventory(), (std::vector<int>{1, 3, 6, 7, 8, 9}));

    // The rope, still in the sixth slot, is the one taken up there.
    const Point ropeAt = slot(5).bounds().centre();
    ASSERT_EQ(slot(5).frame(), before[5]);
    stage.pointerPress(ropeAt);
    EXPECT_EQ(gameMc["txtObject"].text(), "rope");
    stage.pointerMove(ropeAt - Point{150, 0});
    EXPECT_TRUE(slot(2).bounds().contains(stage.pointer())) << "the rope, in its new slot, is under the finger";
    EXPECT_EQ(slot(2).frame(), before[5]);
    stage.pointerRelease(stage.pointer());
    wait();

    // A tap on the scene during a fade is answered at once.
    resume("zoom1", allTaken(), allHeld());
    tap("lever1");
    wait(400ms);
    ASSERT_LT(slot(8).pose().alpha, 1) << "the letter fades";
    tap("downbtn");
    wait(100ms);
    EXPECT_EQ(screen(), "main1");
}

TEST_F(SideBar, ALentItemIsSeenToFlyBackIntoItsSlot) {
    resume("zoom3", allTaken(), allHeld());
    const stage::Clip hammer = slot(2);
    const Point home = hammer.positionOnStage();
    use(3, "crate");
    double furthest = 0;
    for (int step = 0; step < 100; ++step) {
        wait(20ms);
        if (hammer.showing()) furthest = std::max(furthest, distance(hammer.positionOnStage(), home));
    }
    EXPECT_TRUE(is("hammer_hit"));
    EXPECT_GT(furthest, 100) << "it is seen on its way back, away from its slot";
    EXPECT_TRUE(hammer.showing());
    EXPECT_EQ(hammer.positionOnStage(), home);
}

// A drag out of the side bar made while a deed plays is made once it has: though a spent item's slot has closed up
// meanwhile, it carries the item that it began on, not the one that has slid into its place.
TEST_F(SideBar, ADragMadeWhileTheSlotsCloseUpCarriesTheItemItBeganOn) {
    resume("zoom4", allTaken(), allHeld());
    const Point hammerWas = slot(2).bounds().centre();
    tap("box");
    wait(100ms);
    ASSERT_FALSE(gameMc.input()) << "the box plays";
    const Point onBox = gameMc["box"].bounds().centre();
    stage.pointerPress(hammerWas);
    for (int step = 1; step <= 10; ++step) stage.pointerMove(hammerWas + (onBox - hammerWas) * (step / 10.0));
    stage.pointerRelease(onBox);
    wait(5s);
    EXPECT_TRUE(is("box_hammered"));
    EXPECT_EQ(std::ranges::count(inventory(), 4), 1) << "the scroll, now in that slot, stays";
}

// Scrolled to its end as the last item goes, the strip keeps its scroll while the player is at work, so that no item
// moves under the finger; then, after a pause with no finger down, it closes up on that screen, slowly enough to be
// seen, so that no item waits out of sight above a slot that stands empty. From then on it stays as it is from screen
// to screen.
TEST_F(SideBar, TheStripKeepsItsScrollWhileThePlayerIsAtWorkAndClosesUpAfterAPause) {
    resume("zoom1", allTaken(), allHeld());
    tap("btnDown");
    wait();
    const Point scrolled = firstSlotOnStage();
    tap("downbtn");
    wait();
    tap("zoom2");
    wait();
    EXPECT_EQ(firstSlotOnStage(), scrolled);

    tap("downbtn");
    wait();
    tap("zoom1");
    wait();
    tap("lever1");
    wait(1s);
    EXPECT_EQ(firstSlotOnStage(), scrolled) << "the items in view stay where they were as the last one goes";
    EXPECT_TRUE(gameMc["btnUp"].visible()) << "those out of sight above are still counted";
    const double pitch = slot(1).positionOnStage().y - slot(0).positionOnStage().y;

    // A finger down anywhere holds it, however long.
    const Point onScene{100, 400};
    stage.pointerPress(onScene);
    wait(3s);
    EXPECT_EQ(firstSlotOnStage(), scrolled) << "never under a finger";
    stage.pointerRelease(onScene);
    wait(800ms);
    EXPECT_EQ(firstSlotOnStage(), scrolled) << "the pause begins as the finger lifts";

    int between = 0;
    for (int step = 0; step < 60; ++step) {
        wait(25ms);
        const double moved = firstSlotOnStage().y - scrolled.y;
        if (moved > 2 && moved < pitch - 2) ++between;
    }
    EXPECT_GE(between, 8) << "the items are seen to slide";
    EXPECT_NEAR(firstSlotOnStage().y - scrolled.y, pitch, 0.5) << "it closes up by the slot that went";
    EXPECT_TRUE(inSight(slot(int(inventory().size()) - 1)));

    const Point closed = firstSlotOnStage();
    for (const char* way : {"downbtn", "zoom2", "downbtn", "zoom3"}) {
        tap(way);
        wait();
        EXPECT_EQ(firstSlotOnStage(), closed) << way;
    }
}

// Where every item in view goes, the strip does not stand empty while it holds items out of sight: it scrolls back to
// show the last of them.
TEST_F(SideBar, TheStripNeverStandsEmptyWhileItHoldsItems) {
    resume("zoom5", allTaken(), allHeld());
    tap("btnDown");
    wait();
    ASSERT_FALSE(inSight(slot(0)));
    tap("lever3");
    wait(3s);
    EXPECT_EQ(inventory(), (std::vector<int>{1, 2, 3}));
    for (int index = 0; index < 3; ++index) EXPECT_TRUE(inSight(slot(index))) << index;
    EXPECT_FALSE(gameMc["btnUp"].visible());
}

// A stroke that begins on a slot that stands empty carries nothing, and whatever slots it passes over, it leaves no
// name on screen once the finger has lifted: a name is asked for by a press of its item, or by a pointer that hovers.
TEST_F(SideBar, AStrokeFromAnEmptySlotLeavesNoNameBehind) {
    resume("main1", {}, {1, 2, 3});
    const Point empty = slot(4).bounds().centre();
    const Point first = slot(0).bounds().centre();
    stage.pointerPress(empty);
    for (int step = 1; step <= 10; ++step) stage.pointerMove(empty + (first - empty) * (step / 10.0));
    stage.pointerRelease(first);
    wait();
    EXPECT_EQ(gameMc["txtObject"].text(), "");

    // A press of the item names it while it is held, and the name goes as it is let go.
    stage.pointerPress(first);
    EXPECT_EQ(gameMc["txtObject"].text(), "key");
    stage.pointerRelease(first);
    wait();
    EXPECT_EQ(gameMc["txtObject"].text(), "");
}

// The scroll bar's thumb reaches no further than the last item: a bar whose items are all in sight does not scroll
// at all, and one that holds more goes no further than shows its last item at its foot. The tab over the strip counts
// the items out of sight, never slots.
TEST_F(SideBar, TheScrollBarNeverScrollsTheStripIntoEmptySlots) {
    const auto dragThumbToTheFoot = [&] {
        const Point from = gameMc["_mcScrollbar.thumb"].bounds().centre();
        const Point to{from.x, stageHeight - 2};
        stage.pointerPress(from);
        for (int step = 1; step <= 10; ++step) stage.pointerMove(from + (to - from) * (step / 10.0));
        stage.pointerRelease(to);
        // Before any pause after which the strip would close up of itself.
        wait(600ms);
    };

    resume("main1", {}, {1, 2, 3, 4});
    const Point rest = firstSlotOnStage();
    dragThumbToTheFoot();
    EXPECT_EQ(firstSlotOnStage(), rest);
    EXPECT_FALSE(gameMc["btnUp"].visible());
    EXPECT_FALSE(gameMc["btnDown"].visible());

    resume("main1", allTaken(), allHeld());
    dragThumbToTheFoot();
    EXPECT_TRUE(inSight(slot(8))) << "the last item";
    EXPECT_FALSE(inSight(slot(2)));
    EXPECT_TRUE(gameMc["btnUp"].visible());
    EXPECT_EQ(gameMc["btnUp.count"].text(), "3");
    EXPECT_FALSE(gameMc["btnDown"].visible());
}

}  // namespace
}  // namespace vantorels::levels

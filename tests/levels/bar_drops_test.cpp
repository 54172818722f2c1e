// An item let go on another item in the side bar: that one's inner view opens where it takes the item, and otherwise
// it is refused. What an inner view makes is the player's at once.
#include <vector>

#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item hook{.id = 1, .name = "hook", .flag = "hook1_taken"};
constexpr Item chain{.id = 2, .name = "chain", .flag = "chain2_taken"};
constexpr Item rope{.id = 3, .name = "rope", .flag = "rope3_taken"};
constexpr Item chainHook{.id = 4, .name = "hook with chain", .flag = "chainhook4_taken"};
constexpr Item box{.id = 10, .name = "box", .flag = "box10_taken"};
constexpr Item puzzleBox{.id = 13, .name = "puzzle box", .flag = "puzzlebox13_taken"};
constexpr Item leftHalf{.id = 11, .name = "torn note", .flag = "left11_taken"};
constexpr Item rightHalf{.id = 12, .name = "torn note", .flag = "right12_taken"};
constexpr Item fillers[]{{.id = 5, .name = "coin", .flag = "coin5_taken"},
                         {.id = 6, .name = "coin", .flag = "coin6_taken"},
                         {.id = 7, .name = "coin", .flag = "coin7_taken"},
                         {.id = 8, .name = "coin", .flag = "coin8_taken"},
                         {.id = 9, .name = "coin", .flag = "coin9_taken"}};

// The chain goes onto the hook in the hook's inner view, which makes the two one; the rope goes into the box, whose
// view must be tapped open first. The halves of a torn note both look into the view that shows them joined. The
// puzzle box's key is turned twice, and its first turn is undone if the box is left.
Room hookRoom() {
    std::vector<Item> items{hook, chain, rope, chainHook, box, leftHalf, rightHalf, puzzleBox};
    items.insert(items.end(), std::begin(fillers), std::end(fillers));
    return {
        .number = 1,
        .saveFile = "bardrops.conf",
        .screens =
            {scene("main1"),
             innerView("iner1", hook, "hook").drop(chain, "chain_hit").gives(chainHook).usesUp(hook, chainHook.flag),
             innerView("iner2", box, "lid").click("lid_open").drop(rope, "rope_hit"),
             innerView("iner3", {leftHalf, rightHalf}),
             innerView("iner4", puzzleBox, "turnkey").click("").click("box_turned")},
        .otherItems = items};
}

movie::Movie hookMovie() {
    LevelArt art(hookRoom());
    art.item(hook, art::icon("hook", art::iron));
    art.item(chain, art::icon("crossed-chains", art::steel));
    art.item(rope, art::icon("rope-coil", art::pine));
    art.item(chainHook, art::icon("hook", art::steel));
    art.item(box, art::icon("locked-chest", art::oak));
    art.item(leftHalf, art::icon("scroll-unfurled", art::paper));
    art.item(rightHalf, art::icon("scroll-unfurled", art::paper));
    art.item(puzzleBox, art::icon("locked-chest", art::ruby));
    for (const Item& filler : fillers) art.item(filler, art::icon("two-coins", art::gold));
    art.scene("main1", art::study());
    art.view("iner1", {remade(art.picture(hook)), inlay()});
    art.view("iner2", {art::chest(art::oak, art::brass), Fitting(), inlay()});
    art.view("iner3", art::still(art.picture(leftHalf)));
    art.view("iner4", {art::chest(art::ruby, art::brass), Fitting(), Fitting()});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct BarDrops : testing::Test, test::LevelRig {
    BarDrops() : LevelRig(zik::makeLevel, hookRoom(), hookMovie()) {}

    void dragOnto(int item, int onto) {
        const Point to = slotOf(onto);
        stage.pointerPress(slotOf(item));
        stage.pointerMove(to);
        stage.pointerRelease(to);
    }
};

// Either way round: the chain let go on the hook, or the hook on the chain.
TEST_F(BarDrops, OntoAnItemWhoseViewTakesItOrWhichItsViewTakesOpensThatView) {
    for (const auto& [carried, onto] : {std::pair{chain, hook}, std::pair{hook, chain}}) {
        SCOPED_TRACE(carried.name);
        resume("main1", {hook.flag, chain.flag}, {hook.id, chain.id});
        dragOnto(carried.id, onto.id);
        wait(500ms);
        EXPECT_EQ(screen(), "iner1");
        EXPECT_EQ(inventory(), (std::vector<int>{hook.id, chain.id})) << "both are back in the bar, not yet used";
        EXPECT_EQ(timesPlayed("refused"), 0);
        use(chain.id, "hook");
        wait();
        EXPECT_TRUE(is("chain_hit"));
    }
}

// Two items that look into the same view, where it shows them together, open it either way round, with no red.
TEST_F(BarDrops, OntoAnItemThatSharesItsViewOpensThatView) {
    for (const auto& [carried, onto] : {std::pair{leftHalf, rightHalf}, std::pair{rightHalf, leftHalf}}) {
        SCOPED_TRACE(carried.id);
        resume("main1", {leftHalf.flag, rightHalf.flag}, {leftHalf.id, rightHalf.id});
        const int refused = timesPlayed("refused");
        dragOnto(carried.id, onto.id);
        wait(500ms);
        EXPECT_EQ(screen(), "iner3");
        EXPECT_EQ(timesPlayed("refused"), refused);
        EXPECT_EQ(inventory(), (std::vector<int>{leftHalf.id, rightHalf.id}));
    }
}

// From within another item's view as well: the player is taken from that view into the one that takes the item.
TEST_F(BarDrops, FromAnotherItemsViewTheViewThatTakesItOpens) {
    resume("main1", {hook.flag, chain.flag, box.flag}, {box.id, hook.id, chain.id});
    tap(slotOf(box.id));
    ASSERT_EQ(screen(), "iner2");
    dragOnto(chain.id, hook.id);
    wait(500ms);
    EXPECT_EQ(screen(), "iner1");
    EXPECT_EQ(timesPlayed("refused"), 0);
    use(chain.id, "hook");
    wait();
    EXPECT_TRUE(is("chain_hit"));
}

// Within an item's view, a tap on another item with a view looks into that one in its place, as a tap outside does;
// the way out leads back to where the first was opened. A view part way through what leaving would undo, the box's
// key turned once of twice, is not left so: the other item shows itself chosen, with no red, and the way out lights.
TEST_F(BarDrops, ATapOnAnotherItemInAViewLooksIntoItUnlessTheViewIsPartWayThrough) {
    resume("main1", {hook.flag, box.flag}, {box.id, hook.id});
    tap(slotOf(box.id));
    ASSERT_EQ(screen(), "iner2");
    tap(slotOf(hook.id));
    wait(500ms);
    EXPECT_EQ(screen(), "iner1");
    tap("closeBtn");
    wait(500ms);
    EXPECT_EQ(screen(), "main1");

    resume("main1", {hook.flag, puzzleBox.flag}, {puzzleBox.id, hook.id});
    tap(slotOf(puzzleBox.id));
    ASSERT_EQ(screen(), "iner4");
    const int shut = gameMc["turnkey"].frame();
    tap("turnkey");
    wait();
    ASSERT_NE(gameMc["turnkey"].frame(), shut) << "turned once";
    ASSERT_FALSE(is("box_turned"));
    const stage::Clip hookSlot = gameMc["mcContent.mcContainer.i2"];
    tap(slotOf(hook.id));
    wait(50ms);
    EXPECT_EQ(screen(), "iner4");
    EXPECT_EQ(timesPlayed("refused"), 0);
    ASSERT_TRUE(hookSlot.glowing());
    EXPECT_NE(hookSlot.glow()->color, refusalColour);
    EXPECT_TRUE(gameMc["closeBtn"].glowing()) << "the way out, to be taken on purpose";
}

// What takes an item only once it has been tapped says so when the item comes first: the item goes back, its slot in
// the blue of "this first", and the lid itself lights in no red and cues its tap; tapped, it takes the item.
TEST_F(BarDrops, APlaceThatWaitsForItsTapAnswersAnEarlyItemAsNotReady) {
    resume("main1", {rope.flag, box.flag}, {box.id, rope.id});
    tap(slotOf(box.id));
    ASSERT_EQ(screen(), "iner2");
    use(rope.id, "lid");
    wait(50ms);
    EXPECT_FALSE(is("rope_hit"));
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(gameMc["lid"].glowing());
    EXPECT_NE(gameMc["lid"].glow()->color, refusalColour);
    EXPECT_TRUE(gameMc["lid.openCue"].visible());
    const stage::Clip ropeSlot = gameMc["mcContent.mcContainer.i2"];
    EXPECT_TRUE(ropeSlot.glowing() && ropeSlot.glow()->color == wantColour);
    tap("lid");
    wait();
    use(rope.id, "lid");
    wait();
    EXPECT_TRUE(is("rope_hit"));
}

// Another item that does not take it says no, as any place does; let go on its own slot, it is only put back.
TEST_F(BarDrops, OntoAnItemWhoseViewWantsSomethingElseItIsRefused) {
    resume("main1", {hook.flag, rope.flag}, {hook.id, rope.id});
    dragOnto(rope.id, rope.id);
    wait(500ms);
    EXPECT_EQ(timesPlayed("refused"), 0);
    dragOnto(rope.id, hook.id);
    wait(500ms);
    EXPECT_EQ(screen(), "main1");
    EXPECT_EQ(inventory(), (std::vector<int>{hook.id, rope.id}));
    EXPECT_EQ(timesPlayed("refused"), 1);
}

// The red of a slot that said no is for the item that it showed: once items close up over a spent one, a slot that
// another item has moved into, or that is left empty, is no longer red.
TEST_F(BarDrops, ARefusalsRedStaysWithItsItemWhenTheOthersCloseUp) {
    resume("main1", {hook.flag, chain.flag, rope.flag}, {chain.id, hook.id, rope.id});
    const auto slot = [this](int index) { return gameMc["mcContent.mcContainer.i" + std::to_string(index + 1)]; };
    tap(slotOf(hook.id));
    wait(500ms);
    dragOnto(rope.id, chain.id);
    wait(50ms);
    ASSERT_TRUE(slot(0).glowing());
    ASSERT_TRUE(slot(2).glowing());
    use(chain.id, "hook");
    wait(100ms);
    EXPECT_TRUE(is("chain_hit"));
    EXPECT_FALSE(slot(0).glowing()) << "the chain has gone from it";
    EXPECT_FALSE(slot(1).glowing()) << "the rope has moved into it";
    EXPECT_FALSE(slot(2).glowing()) << "the rope has left it";
}

// With more items than the strip shows, a stroke along it scrolls it. One begun after the finger has rested on the
// item, or that goes on where the list has no more to show, carries the item to the one it ends on.
TEST_F(BarDrops, AStrokeOntoANeighbourInAFullStripIsADrop) {
    std::vector<int> held{chain.id, hook.id, rope.id};
    Needs flags{{std::string(chain.flag), std::string(hook.flag), std::string(rope.flag)}};
    for (const Item& filler : fillers) {
        held.push_back(filler.id);
        flags.flags.emplace_back(filler.flag);
    }
    resume("main1", flags, held);
    const Point rope = slotOf(held[2]);
    const Point hookAt = slotOf(hook.id);
    stage.pointerPress(rope);
    wait(400ms);
    stage.pointerMove(rope - Point{0, 30});
    stage.pointerMove(hookAt);
    stage.pointerRelease(hookAt);
    wait(500ms);
    EXPECT_EQ(timesPlayed("refused"), 1);

    // At the top of the list, the chain drawn down at once onto the hook.
    const Point chainAt = slotOf(chain.id);
    stage.pointerPress(chainAt);
    stage.pointerMove(chainAt + Point{0, 30});
    stage.pointerMove(hookAt);
    stage.pointerRelease(hookAt);
    wait(500ms);
    EXPECT_EQ(screen(), "iner1");
}

// The hook's slot is empty while the hook is in its view, and the chain hook that the view makes is taken along when
// the player leaves without taking it.
TEST_F(BarDrops, WhatAViewMakesIsThePlayersAtOnce) {
    resume("main1", {hook.flag, chain.flag}, {hook.id, chain.id});
    const stage::Clip slot = gameMc["mcContent.mcContainer.i1"];
    tap(slotOf(hook.id));
    EXPECT_EQ(screen(), "iner1");
    EXPECT_FALSE(slot.visible());
    use(chain.id, "hook");
    wait();
    EXPECT_TRUE(gameMc["hook.mc.tapCue"].visible()) << "its tap is cued at once";
    EXPECT_EQ(slot.frame(), chainHook.id) << "the slot holds what the hook has become";
    tap("closeBtn");
    EXPECT_EQ(screen(), "main1");
    EXPECT_EQ(inventory(), (std::vector<int>{chainHook.id}));
    EXPECT_TRUE(slot.visible());
    EXPECT_EQ(slot.frame(), chainHook.id);
}

}  // namespace
}  // namespace vantorels::levels

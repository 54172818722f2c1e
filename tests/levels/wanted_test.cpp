// A place that waits for an item, and has no empty place drawn to say which, shows the item's chalked outline when
// tapped, for a moment, whether or not the item is held yet.
#include "art/kit.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item oilCan{.id = 1, .name = "oil", .flag = "oil_taken"};
constexpr Item key{.id = 2, .name = "key", .flag = "key_taken"};

// The box's hinges want oil, poured with no place drawn for the can, and then its key.
Room boxRoom() {
    return {.number = 1,
            .saveFile = "wanted.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "box").drop(oilCan, "oiled").drop(key, "opened")},
            .otherItems = {oilCan, key}};
}

ItemPictures pictures() {
    ItemPictures items;
    items.set(oilCan, art::icon("oil-can", art::copper));
    items.set(key, art::icon("key", art::gold));
    return items;
}

movie::Movie boxMovie() {
    LevelArt art(boxRoom());
    art.item(oilCan, art::icon("oil-can", art::copper));
    art.item(key, art::icon("key", art::gold));
    art.scene("main1", art::study()).onWall("zoom1", {360, 200}, 120, {art::wallSafe(), tool(Motion::Pour), inlay()});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct Wanted : testing::Test, test::LevelRig {
    Wanted() : LevelRig(zik::makeLevel, boxRoom(), boxMovie()) {}

    stage::Clip outline() const { return gameMc["box"].find(wantedName); }
};

TEST_F(Wanted, ATapShowsTheOutlineOfWhatThePlaceWantsForAMomentAndTakesNothing) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "the oil held" : "the oil not yet found");
        const std::vector<int> items = held ? std::vector{oilCan.id} : std::vector<int>{};
        resume("zoom1", held ? Needs(oilCan.flag) : Needs(), items);
        ASSERT_TRUE(outline());
        EXPECT_FALSE(outline().visible()) << "it is not drawn at rest";
        tap(gameMc["box"].bounds().at(0.5, 0.7));
        wait(300ms);
        EXPECT_TRUE(outline().showing());
        EXPECT_FALSE(gameMc["box"].glowing())
            << "the outline is the answer: a light over the place would paint the outline anew on every frame";
        wait(1200ms);
        EXPECT_TRUE(outline().showing()) << "it stays long enough to be read";
        wait(1500ms);
        EXPECT_FALSE(outline().visible()) << "it fades and goes";
        EXPECT_EQ(screen(), "zoom1");
        EXPECT_EQ(inventory(), items);
        EXPECT_FALSE(level().record().is("oiled"));
    }
}

TEST_F(Wanted, AWantThatHasAnEmptyPlaceDrawnNeedsNoOutlineAndTheNextWantShowsNone) {
    resume("zoom1", {oilCan.flag, key.flag}, {oilCan.id, key.id});
    use(oilCan.id, "box");
    for (int step = 0; step < 100 && gameMc["box"].playing(); ++step) wait(30ms);
    wait(3s);
    ASSERT_TRUE(level().record().is("oiled"));
    EXPECT_FALSE(outline()) << "the key's hollow says what it wants";
    EXPECT_TRUE(gameMc["box"].find(emptyPlaceName));
}

// A row of places, as pieces' hollows in an oven: each tapped one lights on its own, its rim only and in chalk.
Room rowRoom() {
    return {.number = 1,
            .saveFile = "row.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "box")
                                            .sockets({.places = {{.items = {oilCan}, .flag = "oiled", .part = "k1"},
                                                                 {.items = {key}, .flag = "keyed", .part = "k2"}}})},
            .otherItems = {oilCan, key}};
}

movie::Movie rowMovie() {
    LevelArt art(rowRoom());
    art.item(oilCan, art::icon("oil-can", art::copper));
    art.item(key, art::icon("key", art::gold));
    art.scene("main1", art::study()).onWall("zoom1", {360, 200}, 120, {art::wallSafe(), hollows()});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct PlacesInARow : testing::Test, test::LevelRig {
    PlacesInARow() : LevelRig(zik::makeLevel, rowRoom(), rowMovie()) {}
};

// A tapped place answers as a place, "this goes here": its chalk brightens. It wears none of the blue of "yes, but this
// first", which the player took it for.
TEST_F(PlacesInARow, ATapLightsOnlyThePlaceTappedInItsChalkAndNoDeeperThanItsRim) {
    resume("zoom1");
    const stage::Clip first = gameMc["box.k1"].find(emptyPlaceName);
    const stage::Clip second = gameMc["box.k2"].find(emptyPlaceName);
    ASSERT_TRUE(first && second);
    tap(first.bounds().centre());
    wait(60ms);
    ASSERT_TRUE(first.glowing());
    EXPECT_EQ(first.glow()->color, placeTapColour) << "its own chalk, neither the blue of this first nor gold";
    EXPECT_NE(placeTapColour, wantColour);
    const double scale = distance(first.toStage({0, 0}), first.toStage({1, 0}));
    EXPECT_LE(first.glow()->blur, std::max(rimWidth * scale, rimLeast))
        << "a light that filled it would show it as a thing";
    wait(200ms);
    tap(second.bounds().centre());
    for (int step = 0; step < 20; ++step, wait(50ms))
        EXPECT_FALSE(first.glowing()) << "taps on a row of places do not add up as a code being entered";
    EXPECT_TRUE(second.glowing());
}

// Drawn apart from any level: which fittings of a drop get the hidden outline.
TEST(WantedOutline, StandsHiddenWhereNoEmptyPlaceIsDrawnAndNowhereElse) {
    struct Case {
        const char* what;
        Fitting fitting;
        bool outlined;
    };
    const Fitting nested = [](Mount& mount) {
        art::ClipArt inner(mount.clip.frameCount());
        Mount onInner = mount.onto(inner);
        inlay().draw()(onInner);
        mount.clip.put(inner, "parts").synced();
    };
    const std::vector<Case> cases{
        {"a tool with nothing to work on", tool(Motion::Hold), true},
        {"a tool on work that says what is to be done but not with what", tool(Motion::Turn, screws()), true},
        {"a tool on work drawn with the tool's outline", tool(Motion::Cut, ropes("scissors")), false},
        {"a tool on work that holds a hollow among other things",
         tool(Motion::Pour, planks().add(hollowFor(art::icon("oil-can", art::copper)), {}, 0.5)), false},
        {"a level's own look with no place", Fitting([](Mount&) {}), true},
        {"a hollow", inlay(), false},
        {"a hollow inside a part of its own", nested, false},
    };
    const ItemPictures items = pictures();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Room room = resolved({.screens = {scene("main1"), closeUp("zoom1", "main1", "box").drop(oilCan, "o")}});
        const FixtureArt drawn = drawFixture(room.screens[1].fixtures.front(), Subject(art::wallSafe(), each.fitting),
                                             items, Screen::Kind::CloseUp);
        stage::Stage stage;
        const stage::Clip box = stage.root().add(drawn.clip.timeline(), "box");
        const stage::Clip outline = box.find(wantedName);
        EXPECT_EQ(static_cast<bool>(outline), each.outlined);
        if (!outline) continue;
        EXPECT_FALSE(outline.visible());
        // The oil can's own shape, as large as a hollow for it would be.
        const Rect can = outline.bounds();
        outline.show();
        EXPECT_NE(stage.clipAt(can.centre()), outline) << "a tap goes through it to the place";
        const Rect drawnCan = items[oilCan].bounds();
        EXPECT_NEAR(can.w / can.h, drawnCan.w / drawnCan.h, 0.1);
        EXPECT_GE(std::max(can.w, can.h), 72);
    }
}

}  // namespace
}  // namespace vantorels::levels

namespace vantorels::levels {
namespace {

// A tool whose work holds its outline is set down on that outline, as large and as turned as it, wherever the work
// draws it: it covers its place, and stands out past it nowhere.
TEST(ToolOnItsOutline, IsSetDownOnItAtItsSizeAndAngle) {
    const ItemPictures items = pictures();
    const art::Picture place = hollowFor(items[oilCan]);
    for (const Motion motion : {Motion::Strike, Motion::Turn, Motion::Hold}) {
        SCOPED_TRACE(static_cast<int>(motion));
        const Pose on = posed({70, -60}, 0.5, 30);
        int first = 0;
        const Fitting fitted = [&](Mount& mount) {
            tool(motion, art::Picture().add(place, on), on).draw()(mount);
            first = mount.first;
        };
        const Room room = resolved({.screens = {scene("main1"), closeUp("zoom1", "main1", "box").drop(oilCan, "o")}});
        const FixtureArt drawn = drawFixture(
            room.screens[1].fixtures.front(),
            Subject(art::Prop{.body = art::Picture().fill(art::box(around({}, 10, 10)), art::black.faded(0.01))},
                    fitted),
            items, Screen::Kind::CloseUp);
        stage::Stage stage;
        const stage::Clip box = stage.root().add(drawn.clip.timeline(), "box");
        const stage::Clip outline = box.find(emptyPlaceName);
        ASSERT_TRUE(outline);
        box.gotoAndStop(first - 1);
        const Rect waiting = box.bounds();
        box.gotoAndStop(first + 1);
        const Rect landed = box.bounds();
        EXPECT_NEAR(landed.x, waiting.x, 1);
        EXPECT_NEAR(landed.y, waiting.y, 1);
        EXPECT_NEAR(landed.right(), waiting.right(), 1);
        EXPECT_NEAR(landed.bottom(), waiting.bottom(), 1);
    }
}

}  // namespace
}  // namespace vantorels::levels

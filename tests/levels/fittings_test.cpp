// The plain looks that a phase gets when its prop has no fitting for it.
#include "levels/common/art/fittings.h"

#include <gmock/gmock.h>

#include "art/items.h"
#include "art/props/props.h"
#include "art/symbols.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "render/painter.h"
#include "render/rasterise.h"
#include "stage/stage.h"

namespace vantorels::levels {
namespace {

constexpr Item key{.id = 1, .name = "key", .flag = "key_taken"};

// An item's picture is fitted to 100 units round the origin; lines that its place adds, drawn in the picture's own
// units, go where the fitted picture has those parts. A hammer's chalked head, laid on its outline unfitted, stood off
// the hollow's head and read as the rings of two crossed spanners.
TEST(ItemPictures, LinesInAPicturesOwnUnitsLieOnItOnceFitted) {
    ItemPictures items;
    const Rect drawn{300, 100, 200, 80};
    items.set(key, art::Picture().fill(art::box(drawn), art::ink));
    const Matrix fit = items.fitted(key).matrix();
    const Rect fitted = items[key].bounds();
    for (const auto& [at, expected] : {std::pair{drawn.centre(), fitted.centre()},
                                       {drawn.at(0, 0), fitted.at(0, 0)},
                                       {drawn.at(1, 1), fitted.at(1, 1)}}) {
        EXPECT_NEAR(fit(at).x, expected.x, 0.5);
        EXPECT_NEAR(fit(at).y, expected.y, 0.5);
    }
}

TEST(PlainFittings, PlacesThatWantNoItemAreButtonsBesideTheHollows) {
    struct Case {
        const char* what;
        Statement statement;
    };
    const std::vector<Case> cases{
        {"buttons", closeUp("zoom1", "main1", "box").buttons({"pressed1", "pressed2"}, "k")},
        {"a button and a hollow", closeUp("zoom1", "main1", "box")
                                      .sockets({.places = {{.flag = "pressed1", .part = "k1"},
                                                           {.items = {key}, .flag = "placed", .part = "k2"}}})},
    };
    ItemPictures items;
    items.set(key, art::icon("key", art::gold));
    for (const Case& each : cases) {
        const Room room = resolved({.screens = {scene("main1"), each.statement}});
        const FixtureArt drawn =
            drawFixture(room.screens[1].fixtures.front(), Subject(art::wallSafe()), items, Screen::Kind::CloseUp);
        stage::Stage stage;
        const stage::Clip box = stage.root().add(drawn.clip.timeline(), "box");
        EXPECT_TRUE(box.find("k1") && box.find("k2")) << each.what;
    }
}

// A lever set in its place, or standing there and pulled, turns its arm about the bolt of its housing; the housing
// stays as it was set, and the bolt does not wander off its pivot on the way.
TEST(JointedFittings, OnlyTheTurningPartTurnsAndItKeepsToItsPivot) {
    constexpr Item lever{.id = 2, .name = "lever", .flag = "lever_taken"};
    const art::Jointed jointed = art::jointedLever();
    ItemPictures items;
    items.set(lever, jointed.whole());
    const Phase phase{.task = Drop{.items = {lever}, .flag = "lever_in"}};
    for (const auto& [what, fitting] : {std::pair{"set in", inlay(jointed, 60)}, {"pulled", worked(jointed, 60)}}) {
        SCOPED_TRACE(what);
        art::ClipArt clip(40);
        Mount mount{.clip = clip, .area = around({}, 200), .phase = phase, .items = items, .trim = art::brass};
        mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
        fitting.draw()(mount);
        // The arm is the one part that ends turned, and the housing is put just before it, under it.
        const auto timeline = clip.timeline();
        const std::vector<movie::Placement>& parts = timeline->children;
        const auto turnedAtEnd = [&](const movie::Placement& part) { return part.poseAt(mount.end).rotation != 0; };
        ASSERT_EQ(std::ranges::count_if(parts, turnedAtEnd), 1);
        const auto armAt = std::ranges::find_if(parts, turnedAtEnd);
        ASSERT_NE(armAt, parts.begin());
        const movie::Placement& arm = *armAt;
        const movie::Placement& housing = *(armAt - 1);
        const Pose seated = housing.poseAt(mount.first);
        EXPECT_EQ(housing.poseAt(mount.end), seated);
        EXPECT_DOUBLE_EQ(seated.rotation, 0);
        EXPECT_DOUBLE_EQ(arm.poseAt(mount.end).rotation, 60);
        const Point bolt = seated.matrix()(jointed.pivot);
        for (int frame = mount.first; frame <= mount.end; ++frame) {
            const Point held = arm.poseAt(frame).matrix()(jointed.pivot);
            EXPECT_NEAR(held.x, bolt.x, 1.5) << "frame " << frame;
            EXPECT_NEAR(held.y, bolt.y, 1.5) << "frame " << frame;
        }
    }
}

// An item set in its place, or held on its outline as it works, covers the place: no rim of the outline is left round
// it, whether it lies as it came, turns into its place a little or a quarter, or is held there.
TEST(PlacedItems, LeaveNoOutlineRoundThem) {
    ItemPictures items;
    items.set(key, art::icon("key", art::gold));
    const Phase phase{.task = Drop{.items = {key}, .flag = "key_in"}};
    struct Case {
        const char* what;
        Fitting fitting;
        bool heldFromTheFirst;  // it lies on its outline from its first frame, not only once it has settled
    };
    const std::vector<Case> cases{{"set in", inlay(), false},
                                  {"turned a little", inlay(-4), false},
                                  {"turned a quarter", inlay(-90), false},
                                  {"held on its outline", tool(Motion::Hold, hollowFor(items[key]), Pose{}), true},
                                  {"held where it works", tool(Motion::Hold, hollowFor(items[key])), true},
                                  {"bringing out a clue", magnified(finelyEngraved()), true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        art::ClipArt clip(40);
        Mount mount{.clip = clip, .area = around({}, 200), .phase = phase, .items = items, .trim = art::brass};
        mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
        each.fitting.draw()(mount);
        const auto timeline = clip.timeline();
        const auto outline =
            std::ranges::find(timeline->children, std::string(emptyPlaceName), &movie::Placement::name);
        ASSERT_NE(outline, timeline->children.end());
        EXPECT_LE(outline->firstFrame, mount.rest) << "the place shows before the item comes";
        for (int frame = each.heldFromTheFirst ? mount.first : mount.acted; frame <= mount.end; ++frame)
            EXPECT_TRUE(outline->lastFrame < frame || outline->poseAt(frame).alpha < 0.05) << "frame " << frame;
    }
}

// A tool brought to its own outline on the work takes the place of the outline alone: the rest of the work, an
// outline put in among it, and what was drawn after it all stay under the tool as it works, and fall away with it.
TEST(ToolFittings, HideOnlyTheirOwnOutline) {
    ItemPictures items;
    items.set(key, art::icon("key", art::gold));
    const Phase phase{.task = Drop{.items = {key}, .flag = "key_in"}};
    const art::Picture marked =
        art::Picture().add(hollowFor(items[key])).stroke(art::line({-60, 40}, {60, 40}), art::black, 4);
    ASSERT_TRUE(marked.outlinesAnItem());
    const art::Picture work = art::Picture().plate(around({}, 180, 120), art::steel).add(marked, {10, 0});
    ASSERT_TRUE(work.outlinesAnItem());
    const art::Picture rest = work.withoutOutlines();
    EXPECT_FALSE(rest.outlinesAnItem());
    const art::Picture drawnAfter = art::Picture().stroke(art::line({-60, 40}, {60, 40}), art::black, 4);
    EXPECT_EQ(rest.bounds(), art::Picture().plate(around({}, 180, 120), art::steel).add(drawnAfter, {10, 0}).bounds());

    art::ClipArt clip(40);
    Mount mount{.clip = clip, .area = around({}, 200), .phase = phase, .items = items, .trim = art::brass};
    mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
    tool(Motion::Turn, work, Pose{10, 0}).draw()(mount);
    const auto timeline = clip.timeline();
    const auto& parts = timeline->children;
    const auto outline = std::ranges::find(parts, std::string(emptyPlaceName), &movie::Placement::name);
    ASSERT_NE(outline, parts.end());
    EXPECT_LT(outline->lastFrame, mount.first);
    const auto under = std::ranges::find_if(parts, [&](const movie::Placement& part) {
        const auto* shape = std::get_if<movie::ShapePtr>(&part.symbol);
        return shape && (*shape)->bounds() == rest.bounds() && part.name.empty();
    });
    ASSERT_NE(under, parts.end()) << "the work without its outline is drawn";
    EXPECT_LE(under->firstFrame, mount.first);
    EXPECT_GE(under->lastFrame, mount.acted - 1);
    EXPECT_GT(under->poseAt(mount.acted - 6).alpha, 0.9) << "it stays while the tool works";
    EXPECT_LT(under->poseAt(under->lastFrame).alpha, 0.5) << "and falls away once the work is done";
}

// Where a child of the clip named so lies on the frame, in the clip's coordinates; empty where there is none.
Rect extentOf(const movie::Timeline& timeline, std::string_view name, int frame, const Matrix& outer = {}) {
    for (const movie::Placement& child : timeline.children) {
        if (child.firstFrame > frame || child.lastFrame < frame) continue;
        const Matrix placed = outer * child.poseAt(frame).matrix();
        if (const auto* shape = std::get_if<movie::ShapePtr>(&child.symbol); shape && child.name == name)
            return placed((*shape)->extent());
        if (const auto* inner = std::get_if<movie::TimelinePtr>(&child.symbol))
            if (const Rect found = extentOf(**inner, name, frame, placed); !found.empty()) return found;
    }
    return {};
}

// A loose button's bare outline, a round cap over a stub and two wires, was taken for a magnifying glass. It waits on a
// seat: a round socket, as wide as it is tall, on a plate with the ends of a red and a blue wire. So it does among
// the kit's sockets too, and so does a wired fitting whose face is not a button's.
TEST(ButtonSeats, ShowARoundSocketAndTheEndsOfTwoWires) {
    constexpr Item button{.id = 2, .name = "button", .flag = "button_taken"};
    constexpr Item tile{.id = 3, .name = "tile", .flag = "tile_taken"};
    ItemPictures items;
    items.set(button, art::looseButton(art::ruby));
    items.set(tile, art::looseFitting(art::tile(art::Outline::Square, art::emerald, "power-button")));
    const Phase dropped{.task = Drop{.items = {button}, .flag = "button_in"}};
    const Phase socketed{.task = Sockets{.places = {{.items = {button}, .flag = "button_in", .part = "a1"}}}};
    const Phase tiled{.task = Sockets{.places = {{.items = {tile}, .flag = "tile_in", .part = "a1"}}}};
    const struct {
        const char* name;
        const Phase& phase;
        Fitting fitting;
    } cases[] = {{"seat", dropped, buttonSeat()},
                 {"seat with an emblem", dropped, buttonSeat("ringing-bell")},
                 {"socket", socketed, hollows()},
                 {"socket for a tile", tiled, hollows()}};
    for (const auto& [name, phase, fitting] : cases) {
        SCOPED_TRACE(name);
        art::ClipArt clip(40);
        Mount mount{.clip = clip, .area = around({200, 150}, 200), .phase = phase, .items = items, .trim = art::brass};
        mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
        fitting.draw()(mount);
        const auto timeline = clip.timeline();
        const Rect socket = extentOf(*timeline, emptyPlaceName, mount.rest);
        ASSERT_FALSE(socket.empty());
        EXPECT_NEAR(socket.h / socket.w, 1, 0.08) << "the place is the socket for its face alone";

        stage::Stage stage;
        stage.root().add(timeline, "seat").gotoAndStop(mount.rest);
        render::Painter painter{400, 300};
        painter.paint(stage);
        int red = 0;
        int blue = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const std::uint32_t pixel = painter.image().row(y)[x];
                const int r = pixel >> 16 & 255, g = pixel >> 8 & 255, b = pixel & 255;
                red += r > 90 && r > 2 * g && r > 2 * b;
                blue += b > 70 && b > r + 30 && b > g + 20;
            }
        EXPECT_GT(red, 10);
        EXPECT_GT(blue, 10);
    }
}

// The outline that a tap brings up where no empty place is drawn stays on the place that wants the item: a key's on
// its lock's plate, however the key lies, and a long item's within a narrow drawer front.
TEST(WantedOutlines, StayOnTheirPlace) {
    constexpr Item pen{.id = 2, .name = "pen", .flag = "pen_taken"};
    ItemPictures items;
    items.set(key, art::key(art::brass));
    items.set(pen, art::Picture().roller(art::box({-60, -8, 120, 16}, 8), art::steel));
    const Rect drawer{-150, 60, 300, 36};
    struct Case {
        const char* what;
        Item item;
        Fitting fitting;
        std::optional<Rect> place;  // where it must stay; by default the key's plate
    };
    const std::vector<Case> cases{{"a keyhole", key, keyhole(), {}},
                                  {"a keyhole for an upright key", key, keyhole(KeyLies::Upright), {}},
                                  {"a keyhole for a key as drawn", key, keyhole(KeyLies::AsDrawn), {}},
                                  {"a drawer front", pen, Fitting([](Mount&) {}).in(drawer), drawer}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Room room = resolved({.screens = {scene("main1"), closeUp("zoom1", "main1", "box").drop(each.item, "in")},
                                    .otherItems = {each.item}});
        const FixtureArt drawn = drawFixture(room.screens[1].fixtures.front(), Subject(art::wallSafe(), each.fitting),
                                             items, Screen::Kind::CloseUp);
        const auto timeline = drawn.clip.timeline();
        const Rect outline = extentOf(*timeline, wantedName, 1);
        ASSERT_FALSE(outline.empty());
        const Rect place = each.place.value_or(extentOf(*timeline, "keyPlate", 1)).inset(-1);
        EXPECT_TRUE(place.contains(outline.at(0, 0)) && place.contains(outline.at(1, 1)))
            << "the outline spills past its place";
    }
}

// An item set down is never drawn larger than it lies once in, and a place drawn for a long, thin item ends where the
// item ends: with one scale for both ways, a shard stood out past both ends of its outline once set.
TEST(PlacedItems, AreNoLargerThanTheirPlaces) {
    const art::Picture shard =
        art::Picture().fill(art::polygon({{0, -60}, {14, 0}, {0, 60}, {-14, 0}}), art::silver.base);
    const Rect edge = shard.bounds();
    const Rect place = snugPlace(shard).bounds();
    EXPECT_TRUE(edge.inset(-0.5).contains(place.at(0, 0)) && edge.inset(-0.5).contains(place.at(1, 1)));
    EXPECT_GE(place.h, edge.h - 1);
    EXPECT_GE(place.w, edge.w - 1);

    ItemPictures items;
    items.set(key, shard);
    const Phase phase{.task = Drop{.items = {key}, .flag = "key_in"}};
    art::ClipArt clip(40);
    Mount mount{.clip = clip, .area = around({}, 200), .phase = phase, .items = items, .trim = art::brass};
    mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
    inlay().draw()(mount);
    const auto timeline = clip.timeline();
    const movie::Placement& item = timeline->children.back();
    const double resting = item.poseAt(mount.end).scaleX;
    for (int frame = mount.first; frame <= mount.end; ++frame)
        EXPECT_LE(item.poseAt(frame).scaleX, resting + 1e-9) << "frame " << frame;
}

// A tool of one colour a hundred units long, the outline of its place, a face to work on, the deed that it does there
// and a place for it beside its work: what the tests of tools at work share.
struct ToolAtWork {
    ToolAtWork(const Item& tool, double width, const char* flag)
        : picture(art::Picture().fill(art::box({-width / 2, -50, width, 100}), art::ruby.base)),
          outline(hollowFor(picture)),
          phase{.task = Drop{.items = {tool}, .flag = flag}} {
        items.set(tool, picture);
    }
    ItemPictures items;
    art::Picture picture;
    art::Picture outline;
    Rect area = around({400, 240}, 200);
    Phase phase;
    Pose beside = posed({50, -10}, 0.7, 30);
};

// An item comes down on its place as large and as turned as the place's outline, whether it is set in its hollow or a
// tool is set down on its work, on an outline drawn by the fitting beside the work, or on one that a tap brings up
// where nothing else shows it: drawn at the outline's pose, the item stood smaller than the rim round it, and a tool
// brought to an outline at the face's middle came down elsewhere.
TEST(PlacedItems, ComeDownOnTheirOutlineAtItsSizeAndTurn) {
    constexpr Item crowbar{.id = 2, .name = "crowbar", .flag = "crowbar_taken"};
    const ToolAtWork fixture(crowbar, 16, "pried");
    const auto& [items, bar, outline, area, phase, beside] = fixture;
    const struct {
        const char* what;
        Fitting fitting;
        std::optional<Pose> place;  // where the outline lies, from the face's middle; else the one that is drawn
        int lands = 0;              // frames after the first: an inlay settles
    } cases[] = {
        {"in its hollow", inlay(), {}, 8},
        {"on its work", tool(Motion::Pry, outline, Pose{}), {}},
        {"beside its work", tool(Motion::Hold, {}, beside), beside},
        {"brought up by a tap", tool(Motion::Pour, planks()), {}},
        {"brought up by a tap for a blow", tool(Motion::Strike), {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        art::ClipArt clip(40);
        Mount mount{.clip = clip, .area = area, .phase = phase, .items = items, .trim = art::brass};
        mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
        each.fitting.draw()(mount);
        const auto timeline = clip.timeline();
        const auto& parts = timeline->children;
        const auto tool = std::ranges::find_if(parts, [&](const movie::Placement& part) {
            const auto* shape = std::get_if<movie::ShapePtr>(&part.symbol);
            return shape && (*shape)->bounds() == bar.bounds() &&
                   (part.name.empty() || part.name == std::string(fittedName));
        });
        ASSERT_NE(tool, parts.end());
        Pose place;
        if (each.place) {
            place = *each.place;
            place.x += area.centre().x, place.y += area.centre().y;
        } else {
            auto drawn = std::ranges::find(parts, std::string(emptyPlaceName), &movie::Placement::name);
            if (drawn == parts.end())
                drawn = std::ranges::find(parts, std::string(wantedName), &movie::Placement::name);
            ASSERT_NE(drawn, parts.end()) << "no outline";
            place = drawn->poseAt(mount.rest);
        }
        const Pose at = tool->poseAt(mount.first + each.lands);
        EXPECT_NEAR(at.rotation, place.rotation, 0.01);
        // Along its length, the thin bar reaches as far as its outline does, about the same middle.
        EXPECT_NEAR(at.scaleX * bar.bounds().h, place.scaleX * outline.bounds().h, 0.5);
        const Point middle = at.matrix()(bar.bounds().centre());
        const Point outlined = place.matrix()(outline.bounds().centre());
        EXPECT_NEAR(middle.x, outlined.x, 1);
        EXPECT_NEAR(middle.y, outlined.y, 1);
    }
}

// A tool at work starts where its place lies, as large and as turned as the place's outline, and comes back to it once
// its work is done, with every motion and wherever the place is: a tool set down on its outline and then held
// otherwise was seen turned away from its place. A cut works about its place, the blades over what they cut: shears
// were seen to cut the air below and left of their outline.
TEST(ToolFittings, StartOnTheirPlaceAndComeBackToIt) {
    constexpr Item shears{.id = 2, .name = "shears", .flag = "shears_taken"};
    const ToolAtWork fixture(shears, 20, "worked");
    const auto& [items, blade, outline, area, phase, beside] = fixture;
    for (const Motion motion : {Motion::Turn, Motion::Strike, Motion::Wipe, Motion::Pry, Motion::Reach, Motion::Cut,
                                Motion::Pour, Motion::Hold}) {
        const struct {
            const char* what;
            Fitting fitting;
            std::optional<Pose> place;  // where the outline lies, from the face's middle; else the one that is drawn
        } cases[] = {
            {"on its outline on the work",
             tool(motion, planks().add(outline, {20, 10}, 0.8, 40), posed({20, 10}, 0.8, 40)),
             {}},
            {"on its outline on the work, where the work has it",
             tool(motion, planks().add(outline, {20, 10}, 0.8, 40)),
             {}},
            {"beside its work", tool(motion, {}, beside), beside},
            {"brought up by a tap", tool(motion, planks()), {}},
            {"brought up by a tap, with no work", tool(motion), {}},
        };
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(each.what) + ", motion " + std::to_string(static_cast<int>(motion)));
            art::ClipArt clip(40);
            Mount mount{.clip = clip, .area = area, .phase = phase, .items = items, .trim = art::brass};
            mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
            each.fitting.draw()(mount);
            const auto timeline = clip.timeline();
            const auto& parts = timeline->children;
            const auto tool = std::ranges::find_if(parts, [&](const movie::Placement& part) {
                const auto* shape = std::get_if<movie::ShapePtr>(&part.symbol);
                return shape && (*shape)->bounds() == blade.bounds() && part.name.empty();
            });
            ASSERT_NE(tool, parts.end());
            // Where the outline lies on the face, and how far it is turned.
            Matrix place;
            double turn = 0;
            if (each.place) {
                Pose given = *each.place;
                given.x += area.centre().x, given.y += area.centre().y;
                place = given.matrix(), turn = given.rotation;
            } else if (const auto wanted = std::ranges::find(parts, std::string(wantedName), &movie::Placement::name);
                       wanted != parts.end()) {
                place = wanted->poseAt(mount.rest).matrix(), turn = wanted->poseAt(mount.rest).rotation;
            } else {
                // The outline is drawn on the work, where the work is set on the face.
                const auto work = std::ranges::find(parts, std::string(emptyPlaceName), &movie::Placement::name);
                ASSERT_NE(work, parts.end()) << "no outline";
                place = work->poseAt(mount.rest).matrix() * posed({20, 10}, 0.8, 40).matrix();
                turn = work->poseAt(mount.rest).rotation + 40;
            }
            const Rect outlined = place(outline.bounds());
            const Point middle = place(outline.bounds().centre());
            const int done = mount.acted - 2;
            for (const int frame : {mount.first, done}) {
                const Pose at = tool->poseAt(frame);
                EXPECT_NEAR(std::remainder(at.rotation - turn, 360), 0, 0.01) << "frame " << frame;
                const Point held = at.matrix()(blade.bounds().centre());
                EXPECT_NEAR(held.x, middle.x, 1) << "frame " << frame;
                EXPECT_NEAR(held.y, middle.y, 1) << "frame " << frame;
            }
            if (motion != Motion::Cut) continue;
            for (int frame = mount.first; frame <= done; ++frame) {
                const Point held = tool->poseAt(frame).matrix()(blade.bounds().centre());
                EXPECT_TRUE(outlined.contains(held)) << "frame " << frame << ": the cut is off its place";
            }
        }
    }
}

// A thing that is spent in its place, such as handcuffs closed on a man's wrists, fades there as large as it landed:
// shrunk as it faded, it read as another, smaller thing.
TEST(PlacedItems, KeepTheirSizeAsTheyAreSpent) {
    ItemPictures items;
    items.set(key, art::Picture().fill(art::box(around({}, 100, 40)), art::silver.base));
    const Phase phase{.task = Drop{.items = {key}, .flag = "cuffed"}};
    art::ClipArt clip(40);
    Mount mount{.clip = clip, .area = around({}, 200), .phase = phase, .items = items, .trim = art::brass};
    mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
    spentIn(100, {}, {}).draw()(mount);
    const auto timeline = clip.timeline();
    const auto item = std::ranges::find(timeline->children, std::string(fittedName), &movie::Placement::name);
    ASSERT_NE(item, timeline->children.end());
    const double landed = item->poseAt(mount.first + 8).scaleX;
    for (int frame = mount.first + 8; frame <= mount.acted; ++frame)
        EXPECT_NEAR(item->poseAt(frame).scaleX, landed, 1e-9) << "frame " << frame;
    EXPECT_LT(item->poseAt(mount.acted).alpha, 0.01) << "it is not spent";
}

// A key in its lock shows its bow whole, with a stub of its shank: cut off at one share of its length for every bow,
// a big ring or a clover of loops was cut through and read as a broken picture. And it is seated in its hole: the
// hole's dark opening is covered where the key goes in, as a bow set over a hole left open below it read as a key
// floating in front of the plate.
TEST(KeyholeFittings, ShowTheWholeBowAndAStubOfTheShankSeatedInItsHole) {
    const Phase phase{.task = Drop{.items = {key}, .flag = "key_in"}};
    for (const art::Bow bow : {art::Bow::Ring, art::Bow::Trefoil, art::Bow::Heart, art::Bow::Diamond, art::Bow::Crown,
                               art::Bow::Square, art::Bow::Modern}) {
        SCOPED_TRACE(static_cast<int>(bow));
        ItemPictures items;
        items.set(key, art::key(art::brass, bow));
        art::ClipArt clip(40);
        Mount mount{.clip = clip, .area = around({}, 200), .phase = phase, .items = items, .trim = art::brass};
        mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
        keyhole().draw()(mount);
        const auto timeline = clip.timeline();
        const auto head = std::ranges::find(timeline->children, std::string("keyInLock"), &movie::Placement::name);
        ASSERT_NE(head, timeline->children.end());
        // The head as it is drawn, bow up: each line's width across it, from the bow down to where it is cut.
        const movie::Shape& shape = *std::get<movie::ShapePtr>(head->symbol);
        constexpr int rows = 48, across = 48;
        const render::Image image = render::rasterise(shape, shape.bounds(), across, rows);
        std::vector<int> widths;
        for (int y = 0; y < rows; ++y) {
            int first = across, last = -1;
            for (int x = 0; x < across; ++x)
                if ((image.row(y)[x] >> 24) >= 128) first = std::min(first, x), last = x;
            widths.push_back(std::max(0, last - first + 1));
        }
        const int widest = *std::ranges::max_element(widths);
        const int cut = *std::ranges::max_element(widths.end() - 3, widths.end());
        EXPECT_LT(cut, widest * 0.6) << "the head is cut off through its bow";
        EXPECT_GT(cut, 0) << "no stub of the shank stands under the bow";

        // The open hole, before the key comes, and what is left of it once the key is in and turned: dark pixels that
        // are dark all round, as a hole is and the thin outlines of what covers it are not.
        stage::Stage stage;
        stage::Clip box = stage.root().add(timeline, "box");
        box.setPosition({400, 240});
        render::Painter painter{800, 480};
        const Rect plate = box.find("keyPlate").bounds();
        const Rect round{plate.centre().x - plate.w / 4, plate.y + plate.h * 0.1, plate.w / 2, plate.h * 0.75};
        const auto holeAt = [&](int frame) {
            box.gotoAndStop(frame);
            painter.paint(stage);
            const auto dark = [&](int x, int y) {
                const std::uint32_t pixel = painter.image().row(y)[x];
                return (pixel >> 16 & 255) < 60 && (pixel >> 8 & 255) < 60 && (pixel & 255) < 60;
            };
            std::vector<Point> hole;
            for (int y = int(round.y); y < int(round.bottom()); ++y)
                for (int x = int(round.x); x < int(round.right()); ++x) {
                    bool all = true;
                    for (int dy = -2; dy <= 2 && all; ++dy)
                        for (int dx = -2; dx <= 2 && all; ++dx) all = dark(x + dx, y + dy);
                    if (all) hole.push_back({double(x), double(y)});
                }
            return hole;
        };
        // Turned, it stands bow up from its hole, as a key hangs by its bow: hanging from the hole, a crown's points
        // and a heart's lobes were upside down.
        box.gotoAndStop(mount.end);
        const Rect inLock = box.find("keyInLock").bounds(), collar = box.find("keyCollar").bounds();
        EXPECT_LT(inLock.centre().y, collar.y) << "the bow is not above the hole";
        EXPECT_LT(std::abs(inLock.centre().x - collar.centre().x), collar.w) << "the key does not stand upright";
        const std::size_t open = holeAt(mount.rest).size(), showing = holeAt(mount.acted).size();
        ASSERT_GT(open, 100u) << "no open hole before the key";
        EXPECT_LT(showing, open / 20) << "the hole is open beside the turned key";
    }
}

// A lock lists the faces of its dials in the order a tap turns them, numerals and letters too, since a reel may hold
// fewer than their run: a set that every dial holds over the dials, where its faces read there, and each set of a
// lock of several once, by the dials that hold it. The moon's phases, told apart only by how much of the disc is lit,
// are listed beside the prop where the strip over the dials would draw them small.
TEST(DialFittings, ListEverySetOfThreeOrMore) {
    using namespace art::symbols;
    const auto shared = [](const art::Symbols& faces) {
        return art::Code{.dials = std::vector(3, faces), .answer = {1, 2, 3}, .oneSet = true};
    };
    struct Case {
        const char* what;
        art::Code code;
        bool over;
        std::vector<std::size_t> beside;  // the count of faces of each set listed beside the prop
    };
    const std::vector<Case> cases{
        {"shapes", shared(shapes(6)), true, {}},
        {"a die's pips", shared(dicePips(6)), true, {}},
        {"the hours", shared(clockHands(12)), true, {}},
        {"the moon's phases", shared(moonPhases(8)), false, {8}},
        {"a needle's positions", shared(arrows(8)), true, {}},
        {"digits", shared(digits()), true, {}},
        {"the alphabet", shared(letters()), false, {26}},
        {"numerals", shared(romanNumerals(6)), true, {}},
        {"tallies", shared(tallies(6)), true, {}},
        {"several sets",
         {.dials = {moonPhases(8), digits(), dicePips(6), dicePips(6)}, .answer = {1, 2, 3, 4}, .sets = {0, 1, 2, 2}},
         false,
         {8, 10, 6}},
    };
    ItemPictures items;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Phase phase{.task =
                              Lock{.answer = each.code.answer, .solved = "open", .handle = "handle", .dial = "dial"}};
        art::ClipArt clip(40);
        Mount mount{.clip = clip, .area = around({}, 480, 220), .phase = phase, .items = items, .trim = art::brass};
        mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
        dials(each.code).draw()(mount);
        stage::Stage stage;
        EXPECT_EQ(bool(stage.root().add(clip.timeline(), "box").find(Lock::facesInTurn)), each.over);
        std::vector<std::size_t> beside;
        for (const ListedFaces& listed : mount.listed) beside.push_back(listed.faces.size());
        EXPECT_EQ(beside, each.beside);
        // Each set stands by its own dials: the moon's by the first, the digits by the second, the dice by the last
        // two.
        if (mount.listed.size() == 3) {
            EXPECT_LE(mount.listed[0].dials.right(), mount.listed[1].dials.x);
            EXPECT_LE(mount.listed[1].dials.right(), mount.listed[2].dials.x);
        }
    }
}

// Dials that stand in more than one row each bear their number in reading order, by their top left corner, where it
// takes no tap from the dial; a single row, or a prop that numbers its dials itself, bears none.
TEST(DialFittings, DialsInRowsBearTheirOrder) {
    const art::Code code{.dials = std::vector(4, art::symbols::tallies(6)), .answer = {1, 2, 3, 4}, .oneSet = true};
    const Phase phase{.task = Lock{.answer = code.answer, .solved = "open", .handle = "handle", .dial = "dial"}};
    struct Case {
        const char* what;
        DialStyle style;
        bool numbered;
    };
    const std::vector<Case> cases{
        {"two rows", {.columns = 2}, true},
        {"one row", {.columns = 4}, false},
        {"numbered by the prop", {.columns = 2, .numberedByProp = true}, false},
    };
    ItemPictures items;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        art::ClipArt clip(40);
        Mount mount{.clip = clip, .area = around({}, 300, 160), .phase = phase, .items = items, .trim = art::brass};
        mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
        dials(code, each.style).draw()(mount);
        const auto timeline = clip.timeline();
        const auto named = [&](const std::string& name) -> const movie::Placement* {
            const auto found = std::ranges::find(timeline->children, name, &movie::Placement::name);
            return found == timeline->children.end() ? nullptr : &*found;
        };
        for (int dial = 1; dial <= 4; ++dial) {
            const movie::Placement* number = named(Lock::order(dial));
            const movie::Placement* turned = named("dial" + std::to_string(dial));
            ASSERT_TRUE(turned);
            if (!each.numbered) {
                EXPECT_FALSE(number) << "dial " << dial;
                continue;
            }
            ASSERT_TRUE(number) << "dial " << dial;
            EXPECT_FALSE(number->takesInput);
            const Pose at = number->poseAt(mount.rest), centre = turned->poseAt(mount.rest);
            EXPECT_LT(at.x, centre.x) << "dial " << dial;
            EXPECT_LT(at.y, centre.y) << "dial " << dial;
            EXPECT_LT(distance({at.x, at.y}, {centre.x, centre.y}), centre.scaleX * 100) << "dial " << dial;
        }
    }
}

// A lock's handle turns within the room that its lock keeps for it, below the dials or beside them, however short the
// face: nothing of the lock is painted off its face at any moment of the turn, as a long lever turned down was.
TEST(DialFittings, AHandleTurnsWithinItsLocksFace) {
    const art::Code code{.dials = std::vector(3, art::symbols::digits()), .answer = {1, 2, 3}, .oneSet = true};
    const Phase phase{.task = Lock{.answer = code.answer, .solved = "open", .handle = "handle", .dial = "dial"}};
    ItemPictures items;
    constexpr int width = 800, height = 480;  // the stage, a pixel to the unit
    const Point middle{width / 2.0, height / 2.0};
    for (const Rect& face : {around(middle, 480, 220), around(middle, 300, 150), around(middle, 480, 100)}) {
        SCOPED_TRACE(testing::Message() << face.w << " by " << face.h);
        art::ClipArt clip(40);
        Mount mount{.clip = clip, .area = face, .phase = phase, .items = items, .trim = art::brass};
        mount.rest = 1, mount.first = 2, mount.acted = 24, mount.end = 40;
        dials(code).draw()(mount);
        stage::Stage stage;
        const stage::Clip box = stage.root().add(clip.timeline(), "box");
        box["handle"].gotoAndStop(2);
        const Rect kept = face.inset(-2);
        render::Painter painter{width, height};
        for (int step = 0; step < 5; ++step) {
            stage.advance(std::chrono::milliseconds(50));
            painter.paint(stage);
            const std::uint32_t ground = painter.image().row(0)[0];
            int off = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    off += painter.image().row(y)[x] != ground && !kept.contains({x + 0.5, y + 0.5});
            EXPECT_EQ(off, 0) << "pixels off the face, step " << step;
        }
    }
}

// A place must read as a place where a room shows it small, on a dark ground as on a pale one: its hollow sunk darker
// than a pale ground, its chalk plain on a dark one, and never a pale body that reads as the thing lying there, nor a
// lace of chalk that vanishes on a pale ground, as a net's did.
TEST(Hollows, StandApartFromDarkAndPaleGroundsAtRoomSize) {
    art::Path mesh;
    for (double at = -40; at <= 40; at += 10)
        mesh.append(art::line({at, -40}, {at, 40})).append(art::line({-40, at}, {40, at}));
    const struct {
        const char* what;
        art::Picture item;
        bool allLines;  // its own lines, chalked within, are most of its middle at this size
    } items[] = {
        {"a solid box", art::Picture().fill(art::box(around({}, 80, 50)), art::rgb(0x804020)), false},
        {"a net's mesh", art::Picture().stroke(mesh, art::rgb(0xC0B090), 2.5), true},
    };
    const auto lightness = [](std::uint32_t pixel) {
        return (0.3 * (pixel >> 16 & 255) + 0.59 * (pixel >> 8 & 255) + 0.11 * (pixel & 255)) / 255;
    };
    for (const auto& [what, item, allLines] : items)
        for (const art::Color ground : {art::rgb(0x1C1814), art::rgb(0xE8DFCC)}) {
            const Rect area = around({}, 120);
            const art::Picture scene = art::Picture().fill(art::box(area), ground).add(hollowFor(item));
            // 120 units in 36 pixels: a place as small as a room shows it.
            const render::Image image = render::rasterise(*scene.shape(), area, 36, 36);
            // The middle's usual tone, past the item's own lines chalked within it.
            std::vector<double> tones;
            for (int y = 13; y < 23; ++y)
                for (int x = 13; x < 23; ++x) tones.push_back(lightness(image.row(y)[x]));
            std::ranges::nth_element(tones, tones.begin() + tones.size() / 2);
            const double middle = tones[tones.size() / 2];
            double brightest = 0;
            for (const std::uint32_t pixel : image.pixels) brightest = std::max(brightest, lightness(pixel));
            const double bare = lightness(image.row(1)[1]);
            SCOPED_TRACE(testing::Message() << what << " on " << int(ground.r));
            if (!allLines) {
                EXPECT_LE(middle, bare + 0.02) << "the hollow is filled paler than its ground";
            }
            if (bare > 0.5) {
                EXPECT_LE(middle, bare - 0.2) << "the hollow is not sunk in shadow";
            } else {
                EXPECT_GE(brightest, bare + 0.4) << "the chalk is lost on a dark ground";
            }
        }
}

// A place is its item's outline at the item's size, so that the item set in it fills it: just outside the item's edge
// lies the chalk of the rim, or the bare ground between its strokes, never more of the recess, as when the place was
// drawn larger than what goes in it.
TEST(Hollows, AreTheirItemsOwnOutlineWithOnlyTheRimOutside) {
    const struct {
        const char* what;
        art::Picture item;
    } items[] = {
        {"a solid box", art::Picture().fill(art::box(around({}, 90, 60)), art::rgb(0x804020))},
        {"a disc", art::Picture().fill(art::circle({}, 45), art::rgb(0x204080))},
        {"a crank", art::Picture().stroke(art::svg("M-40 30V-30H30V10"), art::rgb(0x606060), 12)},
    };
    // Two pixels to the unit.
    const Rect area = around({}, 120);
    constexpr int side = 240;
    for (const auto& [what, item] : items) {
        const render::Image shape = render::rasterise(*item.silhouette(art::rgb(0x000000)).shape(), area, side, side);
        const render::Image place = render::rasterise(*hollowFor(item).shape(), area, side, side);
        const auto solid = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < side && y < side && (shape.row(y)[x] >> 24) >= 128;
        };
        const auto near = [&](int x, int y, int reach) {
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (solid(x + dx, y + dy)) return true;
            return false;
        };
        int rim = 0, chalked = 0, beyond = 0, drawn = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                if (solid(x, y) || near(x, y, 1)) continue;
                const std::uint32_t pixel = place.row(y)[x];
                const double lightness =
                    (0.3 * (pixel >> 16 & 255) + 0.59 * (pixel >> 8 & 255) + 0.11 * (pixel & 255)) / 255;
                // From half a unit to two past the item's edge, clear of the edge's own smoothing: the rim's chalk.
                if (near(x, y, 4)) {
                    ++rim;
                    chalked += lightness >= 0.75;
                } else if (near(x, y, 12) && !near(x, y, 6)) {
                    // From three units to six: past the rim, where nothing of the place lies.
                    ++beyond;
                    drawn += (pixel >> 24) >= 32;
                }
            }
        EXPECT_GT(rim, 0) << what;
        EXPECT_GE(chalked, rim / 4) << what << ": no chalk rim round the item";
        EXPECT_LE(drawn, beyond / 50) << what << ": the place reaches out past the item and its rim";
    }
}

// The rim follows the item's own shape at one width, whatever the item's size: a crowbar's outline is a thin bar, not a
// fat one, and the loop of an oil can's handle stays open rather than filled with chalk, as when the rim grew with
// the item.
TEST(Hollows, RimIsOneThinWidthAndLeavesLoopsOpen) {
    const auto rimOf = [](const art::Picture& item) { return (hollowFor(item).bounds().w - item.bounds().w) / 2; };
    const double longBar = rimOf(art::Picture().fill(art::box({-4, -50, 8, 100}), art::ruby.base));
    const double shortBar = rimOf(art::Picture().fill(art::box({-4, -20, 8, 40}), art::ruby.base));
    EXPECT_NEAR(longBar, shortBar, 0.5);
    EXPECT_LE(longBar, 5.0) << "a thin bar's rim is wider than the bar";

    // A handle's loop 16 units across, as an oil can's is: more than a disc 4 units across is left bare within it,
    // where a rim that grew with the item left a pinhole.
    const art::Picture can = art::Picture()
                                 .fill(art::box(around({-20, 0}, 50, 60)), art::copper.base)
                                 .stroke(art::circle({15, 0}, 10), art::copper.base, 4);
    const render::Image loop = render::rasterise(*hollowFor(can).shape(), around({15, 0}, 8), 16, 16);
    int bare = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) bare += (loop.row(y)[x] >> 24) == 0;
    EXPECT_GE(bare, 60) << "the handle's loop is filled in";
}

// Along a thin part the chalk draws the two edges of one rod, each unbroken, with the hollow dark between them: strokes
// broken on each side apart from the other staggered into a row of links, so that a plunger's handle, a rod or a
// hook's shank read as a chain. Where the outline is not thin, as round the plunger's cup, it stays broken.
TEST(Hollows, ChalkAThinPartsTwoEdgesUnbrokenWithTheHollowBetween) {
    const art::Picture cup = art::Picture().fill(art::box({-30, 20, 60, 30}), art::ruby.base);
    const struct {
        const char* what;
        art::Picture item;
        double half;  // half the thin part's width
    } items[] = {
        {"a plunger's handle", art::Picture().add(cup).fill(art::box({-4, -50, 8, 72}), art::copper.base), 4},
        {"a wider rod", art::Picture().add(cup).fill(art::box({-6, -50, 12, 72}), art::iron.base), 6},
        {"a pendulum's rod", art::Picture().add(cup).fill(art::box({-2, -50, 4, 72}), art::brass.base), 2},
        {"a slanted rod",
         art::Picture().add(cup).fill(art::polygon({{-34.2, -48.3}, {-25.8, -51.7}, {4.2, 20.3}, {-4.2, 23.7}}),
                                      art::iron.base),
         0},
    };
    // Four pixels to the unit.
    const Rect area = around({}, 120);
    constexpr int side = 480;
    const auto pixelOf = [&](double at) { return static_cast<int>(std::lround((at - area.x) * side / area.w)); };
    for (const auto& [what, item, half] : items) {
        SCOPED_TRACE(what);
        const render::Image place = render::rasterise(*hollowFor(item).shape(), area, side, side);
        const auto chalked = [&](Point at) {
            const std::uint32_t pixel = place.row(pixelOf(at.y))[pixelOf(at.x)];
            return (pixel >> 24) > 128 && (0.3 * (pixel >> 16 & 255) + 0.59 * (pixel >> 8 & 255)) / 255 > 0.6;
        };
        // Along the middle of the thin part, clear of its tip and of the cup: each edge, and the line between them.
        const Point top = half > 0 ? Point{0, -35} : Point{-25.8, -40};
        const Point bottom = half > 0 ? Point{0, 5} : Point{-7.1, 5};
        const Point along = (bottom - top) * (1 / distance(top, bottom));
        const Point across{-along.y, along.x};
        // On the rim, a unit out from the part's edge.
        const double edge = (half > 0 ? half : 4.5) + 1;
        int rows = 0, left = 0, right = 0, middle = 0;
        for (double at = 0; at <= distance(top, bottom); at += 0.25) {
            const Point on = top + along * at;
            ++rows;
            left += chalked(on - across * edge);
            right += chalked(on + across * edge);
            middle += chalked(on);
        }
        EXPECT_GE(left, rows * 9 / 10) << "the thin part's one edge is broken";
        EXPECT_GE(right, rows * 9 / 10) << "the thin part's other edge is broken";
        EXPECT_EQ(middle, 0) << "the thin part is filled with chalk";
    }
    // The cup's lower edge, far from any other stretch of outline, is still broken into strokes.
    const render::Image place = render::rasterise(
        *hollowFor(art::Picture().add(cup).fill(art::box({-4, -50, 8, 72}), art::copper.base)).shape(), area, side,
        side);
    int chalk = 0, samples = 0;
    for (double x = -25; x <= 25; x += 0.25, ++samples) {
        const std::uint32_t pixel = place.row(pixelOf(50))[pixelOf(x)];
        chalk += (pixel >> 24) > 128 && (0.3 * (pixel >> 16 & 255) + 0.59 * (pixel >> 8 & 255)) / 255 > 0.6;
    }
    EXPECT_GT(chalk, samples / 5);
    EXPECT_LT(chalk, samples * 3 / 4) << "the cup's edge is chalked unbroken";
}

// An outline carries its item's own lines faintly in the chalk, so that two items of one shape wait in outlines that
// differ, as a plain hex nut and a hex marked with a gear did not; and it stays chalk on a recess, with none of the
// item's colours.
TEST(Hollows, CarryTheirItemsOwnMarksInChalk) {
    const art::Path hex = art::polygon({{45, 0}, {22, 39}, {-22, 39}, {-45, 0}, {-22, -39}, {22, -39}});
    const art::Picture plain = art::Picture().solid(hex, art::jade);
    const art::Picture marked = art::Picture().solid(hex, art::jade).icon("cog", around({}, 50), art::brass);
    const Rect area = around({}, 120);
    constexpr int side = 120;
    const render::Image bare = render::rasterise(*hollowFor(plain).shape(), area, side, side);
    const render::Image lined = render::rasterise(*hollowFor(marked).shape(), area, side, side);
    int differ = 0, coloured = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::uint32_t a = bare.row(y)[x], b = lined.row(y)[x];
            int most = 0;
            for (int shift = 0; shift < 24; shift += 8)
                most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
            differ += most > 40;
            const int r = b >> 16 & 255, g = b >> 8 & 255, bl = b & 255;
            coloured += (b >> 24) > 128 && std::max({r, g, bl}) - std::min({r, g, bl}) > 60;
        }
    EXPECT_GT(differ, 150) << "the gear's lines do not show in its outline";
    EXPECT_EQ(coloured, 0) << "the outline shows the item's colours";

    // The lines of a part that the item shows only in part, such as a gear cut to half its height, end where the part
    // is cut: none stand past the outline, below the half that is seen.
    const art::Picture gear =
        art::Picture().solid(art::circle({}, 45), art::brass).icon("cog", around({}, 60), art::iron);
    const art::Picture half = art::Picture().within(art::box({-50, -50, 100, 50}), gear);
    const render::Image cut = render::rasterise(*hollowFor(half).shape(), around({0, 30}, 100, 40), 100, 40);
    int below = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) below += (cut.row(y)[x] >> 24) > 0;
    EXPECT_EQ(below, 0) << "lines of the cut part stand below its outline";
}

// A hint draws the prop as the player finds it at that step, with what earlier steps and the step's own fitting left
// on it, such as a hatch that stands open on its place: not its front as it was before anything was done.
TEST(FixtureHints, ShowThePropAsThePlayerFindsItAtThatStep) {
    constexpr Item rope{.id = 3, .name = "rope", .flag = "rope_taken"};
    ItemPictures items;
    items.set(key, art::icon("key", art::gold));
    items.set(rope, art::icon("rope-coil", art::oak));
    const Room room =
        resolved({.screens = {scene("main1"),
                              closeUp("zoom1", "main1", "box").drop(key, "key_in").drop(rope, "rope_in").hint(1)}});
    const art::Color hatchColour = art::rgb(0xFF00FF);
    const Fitting behindHatch = [hatchColour](Mount& mount) {
        mount.clip.put(art::Picture().fill(art::box(mount.area), hatchColour)).from(mount.rest).untouchable();
        inlay().draw()(mount);
    };
    const FixtureArt drawn =
        drawFixture(room.screens[1].fixtures.front(), Subject(art::wallSafe(), keyhole(), behindHatch), items,
                    Screen::Kind::CloseUp);
    const art::Picture& hint = drawn.hints.at(1);
    const render::Image image = render::rasterise(*hint.shape(), hint.bounds(), 120, 120);
    int open = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) open += (image.row(y)[x] & 0xFFFFFF) == 0xFF00FF;
    EXPECT_GT(open, 20) << "the hatch stands open in the hint";
}

}  // namespace
}  // namespace vantorels::levels

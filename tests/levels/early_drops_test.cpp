// An item let go where it is right but comes too early does not go in, and its no is heard; but nothing of the answer
// is red, which says "not here": it rings in the blue of "this first" where it was let go and lights blue in its slot,
// and the place shows what it waits for first.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/small_rooms.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item key{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Item paper{.id = 2, .name = "paper", .flag = "paper2_taken"};
constexpr Item tape{.id = 3, .name = "tape", .flag = "tape3_taken"};
constexpr Item button{.id = 4, .name = "button", .flag = "button4_taken"};
constexpr Item plug{.id = 5, .name = "plug", .flag = "plug5_taken"};
constexpr Item driver{.id = 6, .name = "driver", .flag = "driver6_taken"};
constexpr Item match{.id = 7, .name = "match", .flag = "match7_taken"};
constexpr Item fuse{.id = 8, .name = "fuse", .flag = "fuse8_taken"};

// The door takes its key once the paper has been opened in its view; the deck's pane is tapped open, on each visit,
// before it takes the tape; the bell's close-up leads on to the yard once its button has been pressed; the panel takes
// its plug in a hollow before the driver; the burner takes the match once the valve has been turned; the lamp takes
// its fuse once the panel has its plug.
Room yardRoom() {
    return test::smallRoom("early.conf",
                           {scene("main1"), closeUp("zoom1", "main1", "door").drop(key, "door_open").needs("stamped"),
                            closeUp("zoom2", "main1", "deck").click("").drop(tape, "tape_in"),
                            closeUp("zoom3", "main1", "bell")
                                .drop(button, "button_in")
                                .click("rung")
                                .jumps({.to = "main2", .after = 300ms, .fromCopy = true}),
                            closeUp("zoom4", "main1", "panel").drop(plug, "plugged").drop(driver, "unscrewed"),
                            scene("main2"), innerView("iner1", paper, "note").click("stamped"),
                            closeUp("zoom5", "main1", "burner").drop(match, "lit").needs("pressure"),
                            closeUp("zoom6", "main1", "valve").click("pressure"),
                            closeUp("zoom7", "main1", "lamp").drop(fuse, "lamp_in").needs("plugged")},
                           {key, paper, tape, button, plug, driver, match, fuse});
}

movie::Movie yardMovie() {
    return test::smallMovie(
        yardRoom(),
        {{key, "key", art::gold},
         {paper, "scroll-unfurled", art::paper},
         {tape, "audio-cassette", art::ebony},
         {button, "button-finger", art::ruby},
         {plug, "plug", art::brass},
         {driver, "screwdriver", art::steel},
         {match, "match-tip", art::pine},
         {fuse, "battery-pack", art::emerald}},
        [](LevelArt& art, ScreenArt& scene) {
            scene.onWall("zoom1", {200, 200}, 120, {art::wallSafe(), keyhole()});
            scene.onWall("zoom2", {420, 200}, 120, {art::chest(art::oak, art::brass), Fitting(), inlay()});
            scene.onWall("zoom3", {620, 200}, 100, {art::wallSafe(), inlay(), Fitting()});
            scene.onWall("zoom4", {420, 420}, 100, {art::wallSafe(), inlay(), inlay()});
            scene.onWall("zoom5", {200, 420}, 100, {art::wallSafe(), inlay()});
            scene.onWall("zoom6", {620, 420}, 100, {art::wallSafe(), Fitting()});
            scene.onWall("zoom7", {310, 310}, 70, {art::wallSafe(), inlay()});
            art.scene("main2", art::study());
            art.view("iner1", {remade(art.picture(paper)), Fitting()});
        });
}

struct EarlyDrops : testing::Test, test::LevelRig {
    EarlyDrops() : LevelRig(zik::makeLevel, yardRoom(), yardMovie()) {}

    stage::Clip slot(int index) { return gameMc["mcContent.mcContainer.i" + std::to_string(index + 1)]; }
    bool lit(const stage::Clip& clip, movie::Color colour) { return clip.glowing() && clip.glow()->color == colour; }
};

// The key on the door before the paper is opened, and the paper itself: neither goes in, but nothing is lit red at any
// moment of the answer; the ring where each was let go, its slot and the door light in the blue of "this first", and
// the paper's slot as what comes first. The tape, which the door never takes, is refused with the door itself in red.
TEST_F(EarlyDrops, ARightItemTooEarlyIsAnsweredInBlueAndWhatComesFirstLights) {
    for (const std::string at : {"main1", "zoom1"}) {
        SCOPED_TRACE(at);
        resume(at, {key.flag, paper.flag, tape.flag}, {key.id, paper.id, tape.id});
        const int refused = timesPlayed("refused");
        for (int times = 1; const Item& early : {key, paper}) {
            SCOPED_TRACE(early.name);
            const Point door = gameMc["door"].bounds().centre();
            use(early.id, "door");
            std::set<std::string> red = glowingOver(refusalColour, 50ms);
            EXPECT_EQ(screen(), at);
            EXPECT_EQ(timesPlayed("refused"), refused + times++);
            EXPECT_TRUE(lit(slot(early.id - 1), wantColour));
            EXPECT_FALSE(gameMc[refusedSignName].visible());
            const stage::Clip ring = gameMc[firstSignName];
            EXPECT_TRUE(ring.visible() && lit(ring, wantColour)) << "this first, where it was let go";
            EXPECT_LT(distance(ring.bounds().centre(), door), 4);
            EXPECT_TRUE(lit(gameMc["door"], wantColour));
            EXPECT_TRUE(lit(slot(1), wantColour)) << "the paper comes first";
            // Back in its slot, the paper let go itself still says so.
            red.merge(glowingOver(refusalColour, 500ms));
            EXPECT_TRUE(lit(slot(1), wantColour));
            EXPECT_TRUE(slot(1).find(secretMarkName).showing()) << "its lens is lit with it";
            red.merge(glowingOver(refusalColour, 1s));
            EXPECT_THAT(red, testing::IsEmpty()) << "no red, which says not here";
            wait(3s);
        }
        use(tape.id, "door");
        wait(50ms);
        EXPECT_EQ(timesPlayed("refused"), refused + 3);
        EXPECT_TRUE(lit(slot(2), refusalColour));
        EXPECT_TRUE(lit(gameMc["door"], refusalColour));
        EXPECT_FALSE(is("door_open"));
    }
    // Once the paper has been opened, it is still the door's, which lights as its place, and the key then opens it.
    resume("main1", {key.flag, paper.flag, "stamped"}, {key.id, paper.id});
    const int refused = timesPlayed("refused");
    use(paper.id, "door");
    wait(50ms);
    EXPECT_EQ(timesPlayed("refused"), refused + 1);
    EXPECT_TRUE(lit(gameMc["door"], wantColour));
    use(key.id, "door");
    wait();
    EXPECT_TRUE(is("door_open"));
}

// A pane that must be tapped open before it takes the tape: the tape let go on it, in its close-up or on the scene's
// copy, goes back, its slot blue, and never red. What comes first is a tap on the pane itself, and the pressing hand
// presses on it, drawn on the pane, which lights in the blue of what comes first. From the scene the close-up opens,
// where the pane asks for its tap, with no ring left at a point that is no longer the pane's; tapped, the pane takes
// the tape.
TEST_F(EarlyDrops, APaneThatWaitsForItsTapIsPressedFor) {
    for (const std::string at : {"zoom2", "main1"}) {
        SCOPED_TRACE(at);
        resume(at, {tape.flag}, {tape.id});
        const int refused = timesPlayed("refused");
        use(tape.id, "deck");
        std::set<std::string> red = glowingOver(refusalColour, 50ms);
        EXPECT_EQ(screen(), "zoom2");
        EXPECT_EQ(timesPlayed("refused"), refused + 1);
        EXPECT_TRUE(lit(slot(0), wantColour));
        EXPECT_FALSE(gameMc[refusedSignName].visible());
        EXPECT_EQ(gameMc[firstSignName].visible(), at == "zoom2");
        const stage::Clip deck = gameMc["deck"];
        EXPECT_TRUE(lit(deck, wantColour));
        const stage::Clip hand = gameMc[firstPressName];
        EXPECT_TRUE(hand.visible()) << "the hand presses where the tap comes first";
        EXPECT_LT(distance(hand.position(), deck.bounds().centre()), 4);
        red.merge(glowingOver(refusalColour, 1s));
        EXPECT_THAT(red, testing::IsEmpty()) << "no red, which says not here";
        EXPECT_TRUE(hand.visible()) << "it stays to be read";
        tap(Point{40, 450});
        EXPECT_FALSE(hand.visible()) << "and goes at the next press";
        EXPECT_FALSE(is("tape_in"));
        EXPECT_EQ(inventory(), (std::vector<int>{tape.id}));
        wait(2s);
    }
    tap("deck");
    wait();
    use(tape.id, "deck");
    wait();
    EXPECT_TRUE(is("tape_in"));
}

// The driver let go on the panel before its plug: it goes back, its slot blue, and the plug's hollow, what comes first,
// lights in blue and shakes as at a tap, with no red on the panel round it.
TEST_F(EarlyDrops, AHollowThatComesFirstIsSeenToAnswer) {
    resume("zoom4", {driver.flag}, {driver.id});
    const stage::Clip place = gameMc["panel"].find("emptyPlace");
    ASSERT_TRUE(place && place.showing());
    const Point rest = place.position();
    use(driver.id, "panel");
    wait(60ms);
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(lit(slot(0), wantColour));
    EXPECT_FALSE(gameMc["panel"].glowing());
    EXPECT_TRUE(lit(place, placeLightColour));
    EXPECT_NE(place.position(), rest);
    wait();
    EXPECT_EQ(place.position(), rest);
    EXPECT_FALSE(is("unscrewed"));
    EXPECT_EQ(inventory(), (std::vector<int>{driver.id}));
}

// Where what comes first cannot be seen from where the item was let go, a bubble beside the blue ring shows it: the
// plug that goes in first, held by no one yet, or, from the burner's close-up, the valve whose turn comes first, as its
// copy on the scene shows it. The plug held for the panel, from the lamp's close-up, lights in its slot, and the bubble
// shows the panel, where it goes. Where what comes first can be seen, as the plug held in the side bar for the panel
// here, the valve's or the panel's copy beside the burner's or the lamp's on the scene, or the paper whose view stamps
// the door, no bubble stands.
TEST_F(EarlyDrops, WhatComesFirstOutOfSightIsShownBesideTheRing) {
    struct Case {
        std::string at, onto;
        Item early;
        std::vector<Item> held;
        int item = 0;            // the frame of the item that the bubble shows
        std::string thing = {};  // or the screen whose deed it shows
        std::string lit = {};    // else what lights, in the side bar or on the screen
    };
    const std::vector<Screen> screens = yardRoom().screens;
    for (const Case& each :
         {Case{"zoom4", "panel", driver, {driver}, plug.id},
          Case{"zoom4", "panel", driver, {driver, plug}, 0, {}, "slot"},
          Case{"zoom5", "burner", match, {match}, 0, "zoom6"}, Case{"main1", "burner", match, {match}, 0, {}, "valve"},
          Case{"zoom7", "lamp", fuse, {fuse, plug}, 0, "zoom4", "slot"},
          Case{"main1", "lamp", fuse, {fuse, plug}, 0, {}, "slot"},
          Case{"zoom1", "door", key, {key, paper}, 0, {}, "slot"}}) {
        SCOPED_TRACE(each.at + " " + std::string(each.early.name) + " held with " + std::to_string(each.held.size()));
        Needs flags;
        std::vector<int> ids;
        for (const Item& item : each.held) {
            flags.flags.emplace_back(item.flag);
            ids.push_back(item.id);
        }
        resume(each.at, flags, ids);
        use(each.early.id, each.onto);
        wait(60ms);
        EXPECT_EQ(screen(), each.at);
        const stage::Clip ring = gameMc[firstSignName];
        const stage::Clip bubble = gameMc[firstWhatName];
        ASSERT_TRUE(ring.visible());
        const bool shows = each.item > 0 || !each.thing.empty();
        EXPECT_EQ(bubble.visible(), shows);
        if (each.lit == "slot") {
            EXPECT_TRUE(lit(slot(1), wantColour)) << "what comes first is held";
        }
        if (each.lit == "valve") {
            EXPECT_TRUE(lit(gameMc["valve"], wantColour)) << "the valve's copy is in sight";
        }
        if (!shows) continue;
        const stage::Clip item = bubble.find(firstItemName);
        const stage::Clip thing = bubble.find(firstThingName);
        EXPECT_EQ(item.visible(), each.item > 0);
        EXPECT_EQ(thing.visible(), !each.thing.empty());
        if (each.item > 0) {
            EXPECT_EQ(item.frame(), each.item);
        }
        if (!each.thing.empty()) {
            const auto way = std::ranges::find(screens, each.thing, &Screen::label);
            EXPECT_EQ(thing.frame(), way - screens.begin() + 1);
        }
        EXPECT_LT(distance(bubble.bounds().centre(), ring.bounds().centre()), 3 * firstBubbleRadius)
            << "beside the ring";
        EXPECT_FALSE(bubble.glowing() && bubble.glow()->color == refusalColour);
        wait(1500ms);
        EXPECT_TRUE(bubble.visible()) << "it stays to be read";
        tap(Point{40, 450});
        EXPECT_FALSE(bubble.visible()) << "and goes at the next press";
        wait(3s);
    }
}

// A tap on a thing that is not ready is answered at the thing, with no red: the door that waits for the paper's
// stamp shakes and lights, and the paper's slot lights as what comes first; a tap on the panel beside its hollow
// shakes the panel, and the hollow, which comes first, lights.
TEST_F(EarlyDrops, ATapOnAThingNotReadyShakesItAndLightsWhatComesFirst) {
    for (const auto& [at, name] : {std::pair{"zoom1", "door"}, std::pair{"zoom4", "panel"}}) {
        SCOPED_TRACE(name);
        resume(at, {paper.flag}, {paper.id});
        const stage::Clip thing = gameMc[name];
        const stage::Clip place = thing.find(emptyPlaceName);
        const Rect box = thing.bounds();
        // On the thing, well clear of its hollow.
        const double away = place && place.bounds().centre().y > box.centre().y ? -0.35 : 0.35;
        const Point rest = thing.position();
        tap(box.centre() + Point{0, away * box.h});
        wait(60ms);
        EXPECT_NE(thing.position(), rest) << "it shakes where it was tapped";
        EXPECT_TRUE(lit(thing, wantColour));
        EXPECT_EQ(timesPlayed("refused"), 0);
        EXPECT_FALSE(gameMc[tapRingName].visible()) << "the thing answered, not the ring";
        if (std::string_view(name) == "door")
            EXPECT_TRUE(lit(slot(0), wantColour)) << "the paper comes first";
        else
            EXPECT_TRUE(lit(place, placeLightColour)) << "the hollow comes first";
        wait(2s);
        EXPECT_EQ(thing.position(), rest);
    }
}

// A tap on the burner, which waits for the valve in another close-up, shows the valve beside the tap, as a drop there
// too early does.
TEST_F(EarlyDrops, ATapOnAThingThatWaitsForADeedOutOfSightShowsThatDeed) {
    const std::vector<Screen> screens = yardRoom().screens;
    resume("zoom5", {}, {});
    const stage::Clip burner = gameMc["burner"];
    const stage::Clip place = burner.find(emptyPlaceName);
    const Rect box = burner.bounds();
    // On the burner, well clear of its hollow, which answers as a place.
    const double away = place && place.bounds().centre().y > box.centre().y ? -0.35 : 0.35;
    tap(box.centre() + Point{0, away * box.h});
    wait(60ms);
    EXPECT_TRUE(lit(burner, wantColour));
    const stage::Clip bubble = gameMc[firstWhatName];
    ASSERT_TRUE(bubble.visible());
    const stage::Clip thing = bubble.find(firstThingName);
    EXPECT_TRUE(thing.visible());
    EXPECT_EQ(thing.frame(), std::ranges::find(screens, "zoom6", &Screen::label) - screens.begin() + 1);
    wait(3s);
    EXPECT_FALSE(bubble.visible());
}

// The bubble shows a close-up's copy with enough of the scene about it to be known again where it stands, and rings
// the copy in the blue of what comes first: seen at the screen's size, the ring stands well inside the bubble, and the
// scene shows round it.
TEST_F(EarlyDrops, TheBubbleRingsTheThingAmongWhatStandsAboutIt) {
    resume("zoom5", {match.flag}, {match.id});
    use(match.id, "burner");
    wait(400ms);
    const PaintedBubble bubble = paintedBubble();
    ASSERT_FALSE(bubble.ring.empty()) << "a blue ring about the thing";
    EXPECT_LT(bubble.ring.w, bubble.thing.w * 0.6) << "with the scene about it";
    EXPECT_LT(std::abs(bubble.ring.centre().x - bubble.thing.centre().x), firstBubbleRadius * 0.1)
        << "the thing stands in the middle";
}

// A shutter that rolls up as the van leaves, and the van leaves only as the level ends: a tap on the shutter asks for
// nothing, as nothing done while there is play makes it ready. The hatch, which waits for the lamp that a tap lights,
// answers as not ready.
Room depotRoom() {
    return test::smallRoom("depot.conf",
                           {scene("main1"), closeUp("zoom1", "main1", "shutter").awaits("van_gone", "shutter_up"),
                            closeUp("zoom2", "main1", "hatch").awaits("lamp_on", "hatch_open"),
                            closeUp("zoom3", "main1", "lamp").click("lamp_on"),
                            closeUp("zoom4", "main1", "van").drop(key, "van_gone").endsLevel()},
                           {key});
}

movie::Movie depotMovie() {
    return test::smallMovie(depotRoom(), {{key, "key", art::gold}}, [](LevelArt&, ScreenArt& scene) {
        scene.onWall("zoom1", {200, 200}, 120, art::wallSafe());
        scene.onWall("zoom2", {420, 200}, 120, art::wallSafe());
        scene.onWall("zoom3", {620, 200}, 100, art::wallSafe());
        scene.onWall("zoom4", {420, 420}, 100, {art::wallSafe(), keyhole()});
    });
}

struct DepotTaps : testing::Test, test::LevelRig {
    DepotTaps() : LevelRig(zik::makeLevel, depotRoom(), depotMovie()) {}
};

TEST_F(DepotTaps, AThingThatWaitsForTheEndAsksForNothing) {
    for (const auto& [at, name, answers] :
         {std::tuple{"zoom1", "shutter", false}, std::tuple{"zoom2", "hatch", true}}) {
        SCOPED_TRACE(name);
        resume(at, {key.flag}, {key.id});
        const stage::Clip thing = gameMc[name];
        const Point rest = thing.position();
        tap(thing.bounds().centre());
        wait(60ms);
        EXPECT_EQ(thing.position() != rest, answers) << "a shake";
        EXPECT_EQ(thing.glowing(), answers) << "a light";
        EXPECT_EQ(timesPlayed("refused"), 0);
        wait(2s);
    }
}

constexpr Item emptyCan{.id = 1, .name = "can", .flag = "can1_taken"};
constexpr Item fullCan{.id = 2, .name = "can", .flag = "can2_taken"};
constexpr Item coldLamp{.id = 3, .name = "lamp", .flag = "cold3_taken"};
constexpr Item matches{.id = 4, .name = "matches", .flag = "matches4_taken"};
constexpr Item litLamp{.id = 5, .name = "lit lamp", .flag = "lit5_taken"};
constexpr Item wrench{.id = 6, .name = "wrench", .flag = "wrench6_taken"};
constexpr Item casket{.id = 7, .name = "casket", .flag = "casket7_taken"};

// The generator takes the can once the pump has filled it; the hook takes the lamp once the matches have lit it in
// the lamp's own view; the wrench opens the chest that holds the casket, which the shelf takes.
Room fuelRoom() {
    return test::smallRoom(
        "fuel.conf",
        {scene("main1"),
         closeUp("zoom1", "main1", "pump").drop(emptyCan, "can_in").click("pumped").handsBack(fullCan, emptyCan),
         closeUp("zoom2", "main1", "generator").drop(fullCan, "fuelled"),
         closeUp("zoom3", "main1", "hook").drop(litLamp, "hung"),
         closeUp("zoom4", "main1", "chest").drop(wrench, "chest_open").gives(casket),
         closeUp("zoom5", "main1", "shelf").drop(casket, "shelved"),
         innerView("iner1", coldLamp, "wick").drop(matches, "wick_lit").gives(litLamp)},
        {emptyCan, fullCan, coldLamp, matches, litLamp, wrench, casket});
}

movie::Movie fuelMovie() {
    return test::smallMovie(fuelRoom(),
                            {{emptyCan, "jerrycan", art::ruby},
                             {fullCan, "jerrycan", art::emerald},
                             {coldLamp, "lantern-flame", art::iron},
                             {matches, "match-tip", art::pine},
                             {litLamp, "lantern-flame", art::gold},
                             {wrench, "wrench", art::steel},
                             {casket, "locked-chest", art::oak}},
                            [](LevelArt& art, ScreenArt& scene) {
                                scene.onWall("zoom1", {150, 200}, 100, {art::wallSafe(), inlay(), Fitting()});
                                scene.onWall("zoom2", {300, 200}, 100, {art::wallSafe(), inlay()});
                                scene.onWall("zoom3", {450, 200}, 100, {art::wallSafe(), inlay()});
                                scene.onWall("zoom4", {600, 200}, 100, {art::chest(art::oak, art::brass), keyhole()});
                                scene.onWall("zoom5", {450, 400}, 100, {art::wallSafe(), inlay()});
                                art.view("iner1", {remade(art.picture(coldLamp)), inlay()});
                            });
}

struct PreparedDrops : testing::Test, test::LevelRig {
    PreparedDrops() : LevelRig(zik::makeLevel, fuelRoom(), fuelMovie()) {}

    bool lit(const stage::Clip& clip, movie::Color colour) { return clip.glowing() && clip.glow()->color == colour; }
};

// An item that is right once it has been worked, let go on the place of what it becomes, on the scene or in the
// close-up: the empty can that the pump fills, the cold lamp that the matches light in its own view. Each is refused,
// but the place, not red, lights as a place that waits, and the item comes back. The wrench, which only opens what
// holds the casket, is no casket, and the shelf refuses it with no place lit, as the hook refuses the can and the
// matches, which are spent on the lamp and are no lamp.
TEST_F(PreparedDrops, AnItemThatIsRightOnceWorkedIsRefusedWithItsPlaceLit) {
    const std::vector<int> held{emptyCan.id, coldLamp.id, matches.id, wrench.id};
    const auto start = [&](const std::string& at) {
        resume(at, {emptyCan.flag, coldLamp.flag, matches.flag, wrench.flag}, held);
    };
    for (const auto& [item, at, thing] :
         {std::tuple{emptyCan, "main1", "generator"}, std::tuple{emptyCan, "zoom2", "generator"},
          std::tuple{coldLamp, "zoom3", "hook"}}) {
        SCOPED_TRACE(std::string(item.name) + " at " + at);
        start(at);
        const int refused = timesPlayed("refused");
        use(item.id, thing);
        wait(60ms);
        EXPECT_EQ(timesPlayed("refused"), refused + 1);
        const stage::Clip place = gameMc[thing].find(emptyPlaceName);
        ASSERT_TRUE(place);
        EXPECT_TRUE(lit(place, placeLightColour)) << "the place says what it waits for";
        wait(3s);
        EXPECT_EQ(inventory(), held);
    }
    for (const auto& [item, at, thing] : {std::tuple{wrench, "zoom5", "shelf"}, std::tuple{emptyCan, "zoom3", "hook"},
                                          std::tuple{matches, "main1", "hook"}}) {
        SCOPED_TRACE(item.name);
        start(at);
        const int refused = timesPlayed("refused");
        use(item.id, thing);
        wait(60ms);
        EXPECT_EQ(timesPlayed("refused"), refused + 1);
        EXPECT_FALSE(lit(gameMc[thing].find(emptyPlaceName), placeLightColour));
    }
    // Filled, the can goes in.
    resume("zoom2", {fullCan.flag}, {fullCan.id});
    use(fullCan.id, "generator");
    wait();
    EXPECT_TRUE(is("fuelled"));
}

constexpr Item wetStrip{.id = 1, .name = "Strip", .flag = "wet1_taken"};
constexpr Item dryStrip{.id = 2, .name = "strip ", .flag = "dry2_taken"};
constexpr Item coin{.id = 6, .name = "Coin", .flag = "coin6_taken"};
constexpr Item token{.id = 7, .name = "Token", .flag = "token7_taken"};

// The wet strip dries in the cabinet, and the drawer takes it dry; the coin buys a token at the slot, and the box
// takes the token.
Room darkroomRoom() {
    return test::smallRoom("darkroom.conf",
                           {scene("main1"), closeUp("zoom1", "main1", "cabinet").drop(wetStrip, "hung").gives(dryStrip),
                            closeUp("zoom2", "main1", "drawer").drop(dryStrip, "filed"),
                            closeUp("zoom4", "main1", "slot").drop(coin, "paid").gives(token),
                            closeUp("zoom5", "main1", "box").drop(token, "boxed")},
                           {wetStrip, dryStrip, coin, token});
}

movie::Movie darkroomMovie() {
    return test::smallMovie(darkroomRoom(),
                            {{wetStrip, "film-strip", art::steel},
                             {dryStrip, "film-strip", art::ebony},
                             {coin, "coins", art::gold},
                             {token, "token", art::ruby}},
                            [](LevelArt&, ScreenArt& scene) {
                                scene.onWall("zoom1", {200, 200}, 110, {art::wallSafe(), inlay()});
                                scene.onWall("zoom2", {420, 200}, 110, {art::chest(art::oak, art::brass), inlay()});
                                scene.onWall("zoom4", {200, 420}, 100, {art::wallSafe(), inlay()});
                                scene.onWall("zoom5", {420, 420}, 100, {art::wallSafe(), inlay()});
                            });
}

struct LaterStates : testing::Test, test::LevelRig {
    LaterStates() : LevelRig(zik::makeLevel, darkroomRoom(), darkroomMovie()) {}

    bool lit(const stage::Clip& clip, movie::Color colour) { return clip.glowing() && clip.glow()->color == colour; }
};

// The wet strip let go on the drawer, which wants it dry and the cabinet dries it, answers "this first", never red,
// and goes back. The cabinet lights where it is seen, its copy beside the drawer's on the scene; out of sight, from the
// drawer's close-up, the bubble beside the ring shows it. The coin, which only buys the token, is no token, and the box
// refuses it in red.
TEST_F(LaterStates, AnEarlierStateMadeElsewhereAnswersThisFirst) {
    const std::vector<Screen> screens = darkroomRoom().screens;
    const int cabinet = int(std::ranges::find(screens, "zoom1", &Screen::label) - screens.begin()) + 1;
    for (const auto& [at, shown] : {std::pair{"main1", false}, std::pair{"zoom2", true}}) {
        SCOPED_TRACE(at);
        resume(at, {wetStrip.flag}, {wetStrip.id});
        expectThisFirst(wetStrip.id, "drawer", [&] {
            EXPECT_EQ(screen(), at);
            const stage::Clip bubble = gameMc[firstWhatName];
            EXPECT_EQ(bubble.visible(), shown);
            if (shown) {
                const stage::Clip thing = bubble.find(firstThingName);
                EXPECT_TRUE(thing.visible());
                EXPECT_EQ(thing.frame(), cabinet);
                EXPECT_GT(thing.bounds().w, 0) << "the bubble has a picture of the cabinet";
            } else {
                EXPECT_TRUE(lit(gameMc["cabinet"], wantColour)) << "the cabinet is in sight";
            }
        });
        wait(3s);
        EXPECT_EQ(inventory(), (std::vector<int>{wetStrip.id}));
    }
    resume("zoom5", {coin.flag}, {coin.id});
    use(coin.id, "box");
    wait(60ms);
    EXPECT_TRUE(lit(gameMc["box"], refusalColour));
    EXPECT_FALSE(gameMc[firstSignName].visible());
}

// A refusal's red holds, on the item's slot and on what refused it, through a look taken well after the item has slid
// home, and then goes; the next touch puts it out at once, as it is no answer to that touch.
TEST_F(EarlyDrops, ARefusalsRedHoldsAWhileAndGoesAtTheNextTouch) {
    resume("main1", {tape.flag}, {tape.id});
    const stage::Clip door = gameMc["door"];
    use(tape.id, "door");
    wait(1300ms);
    EXPECT_TRUE(lit(slot(0), refusalColour));
    EXPECT_TRUE(lit(door, refusalColour));
    wait(800ms);
    EXPECT_FALSE(slot(0).glowing());
    EXPECT_FALSE(door.glowing());

    use(tape.id, "door");
    wait(500ms);
    ASSERT_TRUE(lit(door, refusalColour));
    stage.pointerPress({400, 60});
    EXPECT_FALSE(slot(0).glowing());
    EXPECT_FALSE(door.glowing());
    stage.pointerRelease({400, 60});
}

// A scene whose copy shows the bell rung leads on as its close-up does, a moment later, with input off meanwhile;
// before the bell has rung it does not.
TEST_F(EarlyDrops, ACopyWhoseDeedIsDoneLeadsOnAsItsCloseUpDoes) {
    resume("main1", {button.flag, "button_in"});
    wait(1s);
    EXPECT_EQ(screen(), "main1");
    resume("main1", {button.flag, "button_in", "rung"});
    wait(200ms);
    EXPECT_EQ(screen(), "main1");
    EXPECT_FALSE(gameMc.input());
    wait(200ms);
    EXPECT_EQ(screen(), "main2");
    EXPECT_TRUE(gameMc.input());
}

}  // namespace
}  // namespace vantorels::levels

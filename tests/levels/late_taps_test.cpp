// A tap is answered once, by what it was made on: a tap held while a move plays is made on the same thing once the
// move is over, or not at all, and never rings as a tap on nothing; a lock tried before it is ready says why, in no
// red.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/common/strip.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/small_rooms.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item plug{.id = 1, .name = "plug", .flag = "plug1_taken"};
constexpr Item coin{.id = 2, .name = "coin", .flag = "coin2_taken"};
constexpr Item key{.id = 3, .name = "key", .flag = "key3_taken"};

// A cabinet whose doors, once opened, show the way through to the back room; a chest that opens and holds nothing;
// a safe that waits for its note, a strongbox for its power, and a drawer with no handle, for its note too; a socket
// that takes its plug once the power is on; a crate with a coin in it; a box that opens slowly on a key, and lets the
// player tap meanwhile; a door that leads through to the back room a while after it has opened.
Room hallRoom() {
    return test::smallRoom(
        "latetaps.conf",
        {scene("main1").leadsTo("main2", "hatch_open"), scene("main2"),
         closeUp("zoom1", "main1", "cabinet").click("cabinet_open").lasts(40).leadsTo("main2", "cabinet_open"),
         closeUp("zoom2", "main1", "chest").click("chest_open").lasts(40),
         closeUp("zoom3", "main1", "safe").lock({.answer = {2, 3, 4}, .clue = "note", .solved = "s"}),
         closeUp("zoom4", "main1", "box").lock({.answer = {2, 3}, .solved = "b", .power = "power"}),
         closeUp("zoom5", "main1", "drawer").lock({.answer = {2, 2}, .clue = "note", .solved = "d", .handle = ""}),
         closeUp("zoom6", "main1", "socket").drop(plug, "plugged").needs("power"),
         closeUp("zoom7", "main1").lying(coin, "coin"),
         closeUp("zoom8", "main1", "box").click("box_open").keepsInput().lasts(40).gives(key, "k"),
         closeUp("zoom9", "main1", "hatch")
             .click("hatch_open")
             .lasts(40)
             .jumps({.to = "main1"})
             .closedWhen("hatch_open"),
         closeUp("zoom10", "main1", "door")
             .click("door_open")
             .lasts(20)
             .jumps({.to = "main2", .after = 400ms})
             .closedWhen("door_open")},
        {plug, coin, key});
}

movie::Movie hallMovie() {
    return test::smallMovie(
        hallRoom(), {{plug, "plug", art::brass}, {coin, "two-coins", art::gold}, {key, "key", art::gold}},
        [](LevelArt& art, ScreenArt& scene) {
            scene.onWall("zoom1", {150, 200}, 120, art::wallSafe());
            scene.onFloor("zoom2", {350, 420}, 120, art::chest(art::oak, art::brass));
            scene.onWall("zoom3", {350, 180}, 100, {art::wallSafe(), dials(art.code("zoom3", art::digits(), {}))});
            scene.onWall("zoom4", {550, 180}, 100, {art::wallSafe(), dials(art.code("zoom4", art::digits(), {}))});
            scene.onWall("zoom5", {550, 380}, 100, {art::wallSafe(), dials(art.code("zoom5", art::digits(), {}))});
            scene.onWall("zoom6", {150, 380}, 100, {art::wallSafe(), inlay()});
            scene.onFloor("zoom7", {700, 440}, 100, holder(art::crate().closed()));
            scene.onWall("zoom8", {700, 250}, 80, art::crate());
            scene.onWall("zoom9", {250, 100}, 60, art::wallSafe());
            scene.onWall("zoom10", {250, 300}, 60, art::wallSafe());
            scene.passage("main2", {400, 150}, art::ui::Sign::Up);
            art.scene("main2", art::study());
            art.screen("zoom1").passage("main2", {400, 240}, art::ui::Sign::Up, around({400, 240}, 160, 160));
        });
}

struct LateTaps : testing::Test, test::LevelRig {
    LateTaps() : LevelRig(zik::makeLevel, hallRoom(), hallMovie()) {}

    bool rang() const { return gameMc[tapRingName].showing(); }
};

// A tap that starts a move is answered by it, and one held meanwhile on the thing that has nothing more to do once
// the move is over was answered by the move: neither rings.
TEST_F(LateTaps, ATapThatStartsAMoveAndOneHeldMeanwhileOpenNoRing) {
    resume("zoom2");
    wait();
    const Point chest = pointOn("chest");
    tap(chest);
    wait(50ms);
    EXPECT_FALSE(rang()) << "the tap that opens the chest";
    ASSERT_FALSE(gameMc.input()) << "the chest opens with input off";
    tap(chest);
    for (int step = 0; step < 40 && !rang(); ++step) wait(100ms);
    EXPECT_FALSE(rang()) << "the tap held while it opened";
    EXPECT_TRUE(is("chest_open"));
}

// The cabinet's doors open on the way through: a tap held on the shut cabinet is not made on that way, which was not
// there when the player tapped.
TEST_F(LateTaps, ATapHeldOnAThingIsNotMadeOnAWayOutThatOpenedUnderIt) {
    resume("zoom1");
    wait();
    const Point cabinet{400, 240};
    tap(cabinet);
    ASSERT_FALSE(gameMc.input());
    tap(cabinet);
    wait();
    EXPECT_TRUE(is("cabinet_open"));
    EXPECT_EQ(screen(), "zoom1") << "the held tap went through a way the player never saw";
    tap(cabinet);
    wait();
    EXPECT_EQ(screen(), "main2") << "a tap made now goes through";
}

// The right answer before the lock is ready is answered in chalk, the handle's or the dials', never in red, and the
// lock stays shut.
TEST_F(LateTaps, ALockTriedRightlyBeforeItIsReadyAnswersInNoRed) {
    struct Case {
        const char* label;
        const char* lock;
        std::vector<int> answer;
        bool handle;
    };
    for (const Case& lock : {Case{"zoom3", "safe", {2, 3, 4}, true}, Case{"zoom4", "box", {2, 3}, true},
                             Case{"zoom5", "drawer", {2, 2}, false}}) {
        SCOPED_TRACE(lock.label);
        resume(lock.label);
        wait();
        int flashes = flashesStarted();
        turnDials(std::string(lock.lock) + ".n", lock.answer);
        if (lock.handle) {
            wait(1s);
            flashes = flashesStarted();
            tap(std::string(lock.lock) + ".lock1");
        }
        wait(50ms);
        EXPECT_GT(flashesStarted(), flashes) << "the try is answered";
        EXPECT_EQ(timesPlayed("refused"), 0);
        for (const char* part : {"n1", "n2", "lock1"}) {
            const stage::Clip clip = gameMc[lock.lock].find(part);
            EXPECT_FALSE(clip && clip.glowing() && clip.glow()->color == refusalColour) << part;
        }
        wait();
        EXPECT_FALSE(is("s") || is("b") || is("d"));
    }
}

// Things that are not ready to be tried: a chest whose dials wait for the lamp to be lit, a board whose goal needs the
// power, a strongbox and a pad with no handle that need it too.
Room unpoweredRoom() {
    const auto reach = [](Board& board) { board.scope().onClick(board.clip(), [&board] { board.goalReached(); }); };
    Solve board{.solved = "g"};
    board.power = "power";
    return test::smallRoom(
        "unpowered.conf",
        {scene("main1"), closeUp("zoom1", "main1", "chest").lock({.answer = {2, 3}, .solved = "c"}).needs("lamp"),
         closeUp("zoom2", "main1", "grid").puzzle(reach, board),
         closeUp("zoom3", "main1", "box").lock({.answer = {2, 3}, .solved = "b", .power = "power"}),
         closeUp("zoom4", "main1", "pad").lock({.answer = {2, 3}, .solved = "p", .handle = "", .power = "power"}),
         closeUp("zoom5", "main1", "lamp").click("lamp"), closeUp("zoom6", "main1", "switch").click("power")});
}

movie::Movie unpoweredMovie() {
    return test::smallMovie(unpoweredRoom(), {}, [](LevelArt& art, ScreenArt& scene) {
        const auto onWall = [&](const char* label, Point at) {
            scene.onWall(label, at, 100, {art::wallSafe(), dials(art.code(label, art::digits(), {}))});
        };
        onWall("zoom1", {150, 180});
        scene.onWall("zoom2", {350, 180}, 100, {art::wallSafe(), Fitting([](Mount&) {})});
        onWall("zoom3", {550, 180});
        onWall("zoom4", {150, 380});
        scene.onWall("zoom5", {350, 380}, 80, art::wallSafe());
        scene.onWall("zoom6", {550, 380}, 80, art::wallSafe());
    });
}

struct UnpoweredTries : testing::Test, test::LevelRig {
    UnpoweredTries() : LevelRig(zik::makeLevel, unpoweredRoom(), unpoweredMovie()) {}
};

// Each try on a thing not ready is answered, a wrong one as a right one, in chalk and never in red: a wrong code on
// the strongbox, a code keyed in on the pad, a dial of the chest, the goal of the board. Nothing opens.
TEST_F(UnpoweredTries, EveryTryOnAThingNotReadyIsAnsweredInNoRed) {
    struct Case {
        const char* label;
        const char* thing;
        std::vector<int> code;  // dials turned first
        const char* tried;
    };
    for (const Case& one : {Case{"zoom1", "chest", {}, "n1"}, Case{"zoom2", "grid", {}, ""},
                            Case{"zoom3", "box", {3, 3}, "lock1"}, Case{"zoom4", "pad", {3}, "n2"}}) {
        SCOPED_TRACE(one.label);
        resume(one.label);
        wait();
        if (!one.code.empty()) turnDials(std::string(one.thing) + ".n", one.code);
        wait(1s);
        const int flashes = flashesStarted();
        tap(*one.tried ? std::string(one.thing) + "." + one.tried : std::string(one.thing));
        wait(50ms);
        EXPECT_GT(flashesStarted(), flashes) << "the try is answered";
        EXPECT_EQ(timesPlayed("refused"), 0);
        for (const char* part : {"n1", "n2", "lock1"}) {
            const stage::Clip clip = gameMc[one.thing].find(part);
            EXPECT_FALSE(clip && clip.glowing() && clip.glow()->color == refusalColour) << part;
        }
        wait();
        EXPECT_FALSE(is("c") || is("g") || is("b") || is("p"));
    }
}

// A chest that opens at length, with input off for two seconds, and then shuts at a tap; beside it a bell.
Room chestRoom() {
    return test::smallRoom(
        "longdeed.conf",
        {scene("main1").with("chest").click("chest_open").lasts(60).click("chest_shut").with("bell").click("rung")});
}

movie::Movie chestMovie() {
    return test::smallMovie(chestRoom(), {}, [](LevelArt&, ScreenArt& scene) {
        scene.onFloor("chest", {250, 420}, 140, art::chest(art::oak, art::brass));
        scene.onWall("bell", {550, 250}, 80, Subject(art::still(art::Picture().ball({0, 0}, 40, art::brass))));
    });
}

struct LongDeeds : testing::Test, test::LevelRig {
    LongDeeds() : LevelRig(zik::makeLevel, chestRoom(), chestMovie()) {}
};

// A tap on a thing while a long deed plays is the player's wish, as a drag is: the thing is seen to hold it until the
// deed is over, and it is made then, however early in the deed it came. One on what the deed has moved since, as the
// chest that it opens, would land on what the player never saw, and is not made; one on the bare set is answered
// within about a second by the sign that the screen goes on by itself, where it was made.
TEST_F(LongDeeds, ATapOnAThingTheDeedLeavesAsItWasIsMadeOnceTheDeedIsOver) {
    struct Case {
        const char* name;
        std::string_view at;  // the thing tapped, or the bare set
        const char* made;     // the flag that the tap would set
        bool goesOn;
    };
    for (const Case& tried :
         {Case{"the bell", "bell", "rung", false}, Case{"the chest as it opens", "chest", "chest_shut", false},
          Case{"the bare set", "", "", true}}) {
        SCOPED_TRACE(tried.name);
        resume("main1");
        wait();
        const Rect chest = gameMc["chest"].bounds();
        const Point at = tried.at == "chest" ? Point{chest.x + chest.w * 0.8, chest.bottom() - 15}
                         : tried.at.empty()  ? Point{80, 120}
                                             : pointOn(tried.at);
        tap("chest");
        wait(300ms);
        ASSERT_FALSE(gameMc.input());
        tap(at);
        wait(50ms);
        if (tried.at == "bell") {
            EXPECT_TRUE(gameMc["bell"].glowing()) << "the tap is seen to be held";
        }
        wait(1s);
        EXPECT_EQ(gameMc[endingSignName].visible(), tried.goesOn);
        if (tried.goesOn) {
            EXPECT_LT(distance(gameMc[endingSignName].bounds().centre(), at), 40);
        }
        if (tried.at == "bell") {
            EXPECT_TRUE(gameMc["bell"].glowing()) << "the bell still holds the tap";
        }
        wait(2500ms);
        ASSERT_TRUE(is("chest_open"));
        if (*tried.made) {
            EXPECT_EQ(is(tried.made), tried.at == "bell");
        }
        EXPECT_FALSE(gameMc["bell"].glowing());
    }
}

// A case that takes a ticket on its inlay: the ticket dissolves as it is set in, and shows the card that it buys.
constexpr Item ticket{.id = 5, .name = "ticket", .flag = "ticket5_taken"};
constexpr Item card{.id = 6, .name = "card", .flag = "card6_taken"};

Room caseRoom() {
    return test::smallRoom(
        "casefind.conf",
        {scene("main1"),
         closeUp("zoom1", "main1", "case").drop(key, "unlocked").drop(ticket, "paid").gives(card, "card")},
        {key, ticket, card});
}

movie::Movie caseMovie() {
    return test::smallMovie(
        caseRoom(), {{key, "key", art::gold}, {ticket, "ticket", art::paper}, {card, "id-card", art::paper}},
        [](LevelArt&, ScreenArt& scene) {
            scene.onWall("zoom1", {400, 250}, 100,
                         Subject(art::hatch(), Fitting(keyhole(KeyLies::Upright)).in(around({80, 0}, 90)),
                                 Fitting(inlay(0, 90)).in(around({0, 0}, 120)))
                             .opensIn(1));
        });
}

struct DeedFinds : testing::Test, test::LevelRig {
    DeedFinds() : LevelRig(zik::makeLevel, caseRoom(), caseMovie()) {}
};

// A tap on the card as it shows through the ticket that dissolves over it, while input is off, is the player's reach
// for it: the card is taken once the deed is over. One on the case beside it is not.
TEST_F(DeedFinds, ATapOnAFindThatTheDeedShowsIsMadeOnceTheDeedIsOver) {
    resume("zoom1", {key.flag, "unlocked", ticket.flag, "paid", card.flag});
    wait();
    const Rect shown = gameMc["case.card"].bounds();
    for (const bool onFind : {true, false}) {
        SCOPED_TRACE(onFind ? "on the card" : "beside it");
        resume("zoom1", {key.flag, "unlocked", ticket.flag}, {ticket.id});
        wait();
        use(ticket.id, "case");
        for (int step = 0; step < 40 && !gameMc.find("case.card_coming"); ++step) wait(50ms);
        wait(400ms);
        ASSERT_FALSE(gameMc.input()) << "the card shows while the deed plays";
        tap(onFind ? shown.centre() : Point{shown.x - 40, shown.centre().y});
        wait();
        ASSERT_TRUE(is("paid"));
        EXPECT_EQ(is(card.flag), onFind);
    }
}

// A chest that opens at length, with input off for two seconds, and a hook on the wall that takes a vial; a cabinet
// whose close-up closes for good once it has opened, as long.
constexpr Item vial{.id = 4, .name = "vial", .flag = "vial4_taken"};

Room hookRoom() {
    return test::smallRoom("keptdrop.conf",
                           {scene("main1").with("chest").click("chest_open").lasts(60).with("hook").drop(vial, "hung"),
                            closeUp("zoom1", "main1", "cabinet")
                                .click("cabinet_open")
                                .lasts(60)
                                .jumps({.to = "main1"})
                                .closedWhen("cabinet_open")},
                           {vial});
}

movie::Movie hookMovie() {
    return test::smallMovie(hookRoom(), {{vial, "vial", art::glass}}, [](LevelArt&, ScreenArt& scene) {
        scene.onFloor("chest", {250, 420}, 140, art::chest(art::oak, art::brass));
        scene.onWall("hook", {550, 250}, 100, {art::wallSafe(), inlay()});
        scene.onWall("zoom1", {150, 200}, 100, art::wallSafe());
    });
}

struct KeptDrops : testing::Test, test::LevelRig {
    KeptDrops() : LevelRig(zik::makeLevel, hookRoom(), hookMovie()) {}

    stage::Clip picture() const { return gameMc.find(waitingDropName); }
    stage::Clip slot() const { return gameMc["mcContent.mcContainer.i1"]; }
};

// An item dragged out of the side bar while a long deed plays is seen to wait: it follows the finger, and stands where
// it was let go, over what it was let go on; its slot shows nothing and nothing is lit, as a refusal or "this first"
// is, until the deed is over and the drop is made. One let go where nothing takes it is refused only then, and is back
// in its slot.
TEST_F(KeptDrops, AnItemLetGoWhileADeedPlaysStandsWhereItWasLetGoUntilItsDropIsMade) {
    for (const bool onHook : {true, false}) {
        SCOPED_TRACE(onHook ? "on the hook" : "on the bare wall");
        resume("main1", {vial.flag}, {vial.id});
        wait();
        const Point at = onHook ? pointOn("hook") : Point{420, 120};
        const Point from = slotOf(vial.id);
        tap("chest");
        wait(300ms);
        ASSERT_FALSE(gameMc.input());
        stage.pointerPress(from);
        wait(100ms);
        const Point halfway = (from + at) * 0.5;
        stage.pointerMove(halfway);
        wait(50ms);
        ASSERT_TRUE(picture()) << "the vial follows the finger";
        EXPECT_LT(distance(picture().bounds().centre(), halfway), 12);
        stage.pointerMove(at);
        stage.pointerRelease(at);
        wait(100ms);
        ASSERT_TRUE(picture() && picture().showing()) << "the vial is still seen to be carried";
        EXPECT_LT(distance(picture().bounds().centre(), at), 12);
        EXPECT_FALSE(slot().showing()) << "and not back in its slot";
        for (const movie::Color colour : {heldColour, wantColour, refusalColour})
            EXPECT_THAT(glowingOver(colour, 300ms), testing::IsEmpty());
        EXPECT_TRUE(picture()) << "it stands there for as long as the deed plays";
        wait(2s);
        ASSERT_TRUE(is("chest_open"));
        EXPECT_EQ(is("hung"), onHook);
        EXPECT_FALSE(picture());
        EXPECT_EQ(inventory().size(), onHook ? 0u : 1u);
        if (!onHook) {
            EXPECT_TRUE(slot().showing());
        }
    }
}

// However a drag made while a deed plays ends, the item never stays behind: the finger leaves the window, brings it
// back to its slot, or the close-up that it was let go on closes by itself. Each time the item is back in its slot
// once the deed is over, with nothing refused, and goes on its hook. One still held as the deed ends, or let go on the
// hook after the game was put in the background and back, goes on the hook.
TEST_F(KeptDrops, HoweverADragMadeWhileADeedPlaysEndsTheItemIsBackInItsSlotAndUsable) {
    enum class End { LeavesTheWindow, Minimised, BroughtBack, ViewCloses, HeldOn };
    for (const End end : {End::LeavesTheWindow, End::Minimised, End::BroughtBack, End::ViewCloses, End::HeldOn}) {
        SCOPED_TRACE(static_cast<int>(end));
        const bool inView = end == End::ViewCloses;
        resume(inView ? "zoom1" : "main1", {vial.flag}, {vial.id});
        wait();
        const Point from = slotOf(vial.id);
        const Point to = inView ? Point{360, 300} : pointOn("hook");
        tap(inView ? "cabinet" : "chest");
        wait(300ms);
        ASSERT_FALSE(gameMc.input());
        stage.pointerPress(from);
        wait(100ms);
        stage.pointerMove(to);
        wait(100ms);
        ASSERT_TRUE(picture());
        switch (end) {
            case End::LeavesTheWindow: stage.pointerLeave(); break;
            case End::Minimised:
                level().pause();
                wait(100ms);
                level().soundreset();
                stage.pointerRelease(to);
                break;
            case End::BroughtBack:
                stage.pointerMove(from);
                stage.pointerRelease(from);
                break;
            case End::ViewCloses: stage.pointerRelease(to); break;
            case End::HeldOn:
                wait(3s);
                ASSERT_TRUE(gameMc.input());
                EXPECT_FALSE(picture()) << "the side bar carries it again";
                stage.pointerMove(to + Point{4, 4});
                stage.pointerRelease(to + Point{4, 4});
                break;
        }
        wait(3s);
        EXPECT_FALSE(picture());
        EXPECT_EQ(timesPlayed("refused"), 0);
        if (end == End::HeldOn || end == End::Minimised) {
            EXPECT_TRUE(is("hung"));
            continue;
        }
        ASSERT_EQ(screen(), "main1");
        EXPECT_FALSE(is("hung"));
        ASSERT_TRUE(slot().showing()) << "the vial is back in its slot";
        use(vial.id, "hook");
        EXPECT_TRUE(is("hung"));
    }
}

// A safe whose right code opens it a second later, and one that opens at once.
Room slowSafeRoom() {
    return test::smallRoom(
        "slowsafe.conf",
        {scene("main1"),
         closeUp("zoom1", "main1", "safe").lock({.answer = {2, 3}, .solved = "s", .handle = ""}).after(1s),
         closeUp("zoom2", "main1", "box").lock({.answer = {2, 3}, .solved = "b", .handle = ""})});
}

movie::Movie slowSafeMovie() {
    return test::smallMovie(slowSafeRoom(), {}, [](LevelArt& art, ScreenArt& scene) {
        for (const auto& [label, at] : {std::pair{"zoom1", Point{250, 250}}, std::pair{"zoom2", Point{550, 250}}})
            scene.onWall(label, at, 100, {art::wallSafe(), dials(art.code(label, art::digits(), {}))});
    });
}

struct SlowLocks : testing::Test, test::LevelRig {
    SlowLocks() : LevelRig(zik::makeLevel, slowSafeRoom(), slowSafeMovie()) {}
};

// A right code that opens its lock only after a wait is seen to be right at once: the dials light in green while the
// lock waits, and never in red. One that opens at once needs no light.
TEST_F(SlowLocks, ARightCodeIsSeenRightAtOnceWhileItsLockWaits) {
    resume("zoom1");
    wait();
    turnDials("safe.n", {2, 3});
    wait(100ms);
    for (const char* dial : {"n1", "n2"}) {
        const stage::Clip clip = gameMc["safe"].find(dial);
        ASSERT_TRUE(clip) << dial;
        EXPECT_TRUE(clip.glowing() && clip.glow()->color == rightColour) << dial;
    }
    EXPECT_EQ(timesPlayed("refused"), 0);
    wait(2s);
    EXPECT_TRUE(is("s"));

    resume("zoom2");
    wait();
    turnDials("box.n", {2, 3});
    wait(100ms);
    const stage::Clip dial = gameMc["box"].find("n1");
    EXPECT_FALSE(dial && dial.glowing() && dial.glow()->color == rightColour);
}

// The plug let go on its socket before the power is on: it is refused, and its hollow shakes and lights round in
// blue, as a thing not ready, and not in the chalk of its rim, as a tap on it lights it, which says "put it here".
TEST_F(LateTaps, APlaceNotReadyForItsItemAnswersUnlikeATapOnIt) {
    resume("zoom6", {plug.flag}, {plug.id});
    wait();
    const stage::Clip place = gameMc["socket"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    const Point rest = place.position();
    use(plug.id, "socket");
    wait(60ms);
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(place.glowing() && place.glow()->color == wantColour) << "lit round in the blue of this first";
    EXPECT_NE(place.position(), rest) << "and shaken";
    wait();
    EXPECT_FALSE(is("plugged"));
    EXPECT_EQ(inventory(), (std::vector<int>{plug.id}));

    tap(place.bounds().centre());
    wait(60ms);
    EXPECT_TRUE(place.glowing() && place.glow()->color == placeTapColour) << "a tap on it lights its rim";

    // Tapped again while the rim is still lit, it answers with a light unlike the one it wears.
    wait(400ms);
    ASSERT_TRUE(place.glowing());
    const stage::Glow lit = *place.glow();
    tap(place.bounds().centre());
    wait(20ms);
    EXPECT_TRUE(place.glowing() && *place.glow() != lit) << "the tap changes nothing that is seen";
}

// A finger that comes down while a find flies to the side bar, and is still down as it lands, is not lost: a drag of
// the item held takes it up and carries it, and let go on the bare set it is refused, as any drop there is.
TEST_F(LateTaps, AFingerDownAsAFindLandsTakesUpWhatItPressed) {
    resume("zoom7", {plug.flag}, {plug.id});
    wait();
    const Point slot = slotOf(plug.id);
    tap("coin");
    wait(100ms);
    ASSERT_FALSE(gameMc.input()) << "the coin flies with input off";
    stage.pointerPress(slot);
    stage.pointerMove(slot + Point{-40, 0});
    wait(2s);
    ASSERT_TRUE(gameMc.input()) << "the coin has landed";
    const Point bare{300, 150};
    stage.pointerMove(bare);
    wait(50ms);
    EXPECT_LT(distance(gameMc["mcContent.mcContainer.i1"].bounds().centre(), bare), 40)
        << "the plug is carried under the finger";
    stage.pointerRelease(bare);
    wait();
    EXPECT_EQ(timesPlayed("refused"), 1) << "the drop is answered";
    EXPECT_EQ(inventory(), (std::vector<int>{plug.id, coin.id}));
}

// A tap on the key as the box opens on it is the player's reach for it: it lights as held, never rings as a tap on
// nothing, and the key is taken once the box is open.
TEST_F(LateTaps, AReachForWhatADeedGivesAsItPlaysIsAnsweredAndMade) {
    resume("zoom8", {"box_open"});
    wait();
    const Point keyAt = pointOn("box.k");
    resume("zoom8");
    wait();
    tap("box");
    wait(300ms);
    ASSERT_TRUE(gameMc.input()) << "the box opens with input on";
    ASSERT_FALSE(is(key.flag));
    const int flashes = flashesStarted();
    tap(keyAt);
    wait(50ms);
    EXPECT_FALSE(rang());
    EXPECT_GT(flashesStarted(), flashes) << "the reach is seen to be taken";
    wait();
    EXPECT_TRUE(is(key.flag));
}

// A tap on the open box's bare side while its key flies to the side bar met nothing: once the key has landed it rings,
// as it would have with input on, and is not taken as answered by the landing.
TEST_F(LateTaps, ATapOnNothingWhileAFindFliesRingsOnceItHasLanded) {
    resume("zoom8", {"box_open"});
    wait();
    const Rect box = gameMc["box"].bounds();
    tap("box.k");
    wait(100ms);
    ASSERT_FALSE(gameMc.input()) << "the key flies with input off";
    const Point side{box.x + 10, box.bottom() - 10};
    ASSERT_FALSE(stage.handCursorAt(side, stage::InputOff::Counts));
    tap(side);
    bool ring = false;
    for (int step = 0; step < 40 && !ring; ++step) {
        wait(50ms);
        ring = rang();
    }
    EXPECT_TRUE(ring);
    EXPECT_TRUE(gameMc.input());
}

// The plug let go on the coin in the side bar is refused and glides back over the coin: a reach for the coin
// meanwhile takes up the coin, not the plug that happens to pass over it. A reach for the plug itself, where it glides
// over the set, still catches it.
TEST_F(LateTaps, AReachForAnItemThatARefusedOneGlidesOverTakesThatItem) {
    resume("zoom7", {plug.flag, coin.flag}, {plug.id, coin.id});
    wait();
    const stage::Clip plugSlot = gameMc["mcContent.mcContainer.i1"];
    const stage::Clip coinSlot = gameMc["mcContent.mcContainer.i2"];
    const Point coinAt = slotOf(coin.id);
    const Point bare{300, 150};
    stage.pointerPress(slotOf(plug.id));
    stage.pointerMove(coinAt);
    stage.pointerRelease(coinAt);
    wait(20ms);
    ASSERT_TRUE(plugSlot.bounds().contains(coinAt)) << "the plug still lies over the coin";
    stage.pointerPress(coinAt);
    stage.pointerMove(bare);
    wait(50ms);
    EXPECT_LT(distance(coinSlot.bounds().centre(), bare), 40) << "the coin is carried";
    stage.pointerRelease(bare);
    wait();

    stage.pointerPress(slotOf(plug.id));
    stage.pointerMove(bare);
    stage.pointerRelease(bare);
    wait(20ms);
    const Point gliding = plugSlot.bounds().centre();
    stage.pointerPress(gliding);
    stage.pointerMove(gliding + Point{0, 60});
    wait(50ms);
    EXPECT_LT(distance(plugSlot.bounds().centre(), gliding + Point{0, 60}), 40) << "the plug is caught";
    stage.pointerRelease(gliding + Point{0, 60});
    wait();
    EXPECT_EQ(inventory(), (std::vector<int>{plug.id, coin.id}));
}

// A tap on the socket's plate beside its hollow, once the power is on, is a tap on a thing that waits for its plug:
// the hollow lights and jiggles, as a tap on it does, and no ring says that nothing is there.
TEST_F(LateTaps, ATapBesideAPlaceOnTheThingThatWaitsAnswersAsThePlace) {
    resume("zoom6", {plug.flag, "power"}, {plug.id});
    wait();
    const stage::Clip place = gameMc["socket"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    const Rect plate = gameMc["socket"].bounds();
    const Point beside{plate.x + 20, plate.y + 20};
    ASSERT_FALSE(place.bounds().contains(beside));
    ASSERT_FALSE(stage.handCursorAt(beside));
    tap(beside);
    wait(60ms);
    EXPECT_FALSE(rang());
    EXPECT_TRUE(place.glowing() && place.glow()->color == placeLightColour);
}

// The hatch's close-up plays its opening and closes onto the room, where the way through the opened hatch shows. The
// tap that opened it is answered by the opening and never rings, nor does that tap made twice, to be sure, nor one on
// the hatch at work. A tap made beside it while it closes came to nothing: where it lands on the room's bare set once
// the room is back it rings, and on the chest, which the player did not see when tapping, it is not made. One made
// early in the opening, and so held long, is answered at once by the sign that the screen goes on by itself, and never
// rings later.
TEST_F(LateTaps, OnlyATapMadeAfterTheDeedIsAnsweredAsACloseUpClosesForGood) {
    const Point hatch{440, 210};
    resume("main1");
    wait();
    const Point chest = pointOn("zoom2");
    struct Case {
        const char* name;
        std::optional<Point> again;
        bool rings;
        stage::Millis after = 100ms;  // from the deed's tap
        bool goesOn = false;
    };
    for (const Case& tried : {Case{"the deed's tap alone", std::nullopt, false},
                              Case{"the deed's tap made twice", hatch + Point{4, 4}, false},
                              Case{"a tap on the bare set while it closes", Point{80, 430}, true, 500ms},
                              Case{"a tap on the bare set early in the opening", Point{80, 430}, false, 100ms, true},
                              Case{"a tap on the hatch at work while it closes", Point{400, 300}, false},
                              Case{"a tap on the chest while it closes", chest, false}}) {
        SCOPED_TRACE(tried.name);
        resume("zoom9");
        wait();
        tap(hatch);
        wait(tried.after);
        ASSERT_TRUE(is("hatch_open"));
        ASSERT_FALSE(gameMc.input());
        if (tried.again) tap(*tried.again);
        bool ring = false;
        bool goesOn = false;
        for (int step = 0; step < 60 && !ring; ++step) {
            wait(50ms);
            ring = rang();
            goesOn = goesOn || gameMc[endingSignName].visible();
        }
        EXPECT_EQ(goesOn, tried.goesOn);
        EXPECT_EQ(screen(), "main1");
        EXPECT_EQ(ring, tried.rings);
        if (tried.rings) {
            EXPECT_LT(distance(gameMc[tapRingName].bounds().centre(), *tried.again), 3);
        }
    }
}

// A door that leads through a while after it has opened is at work until it has: a tap on it meanwhile, as the player
// makes for the way, was answered by the way, and only one on the bare set rings once the back room shows.
TEST_F(LateTaps, ATapOnTheOpenDoorAsItsWayIsTakenIsAnsweredByThatWay) {
    struct Case {
        const char* name;
        bool onDoor;
        bool rings;
    };
    for (const Case& tried : {Case{"on the door", true, false}, Case{"on the bare set", false, true}}) {
        SCOPED_TRACE(tried.name);
        resume("zoom10");
        wait();
        tap("door");
        const stage::Clip door = gameMc["door"];
        for (int step = 0; step < 100 && door.frame() < door.frameCount(); ++step) wait(20ms);
        ASSERT_EQ(screen(), "zoom10");
        tap(tried.onDoor ? door.bounds().centre() : Point{80, 430});
        wait(1s);
        EXPECT_EQ(screen(), "main2");
        EXPECT_EQ(rang(), tried.rings);
    }
}

// The way through lies where the hatch was tapped, and the room comes back only once the hatch has opened: a tap on
// the way soon after the room is back, but long after the tap on the hatch, is a tap of its own and goes through.
TEST_F(LateTaps, ATapOnAWayUnderTheDeedsTapIsMadeOnceTheDeedHasPlayed) {
    resume("zoom9");
    wait();
    const Point hatch{400, 150};
    tap(hatch);
    for (int step = 0; step < 200 && screen() != "main1"; ++step) wait(20ms);
    ASSERT_EQ(screen(), "main1");
    wait(300ms);
    tap(hatch);
    wait();
    EXPECT_EQ(screen(), "main2");
}

// A grate whose close-up closes for good once it has opened; back in the hall, the gate that it works swings open at
// length, with input off, on the way through to the yard, and shuts again at a tap. Beside it hangs a bell.
Room gateRoom() {
    return test::smallRoom("gatetaps.conf", {scene("main1")
                                                 .leadsTo("main2", "gate_open")
                                                 .with("gate")
                                                 .awaits("grate_open", "gate_open")
                                                 .lasts(60)
                                                 .click("gate_shut")
                                                 .with("bell")
                                                 .click("rung"),
                                             scene("main2"),
                                             closeUp("zoom1", "main1", "grate")
                                                 .click("grate_open")
                                                 .lasts(20)
                                                 .jumps({.to = "main1"})
                                                 .closedWhen("grate_open")});
}

movie::Movie gateMovie() {
    return test::smallMovie(gateRoom(), {}, [](LevelArt& art, ScreenArt& scene) {
        scene.onFloor("gate", {400, 400}, 170, art::door());
        scene.onWall("bell", {640, 250}, 80, Subject(art::still(art::Picture().ball({0, 0}, 40, art::brass))));
        scene.onWall("zoom1", {150, 200}, 100, art::wallSafe());
        scene.passage("main2", {400, 300}, art::ui::Sign::Up, {360, 240, 80, 120});
        art.scene("main2", art::study());
    });
}

struct GateTaps : testing::Test, test::LevelRig {
    GateTaps() : LevelRig(zik::makeLevel, gateRoom(), gateMovie()) {}
};

// The grate's close-up closes onto the hall, where the gate goes on swinging open. A tap on the grate at work as it
// opens was answered by it; the taps made on the hall after it, while the gate still swings, were aimed at what the
// player saw there, and however long they wait they are made once the gate is open: on the way through, which shows
// from the start, and on the bell, which stands still. One on the gate's leaf, which the deed moves, is not.
TEST_F(GateTaps, ATapOnTheSceneThatADeedClosesOntoIsMadeOnceTheDeedIsOver) {
    resume("main1");
    wait();
    const Rect gate = gameMc["gate"].bounds();
    const Point bell = pointOn("bell");
    struct Case {
        const char* name;
        Point at;
        const char* screen;
        const char* made;
    };
    for (const Case& tried : {Case{"the way through", {400, 300}, "main2", ""}, Case{"the bell", bell, "main1", "rung"},
                              Case{"the gate's leaf", {gate.x + 12, gate.bottom() - 12}, "main1", "gate_shut"}}) {
        SCOPED_TRACE(tried.name);
        resume("zoom1");
        wait();
        tap(Point{400, 240});
        wait(100ms);
        tap(Point{420, 260});
        for (int step = 0; step < 100 && screen() != "main1"; ++step) wait(20ms);
        ASSERT_EQ(screen(), "main1");
        wait(100ms);
        ASSERT_FALSE(gameMc.input()) << "the gate swings with input off";
        tap(tried.at);
        wait(1200ms);
        ASSERT_FALSE(gameMc.input()) << "the tap has waited more than a second";
        EXPECT_FALSE(gameMc[endingSignName].visible());
        wait();
        ASSERT_TRUE(gameMc.input());
        EXPECT_EQ(screen(), tried.screen);
        const bool onBell = std::string_view(tried.name) == "the bell";
        if (*tried.made) {
            EXPECT_EQ(is(tried.made), onBell);
        }
        EXPECT_FALSE(gameMc[tapRingName].showing());
        if (*tried.made && !onBell) {
            tap(tried.at);
            wait();
            EXPECT_TRUE(is(tried.made)) << "a tap made there now is made";
        }
    }
}

// A porch whose chest opens slowly, and whose way on to the yard lies where the chest's close-up has its way back.
Room porchRoom() {
    return test::smallRoom("porchtaps.conf", {scene("main1").leadsTo("main2"), scene("main2"),
                                              closeUp("zoom1", "main1", "chest").click("chest_open").lasts(40)});
}

movie::Movie porchMovie() {
    return test::smallMovie(porchRoom(), {}, [](LevelArt& art, ScreenArt& scene) {
        scene.onFloor("zoom1", {200, 420}, 120, art::chest(art::oak, art::brass));
        scene.passage("main2", {359, 446}, art::ui::Sign::Up);
        art.scene("main2", art::study());
    });
}

struct PorchTaps : testing::Test, test::LevelRig {
    PorchTaps() : LevelRig(zik::makeLevel, porchRoom(), porchMovie()) {}
};

// The way back, tapped while the chest opens, is made once it has: the player is back on the porch long after that
// tap came down, so a tap on the way that stands in the same spot there is a tap of its own, and goes on. Two taps
// on the same spot in a moment still take the player one screen.
TEST_F(PorchTaps, ATapAfterALateOneOnTheSameSpotIsATapOfItsOwn) {
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "tapped twice at once" : "tapped again once back");
        resume("zoom1");
        wait();
        tap("chest");
        wait(100ms);
        ASSERT_FALSE(gameMc.input()) << "the chest opens with input off";
        const Point back{359, 446};  // the way back, where the way on lies on the porch
        tap(back);
        if (quick) {
            wait(100ms);
            tap(back);
        }
        for (int step = 0; step < 200 && screen() != "main1"; ++step) wait(20ms);
        ASSERT_EQ(screen(), "main1") << "the way back, tapped as the chest opened";
        if (!quick) {
            wait(300ms);
            tap(back);
        }
        wait();
        EXPECT_EQ(screen(), quick ? "main1" : "main2");
    }
}

}  // namespace
}  // namespace vantorels::levels

// Packing refuses a screen that breaks a rule of fair play which can be seen from its drawing alone.
#include <gtest/gtest.h>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/common/art/level_art.h"
#include "levels/common/statement.h"
#include "stage/stage.h"

namespace vantorels::levels {
namespace {

Room hallRoom() {
    return {.number = 1,
            .saveFile = "hall.conf",
            .screens = {scene("main1"), scene("main2", "main1"), closeUp("zoom1", "main2")}};
}

art::Prop plainBox() {
    return {.body = art::Picture().fill(art::box(around({}, 100)), art::rgb(0x20A040))};
}

// The hint bulb stands at the top right of every screen, and the way back at the foot of one that has it.
TEST(ScreenRules, AThingMayNotStandUnderAButton) {
    struct Case {
        const char* what;
        Point at;
        bool refused;
    };
    for (const Case& each :
         {Case{"in the open", {400, 220}, false}, Case{"under the hint bulb", {676, 96}, true},
          Case{"just clear of the hint bulb", {618, 110}, false}, Case{"over the way back", {380, 430}, true}}) {
        LevelArt art(hallRoom());
        const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
        art.scene("main1", {.backdrop = plain, .wall = plain, .ground = plain});
        ScreenArt& hall = art.scene("main2", {.backdrop = plain, .wall = plain, .ground = plain});
        if (each.refused)
            EXPECT_THROW(hall.onWall("zoom1", each.at, 60, plainBox()), std::invalid_argument) << each.what;
        else
            EXPECT_NO_THROW(hall.onWall("zoom1", each.at, 60, plainBox())) << each.what;
    }
}

constexpr Item casket{.id = 1, .name = "casket", .flag = "casket_taken"};

Room caseRoom() {
    return {.number = 1,
            .saveFile = "case.conf",
            .screens = {scene("main1"), innerView("iner1", casket, "casket").click("casket_open")}};
}

// An inner view lies on dark cloth within a rule; its prop is laid out so that its lid, however far it opens, keeps
// within the rule, where the closed prop alone would leave it room to open over the rule and the top bar.
TEST(ScreenRules, AnOpenLidStaysWithinTheClothsRule) {
    LevelArt art(caseRoom());
    art.item(casket, art::Picture().fill(art::box(around({}, 100)), art::rgb(0x20A040)));
    const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
    art.scene("main1", {.backdrop = plain});
    const art::Picture lid = art::Picture().fill(art::box({-150, -130, 300, 40}), art::rgb(0x804020));
    art.view("iner1", art::Prop{.body = art::Picture().fill(art::box(around({}, 300, 200)), art::rgb(0x20A040)),
                                .leaves = {art::sliding(lid, {0, -220})},
                                .face = around({}, 200, 100),
                                .cavity = around({}, 200, 100)});
    const movie::Movie movie = art.finish({.drawTemplate = [](auto&...) {}}, plain);

    stage::Stage stage;
    const stage::Clip gameMc = stage.root().add(movie.root, "movie")["gameMc"];
    gameMc.gotoAndStop("iner1");
    const stage::Clip prop = gameMc["casket"];
    prop.gotoAndStop(prop.frameCount());
    const Rect open = prop.bounds();
    EXPECT_GE(open.y, art::viewRect.inset(22, 60).y) << "the lid's top";
    EXPECT_LE(open.bottom(), art::viewRect.inset(22, 60).bottom());
}

Room wheelsRoom(Needs clue) {
    return {
        .number = 1,
        .saveFile = "wheels.conf",
        .screens = {scene("main1"), closeUp("zoom1", "main1", "wheels")
                                        .puzzle([](Board&) {}, {.solved = "wheels_open", .clue = std::move(clue)})}};
}

// A puzzle's code is what its badge stands for: a puzzle that waits for no clue would wear it lit from the first, and
// say that a clue not yet seen has been.
TEST(ScreenRules, APuzzleThatWearsABadgeWaitsForItsClue) {
    const art::Symbols faces{art::Picture().fill(art::box(around({}, 10)), art::rgb(0x303030))};
    const art::Picture motif = art::icon("film-projector", art::silver);
    EXPECT_THROW(LevelArt(wheelsRoom({})).code("zoom1", {faces}, {1}, motif), std::invalid_argument);
    EXPECT_NO_THROW(LevelArt(wheelsRoom("film_in")).code("zoom1", {faces}, {1}, motif));
}

Room dialsRoom(Needs clue) {
    return {
        .number = 1,
        .saveFile = "dials.conf",
        .screens = {scene("main1"), closeUp("zoom1", "main1", "dials")
                                        .lock({.answer = {2, 1}, .clue = std::move(clue), .solved = "dials_open"})}};
}

// So is a lock's: its "?" follows the clue, and on a lock that waits for none it would never show. Without a badge, a
// lock that needs no clue is drawn as before; one whose code is shown in plain view shares that code's badge, and only
// it may.
TEST(ScreenRules, ALockThatWearsABadgeWaitsForItsClueOrShowsItsCodeInPlainView) {
    const art::Symbols faces(3, art::Picture().fill(art::box(around({}, 10)), art::rgb(0x303030)));
    const art::Picture motif = art::icon("anchor", art::silver);
    EXPECT_THROW(LevelArt(dialsRoom({})).code("zoom1", faces, motif), std::invalid_argument);
    EXPECT_NO_THROW(LevelArt(dialsRoom({})).code("zoom1", faces, art::Picture()));
    EXPECT_NO_THROW(LevelArt(dialsRoom("note_read")).code("zoom1", faces, motif));
    EXPECT_NO_THROW(LevelArt(dialsRoom({})).codeInPlainView("zoom1", faces, motif));
    EXPECT_THROW(LevelArt(dialsRoom({})).codeInPlainView("zoom1", faces, art::Picture()), std::invalid_argument);
    EXPECT_THROW(LevelArt(dialsRoom("note_read")).codeInPlainView("zoom1", faces, motif), std::invalid_argument);
}

}  // namespace
}  // namespace vantorels::levels

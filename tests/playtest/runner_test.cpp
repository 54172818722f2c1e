// The runner is only worth having if it can fail. These walks spoil the first level, or its walkthrough, in one way
// each.

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/drive.h"
#include "playtest/walk.h"
#include "support/temp_folder.h"

namespace vantorels::playtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const LevelName zik1 = LevelName::parse("zik1");

Walkthrough steps() {
    return readWalkthrough(zik1.walkthroughFile());
}

// The failure of a walk during which `spoil` is applied to the level whenever it shows that screen.
std::string failureWith(const std::string& screen, const std::function<void(const Clip& level)>& spoil) {
    const Report report = walk(zik1, steps(), {.afterSlice = [&](Game& game) {
                                   if (game.level().label() == screen) spoil(game.level());
                               }});
    EXPECT_FALSE(report.finished);
    return report.failure;
}

movie::ShapePtr sheet() {
    const movie::Path outline = movie::Path().moveTo({-900, -900}).lineTo({2700, -900}).lineTo({-900, 2700}).close();
    return std::make_shared<movie::Shape>(std::vector<movie::Mark>{movie::Fill{outline, movie::Color{}}});
}

TEST(Runner, AWrongAnswerFails) {
    Walkthrough wrong = steps();
    Step& lock = *std::ranges::find(wrong, "num1_corrected", &Step::flag);
    --std::get<Dials>(lock.actions.front()).frames.back();
    EXPECT_THAT(walk(zik1, wrong).failure,
                AllOf(StartsWith("zik1: line"), HasSubstr("zoom11 num1_corrected"), HasSubstr("flag was not set")));
    EXPECT_FALSE(walk(zik1, wrong, {.chaos = 1}).finished);
}

TEST(Runner, ACoveredHotspotFails) {
    const auto cover = [](const Clip& level) {
        if (!level.find("tarpaulin")) level.add(sheet(), "tarpaulin");
    };
    EXPECT_THAT(failureWith("main3", cover), AllOf(HasSubstr("'zoom5' cannot be reached"), HasSubstr("tarpaulin")));
}

TEST(Runner, APropWhoseMiddleIsCoveredFails) {
    // A patch over the stick's middle leaves most of it in reach, but not where a player taps.
    const auto patch = [](const Clip& level) {
        if (level.find("patch")) return;
        const Point middle = level.fromStage(level["m2zm2"].bounds().centre());
        const movie::Path square = movie::Path()
                                       .moveTo(middle + Point{-15, -15})
                                       .lineTo(middle + Point{15, -15})
                                       .lineTo(middle + Point{15, 15})
                                       .lineTo(middle + Point{-15, 15})
                                       .close();
        level.add(std::make_shared<movie::Shape>(std::vector<movie::Mark>{movie::Fill{square, movie::Color{}}}),
                  "patch");
    };
    EXPECT_THAT(failureWith("zoom2", patch), AllOf(HasSubstr("'m2zm2'"), HasSubstr("patch"), HasSubstr("over it")));
}

// The jack, grown threefold in its inner view, lies over the gold rule round the cloth.
TEST(Runner, AViewThatShowsPastItsFrameFails) {
    EXPECT_THAT(failureWith("iner3", [](const Clip& level) { level["iner3mc"].setScale(3); }),
                AllOf(HasSubstr("'iner3' shows past the rule of its cloth"), HasSubstr("'iner3mc'")));
}

TEST(Runner, AnInputBlockThatIsNeverLiftedFails) {
    EXPECT_THAT(failureWith("zoom3", [](const Clip& level) { level.setInput(false); }),
                AllOf(HasSubstr("zoom3 i3_hit"), HasSubstr("never came back on")));
}

TEST(Runner, ATinyHotspotAndAStageFaultFail) {
    const auto shrink = [](const Clip& level) {
        const Clip hotspot = level["zoom1"];
        const Point middle = hotspot.bounds().centre();
        hotspot.setScale(0.1);
        hotspot.setPosition(hotspot.positionFor(hotspot.positionOnStage() + middle - hotspot.bounds().centre()));
    };
    EXPECT_THAT(failureWith("main2", shrink), HasSubstr("units across"));
    EXPECT_THAT(failureWith("zoom1", [](const Clip& level) { level["misspelt"]; }), HasSubstr("misspelt"));
}

TEST(Runner, ReportsWhatItObserved) {
    const Report byHand = walk(zik1, steps());
    EXPECT_EQ(byHand.saveFile, "zik1_01.conf");
    EXPECT_EQ(byHand.items.size(), 32u);
    EXPECT_TRUE(byHand.flags.contains("i32_hit"));
    EXPECT_THAT(byHand.locks.at("num1_corrected"), ElementsAre(9, 7, 10, 5));
    EXPECT_EQ(byHand.skips, 0);
    EXPECT_GE(walk(zik1, steps(), {.skip = true}).skips, 2);
}

TEST(Runner, DragsByPathAndAwaitsFrames) {
    Walkthrough varied = steps();
    const auto replace = [&](const std::string& line) {
        const Step step = parseWalkthrough(line).front();
        std::ranges::find(varied, step.flag, &Step::flag)->actions = step.actions;
    };
    // The stick is the third item by then.
    replace("zoom3 i3_hit drag mcContainer.i3 -20 0; drag mcContainer.i3 m2zm3.a1; await m2zm3 5");
    EXPECT_EQ(walk(zik1, varied).failure, "");
    replace("zoom1 puzzlesolved11 tap m2zm1; await m2zm1 6; await m2zm1 5");
    EXPECT_THAT(walk(zik1, varied).failure, HasSubstr("never comes to frame 5"));
}

// The microscope's place is drawn again over it on the first frame of its deed, and goes on the next.
TEST(Runner, APlaceStillDrawnOnTheFrameAfterItsDropFails) {
    const LevelName zik3 = LevelName::parse("zik3");
    Point middle;
    Clip ghost;
    const auto lingers = [&](Game& game) {
        if (game.level().label() != "zoom14") return;
        const Clip machine = game.level()["mc14"];
        if (const Clip place = machine.find("emptyPlace"); machine.frame() == 1 && place)
            middle = machine.fromStage(place.bounds().centre());
        if (machine.frame() == 2 && !ghost) {
            const movie::Path square = movie::Path()
                                           .moveTo(middle + Point{-10, -10})
                                           .lineTo(middle + Point{10, -10})
                                           .lineTo(middle + Point{10, 10})
                                           .lineTo(middle + Point{-10, 10})
                                           .close();
            ghost = machine.add(
                std::make_shared<movie::Shape>(std::vector<movie::Mark>{movie::Fill{square, movie::Color{}}}),
                "emptyPlace");
        }
        if (machine.frame() > 2 && ghost) ghost.remove();
    };
    EXPECT_THAT(walk(zik3, readWalkthrough(zik3.walkthroughFile()), {.afterSlice = lingers}).failure,
                HasSubstr("'hub.game3.gameMc.mc14.emptyPlace' that the drop on 'mc14.hit' filled is still drawn"));
}

// Timeline frames fall on whole milliseconds, thirty a second, so one in three comes 34 after the one before it. The
// microscope rests on the frame that its deed plays on from: let go on its place just as such a frame has run, it is
// drawn over its place until the next, which is still the frame of the drop. The walk holds the place to the next.
TEST(Runner, ADropLetGoJustAsALongFrameBeginsIsHeldToTheFrameAfterIt) {
    const LevelName zik3 = LevelName::parse("zik3");
    const test::TempFolder folder;
    constexpr stage::Millis pause = 30s;
    // The walk, with a pause before the microscope is set, and the moment its drag lets go.
    const auto dropAfter = [&](stage::Millis wait) {
        Walkthrough waiting = readWalkthrough(zik3.walkthroughFile());
        std::vector<Action>& actions = std::ranges::find(waiting, "machine_hit14", &Step::flag)->actions;
        actions.insert(actions.begin(), Wait{wait});
        const std::filesystem::path file = folder.path() / "touches";
        const Report report = walk(zik3, waiting, {.touches = file});
        std::ifstream in(file);
        long at = 0;
        long before = 0;
        bool paused = false;
        std::string touch;
        Point point;
        Point pressed;
        while (in >> at >> touch >> point.x >> point.y) {
            paused = paused || at - before >= pause.count();
            before = at;
            if (touch == "press") pressed = point;
            if (paused && touch == "release" && distance(pressed, point) > 50) break;
        }
        return std::pair{report, at};
    };
    const long lettingGo = dropAfter(pause).second;
    const auto [report, at] = dropAfter(pause + stage::Millis{(100 - lettingGo % 100) % 100});
    ASSERT_EQ(at % 100, 0) << "a frame falls on each tenth of a second, and the next is 34 after it";
    EXPECT_EQ(report.failure, "");
}

// Each button of the tailor's clasp turns several dice, which stay as they were left: the dice are set from wherever
// a stray press has left them, by the board's rules.
TEST(Runner, SetsACoupledBoardFromWhereItsDialsStand) {
    const LevelName zik20 = LevelName::parse("zik20");
    Walkthrough disturbed = readWalkthrough(zik20.walkthroughFile());
    const Step step =
        parseWalkthrough("zoom25 num9_corrected tap m1zm25.b1 m1zm25.b4; dials m1zm25:c 3 2 4 2 by b").front();
    std::ranges::find(disturbed, step.flag, &Step::flag)->actions = step.actions;
    EXPECT_EQ(walk(zik20, disturbed).failure, "");
}

// The symbol box's hollows take the blue circles only until its stethoscope is set, and nothing waits for them: set
// first, it closes them. Every step of a plain walk must be done, so that walk fails there; a stray deed of chaos may
// do the same, and that walk passes over the placings that it has made needless, and only those.
TEST(Runner, AChaosWalkPassesOverAPlacingWhosePlaceAStrayDeedHasClosed) {
    const LevelName qo11 = LevelName::parse("qo11");
    Walkthrough reordered = readWalkthrough(qo11.walkthroughFile());
    const auto at = [&](const std::string& flag) { return std::ranges::find(reordered, flag, &Step::flag); };
    std::rotate(at("obj20_taken"), at("puzzlesolved15"), at("i50_hit") + 1);
    EXPECT_THAT(walk(qo11, reordered).failure, AllOf(HasSubstr("iner5 sym_hit1"), HasSubstr("flag was not set")));
    const Report report = walk(qo11, reordered, {.chaos = 1});
    EXPECT_EQ(report.failure, "");
    const auto passedOver = std::ranges::count_if(
        report.disturbances, [](const std::string& line) { return line.find("passed over") != std::string::npos; });
    EXPECT_EQ(passedOver, 4) << "the four circles and the box's own flag; the stethoscope's steps are done";
}

TEST(Runner, TheSameSeedGivesTheSameRun) {
    const auto run = [](std::uint64_t seed) { return walk(zik1, steps(), {.chaos = seed}).disturbances; };
    const std::vector<std::string> first = run(11);
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

// The real window's replay makes these touches again at their times, so they must come in order and be whole taps.
TEST(Runner, WritesEveryTouchInOrderAndTheSameEachTime) {
    const test::TempFolder folder;
    const auto touches = [&](const std::string& name) {
        const std::filesystem::path file = folder.path() / name;
        EXPECT_TRUE(walk(zik1, steps(), {.touches = file}).finished);
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = touches("first");
    EXPECT_EQ(touches("second"), first);

    std::istringstream lines(first);
    long before = 0;
    bool down = false;
    int taps = 0;
    long at = 0;
    std::string touch;
    double x = 0;
    double y = 0;
    while (lines >> at >> touch >> x >> y) {
        EXPECT_GE(at, before);
        EXPECT_TRUE(x >= 0 && x <= 800 && y >= 0 && y <= 480) << x << ' ' << y;
        if (touch != "move") {
            EXPECT_EQ(touch == "press", !down) << touch << " at " << at;
            down = touch == "press";
        }
        taps += touch == "release";
        before = at;
    }
    EXPECT_TRUE(lines.eof());
    EXPECT_FALSE(down);
    EXPECT_GT(taps, 100);
}

TEST(Drive, AnswersEveryLineAndSavesAtTheEndOfItsInput) {
    const test::TempFolder folder;
    const auto session = [&](const std::string& commands) {
        Game game({.storage = folder.path()});
        std::istringstream in(commands);
        std::stringstream out;
        drive(game, in, out);
        std::vector<std::string> answers;
        for (std::string line; std::getline(out, line);) answers.push_back(line);
        return answers;
    };
    const std::string ok = R"({"ok":true})";
    const auto refused = [](const char* why) { return AllOf(StartsWith(R"({"ok":false,"error":)"), HasSubstr(why)); };

    EXPECT_THAT(session("open zik1\ntap btnContinue\ntap btnPlay\ntap backbtn\nwait soon\njump cong\n"
                        "drag 10 10 40 40 70 10\ndrag 10 10 40\nhold 10 10 300\nhold 10 10\n"),
                ElementsAre(ok, refused("hidden"), ok, ok, refused("soon"), refused("not understood"), ok,
                            refused("not understood"), ok, refused("not understood")));
    EXPECT_THAT(session("open zik1\ntap btnContinue\nstate\n"),
                ElementsAre(ok, ok, HasSubstr(R"("hub":"Levels","screen":"main1","input":true)")));
}

// The first touch on a new screen waits for its ways out to come to life, but counts the time that the player has
// already spent looking at it: a touch after a long look comes at once, as the screenshot showed the screen then.
TEST(Drive, TheFirstTouchOnANewScreenWaitsOnlyForWhatTheLookHasNotAlreadyPassed) {
    // The virtual clock, as the last line's state tells it, from a fresh start.
    const auto clockAfter = [](const std::string& commands) {
        const test::TempFolder folder;
        Game game({.storage = folder.path()});
        std::istringstream in(commands + "state\n");
        std::stringstream out;
        drive(game, in, out);
        std::string line;
        for (std::string next; std::getline(out, next);) line = next;
        return nlohmann::json::parse(line).at("clock").get<long long>();
    };
    const std::string opened = "open zik1\ntap btnPlay\n";
    EXPECT_EQ(clockAfter(opened + "wait 1000\ntap 5 5\n"), clockAfter(opened + "wait 1000\n"));
}

}  // namespace
}  // namespace vantorels::playtest

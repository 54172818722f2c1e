// What the walkthrough of Zik level 31 does not reach: Continue in the middle of the ending.
#include <array>
#include <cstdlib>

#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level31/room.h"
#include "render/painter.h"

namespace vantorels::levels::zik::level31 {

movie::Movie draw();

namespace {

using test::meanLightness;

struct Zik31 : testing::Test, test::LevelRig {
    Zik31() : LevelRig(makeLevel, room(), draw()) {}
};

const Needs allEvidence{"comb_hitted", "bracelet_hitted", "file_click", "crushedpaper_click", "anim_overa"};

// A game saved after the proof was complete, but before the wait for the finale was over, goes on into the finale
// from wherever it was left; the evidence leaves the side bar, and the level ends.
TEST_F(Zik31, ContinueWithTheProofCompletePlaysTheFinale) {
    resume("main3", allEvidence, {cover.id, photo.id, crushedPaper.id, file.id, wheel.id});
    EXPECT_EQ(screen(), "zoom41");
    wait(1s);
    EXPECT_EQ(inventory(), (std::vector<int>{wheel.id}));
    wait(10s);
    EXPECT_EQ(screen(), "cong");
}

// The last clue pinned up: the evidence leaves the side bar at once while the board stays in sight, and a second later
// the finale plays whole before the completion.
TEST_F(Zik31, TheProofCompleteClearsTheEvidenceAndPlaysTheFinaleASecondLater) {
    resume("zoom33",
           {"comb_hitted", "bracelet_hitted", "anim_overa", "crushedpaper_click", cover.flag, photo.flag,
            crushedPaper.flag, file.flag},
           {cover.id, photo.id, crushedPaper.id, file.id, wheel.id});
    tap(slotOf(file.id));
    wait();
    ASSERT_EQ(screen(), "iner4");
    tap("fileMc.cmc");
    for (int step = 0; step < 100 && !is({"greatEscape"}); ++step) wait(100ms);
    ASSERT_TRUE(is({"greatEscape"}));
    // The file that the board was opened by is already out of sight, as it is in the board.
    EXPECT_EQ(inventory(), (std::vector<int>{file.id, wheel.id}));
    EXPECT_EQ(screen(), "iner4");
    wait(1100ms);
    EXPECT_EQ(screen(), "zoom41");
    EXPECT_EQ(inventory(), (std::vector<int>{wheel.id}));
    wait(2s);
    EXPECT_EQ(screen(), "zoom41");
    wait(5s);
    EXPECT_EQ(screen(), "cong");
}

// The small box opens by itself, and the cave's picture cupboard once it is solved, with the player free; the lamp's
// switch and the number lock's dials make no sound.
TEST_F(Zik31, TheSmallBoxOpensWithThePlayerFreeAndTheLampAndNumberDialsAreSilent) {
    resume("zoom4", {"anim_over1"});
    EXPECT_LT(gameMc["sboxMc"].frame(), gameMc["sboxMc"].frameCount());
    EXPECT_TRUE(gameMc["downbtn"].input());
    wait();
    EXPECT_TRUE(is({"anim_over2"}));
    resume("zoom35");
    tap("skip1");
    wait(100ms);
    EXPECT_TRUE(is({"puzzlesolved9"}));
    EXPECT_TRUE(gameMc["downbtn"].input());
    wait();
    EXPECT_EQ(gameMc["cupMc14"].frame(), gameMc["cupMc14"].frameCount());

    resume("zoom24", {"dolllamp_hitted"});
    const int clicks = timesPlayed("zik_click");
    tap("swiMc.cmc");
    wait();
    EXPECT_TRUE(is({"lamp_on"}));
    tap("swiMc.cmc");
    wait();
    EXPECT_TRUE(is({"lamp_off"}));
    resume("zoom29", {"clue_seen8", "system_click"});
    turnDials("cupMc10.N", {2, 5, 3, 4});
    EXPECT_EQ(timesPlayed("zik_click"), clicks);
    tap("cupMc10.lockMc");
    EXPECT_EQ(timesPlayed("zik_click"), clicks + 1);
    wait();
    EXPECT_TRUE(is({"puzzlesolved8"}));
}

// A cupboard or door sounds a while after its deed, whether it swings at once or only as the sound comes.
TEST_F(Zik31, OpeningsSoundAWhileAfterTheirDeed) {
    struct Case {
        std::string label;
        Needs flags;
        Item item;  // the one held and dropped; none: the puzzle is skipped
        std::string target, clip, sound;
        Millis wait;
        bool swingsAtOnce;
    };
    const std::vector<Case> cases{
        {"zoom5", {}, gateKey, "doorMc1.khit", "doorMc1", "zik_slide", 300ms, true},
        {"zoom9", {}, handle, "letterBox.lhit", "letterBox", "zik_cupboard", 300ms, true},
        {"zoom37", {}, chestKey, "cupMc12.khit", "cupMc12", "zik_cupboard", 400ms, true},
        {"zoom14", {"ball_hitted1", "ball_hitted2"}, ball3, "cupMc3", "cupMc3", "zik_slide", 400ms, false},
        {"zoom26",
         {"coin_hitted1", "coin_hitted2", "coin_hitted3"},
         coin4,
         "cupMc9",
         "cupMc9",
         "zik_cupboard",
         400ms,
         false},
        {"zoom35", {}, {}, "skip1", "cupMc14", "zik_slide", 300ms, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        Needs flags = each.flags;
        if (each.item.id != 0) flags.flags.emplace_back(each.item.flag);
        resume(each.label, flags, each.item.id != 0 ? std::vector<int>{each.item.id} : std::vector<int>{});
        wait(1s);
        const int before = timesPlayed(each.sound);
        const int closed = gameMc[each.clip].frame();
        if (each.item.id != 0)
            use(each.item.id, each.target);
        else
            tap(each.target);
        wait(each.wait - 100ms);
        EXPECT_EQ(timesPlayed(each.sound), before);
        EXPECT_EQ(gameMc[each.clip].frame() != closed, each.swingsAtOnce);
        wait(200ms);
        EXPECT_EQ(timesPlayed(each.sound), before + 1);
        EXPECT_NE(gameMc[each.clip].frame(), closed);
    }
}

TEST_F(Zik31, ContinueWithHalfTheProofGoesBackToTheScreenLeft) {
    resume("zoom33", {"comb_hitted", "bracelet_hitted", "anim_overa"});
    EXPECT_EQ(screen(), "zoom33");
    tap("downbtn");
    EXPECT_EQ(screen(), "main3");
}

// The panel's full code opens nothing while a ball is missing from the holder above it, and never looks taken: its
// lamps stand dark, nothing burns red, and the holder, out of sight, is shown beside the last key as what comes first.
// Keyed in again in the same showing it is taken from its first key. Once all three balls are in, the code opens it.
TEST_F(Zik31, NumberPanelAnswersTheCodeBeforeTheThirdBallAsNotReady) {
    const auto greenIn = [this](const stage::Clip& clip) { return test::greenPixels(paintedArea(clip.bounds())); };
    const auto lit = [](const stage::Clip& clip, movie::Color colour) {
        return clip.glowing() && clip.glow()->color == colour;
    };
    const std::vector<std::string> code{"q7", "q8", "q6", "q9", "q5"};
    const std::vector<Screen> screens = room().screens;
    resume("zoom15", {"ball_hitted1", "ball_hitted2"});
    const stage::Clip lamps = gameMc["accessMc." + std::string(PressSequence::progress)];
    const stage::Clip bubble = gameMc[firstWhatName];
    for (int time = 0; time < 2; ++time) {
        for (const auto& key : code) {
            tap("accessMc." + key);
            wait(10ms);
        }
        wait(50ms);
        EXPECT_EQ(greenIn(lamps), 0) << "try " << time;
        EXPECT_TRUE(lit(gameMc["accessMc.q5"], wantColour)) << "try " << time;
        ASSERT_TRUE(bubble.visible()) << "try " << time;
        const stage::Clip holder = bubble.find(firstThingName);
        EXPECT_EQ(holder.frame(), std::ranges::find(screens, "zoom14", &Screen::label) - screens.begin() + 1);
        EXPECT_GT(holder.bounds().w, 20) << "the holder is drawn in the bubble";
        for (const auto& key : code) {
            const stage::Clip clip = gameMc["accessMc." + key];
            EXPECT_TRUE(!clip.glowing() || clip.glow()->color == wantColour) << key << " is told wrong";
        }
        wait(1s);
        EXPECT_EQ(greenIn(lamps), 0) << "try " << time;
        EXPECT_FALSE(is({"puzzlesolved3"}));
        wait(3s);
    }

    resume("zoom15", {"ball_hitted1", "ball_hitted2", "ball_hitted3", "allball_hitted"});
    tap("accessMc.q7");
    tap("accessMc.q1");
    wait();
    for (const auto& key : code) tap("accessMc." + key);
    wait();
    EXPECT_TRUE(is({"puzzlesolved3"}));
}

// A book read one page far opens on its second page, and one more click reads it to the end.
TEST_F(Zik31, BookReopensOnThePageReached) {
    resume("zoom28", {"page_click1"}, {book.id});
    tap(slotOf(book.id));
    wait();
    EXPECT_EQ(screen(), "iner7");
    tap("bookMc.cmc");
    wait();
    EXPECT_TRUE(is({"page_click2", "clue_seen8"}));
}

// The view by the cave's wall leads back to the cave, also after Continue there.
TEST_F(Zik31, ContinueAtTheCaveWallCanGoBack) {
    resume("zoom39");
    tap("downbtn");
    EXPECT_EQ(screen(), "main4");
}

// The lamp's switch puts the light out and lights it again, as often as it is pressed; what the light showed stays
// known, so the safe that it is the clue of still opens.
TEST_F(Zik31, TheLampGoesOffAndOnAgain) {
    resume("zoom24", {"dolllamp_hitted", "lamp_on", "clue_seen6"});
    EXPECT_EQ(gameMc["swiMc"].label(), "a3");
    for (const bool lit : {false, true, false}) {
        tap("swiMc.cmc");
        wait();
        EXPECT_EQ(gameMc["swiMc"].label(), lit ? "a3" : "a2");
        EXPECT_EQ(is({"lamp_on"}), lit);
        EXPECT_EQ(is({"lamp_off"}), !lit);
        EXPECT_TRUE(is({"clue_seen6"}));
    }
    resume("zoom25", {"clue_seen6", "lamp_off"});
    turnDials("cupMc8.N", {2, 3, 5, 4, 6});
    tap("cupMc8.lockMc");
    wait();
    EXPECT_TRUE(is({"puzzlesolved6"}));
}

// How many pixels of two squares of the screen differ plainly.
int unlike(const render::Image& image, Point one, Point other, int side) {
    int count = 0;
    for (int y = -side / 2; y < side / 2; ++y) {
        for (int x = -side / 2; x < side / 2; ++x) {
            const std::uint32_t a = image.row(static_cast<int>(one.y) + y)[static_cast<int>(one.x) + x];
            const std::uint32_t b = image.row(static_cast<int>(other.y) + y)[static_cast<int>(other.x) + x];
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) > 60) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// The boards are won by the frames that their tiles show, so a board laid out to look like its goal must be the goal:
// no two of its tiles may look alike.
TEST_F(Zik31, NoTwoTilesOfABoardLookAlike) {
    constexpr int side = 36;  // of the square that is compared, round the middle of each tile
    for (const auto& [closeUp, board, tiles] : {std::tuple{"zoom35", "cupMc14", 9}, {"zoom38", "cupMc13", 6}}) {
        resume(closeUp);
        wait();
        render::Painter painter(800, 480);
        painter.paint(stage);
        std::vector<stage::Clip> faces;
        for (int tile = 1; tile <= tiles; ++tile) {
            const stage::Clip clip = gameMc[std::string(board) + ".q" + std::to_string(tile)];
            if (clip.frame() != 6) faces.push_back(clip);  // frame 6 is the gap
        }
        for (std::size_t one = 0; one < faces.size(); ++one) {
            for (std::size_t other = one + 1; other < faces.size(); ++other) {
                EXPECT_GT(unlike(painter.image(), faces[one].bounds().centre(), faces[other].bounds().centre(), side),
                          side * side / 20)
                    << closeUp << ": " << faces[one].name() << " looks like " << faces[other].name();
            }
        }
    }
}

// The safe's moons are read off the lamp and set on its dials: a player took the full moon for the gibbous one and
// tried eight settings before the safe opened.
TEST_F(Zik31, NoTwoMoonsOfTheSafeLookAlike) {
    resume("zoom25");
    wait();
    expectNoTwoPicturesAlike("cupMc8.N1", 7);
}

// Smoothed out on the board, the ball of paper is a map: the side bar shows the map from then on, not the ball.
TEST_F(Zik31, TheSmoothedPaperShowsAsAMapInItsSlot) {
    resume("main4", {"crushedpaper_taken", "file_taken"}, {crushedPaper.id, file.id});
    wait();
    EXPECT_EQ(gameMc["mcContent.mcContainer.i1"].frame(), crushedPaper.id);
    tap(slotOf(crushedPaper.id));
    wait();
    tap("paperMc.cmc1");
    wait();
    tap("closeBtn");
    wait();
    EXPECT_EQ(gameMc["mcContent.mcContainer.i1"].frame(), room().laterFrame(0));
}

// The colour channels of a pixel of an opaque stage: red, green, blue.
std::array<int, 3> channels(std::uint32_t pixel) {
    return {static_cast<int>(pixel >> 16 & 255), static_cast<int>(pixel >> 8 & 255), static_cast<int>(pixel & 255)};
}

// How many pixels of the image the test holds for.
template <typename Test>
int pixelsWhere(const render::Image& image, Test test) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += test(channels(image.row(y)[x])) ? 1 : 0;
    return count;
}

bool plainlyRed(std::array<int, 3> rgb) {
    return rgb[0] > 110 && rgb[0] > 2 * rgb[1] && rgb[0] > 2 * rgb[2];
}
bool plainlyBlue(std::array<int, 3> rgb) {
    return rgb[2] > 70 && rgb[2] > rgb[0] + 30 && rgb[2] > rgb[1] + 20;
}

// A player carried the red button with its two wires for minutes: its place in the cabinet was the bare outline of a
// round cap over a stub and wires, which read as a magnifying glass. The seat has the ends of a red and a blue wire,
// as the button's own.
TEST_F(Zik31, TheButtonsSeatShowsTheEndsOfItsTwoWires) {
    resume("zoom19", {button.flag}, {button.id});
    wait();
    const stage::Clip place = gameMc["cupMc5"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    // The socket, and the plate's lower half under it, where the wires' ends are.
    const Rect socket = place.bounds();
    const render::Image seat = paintedArea({socket.x, socket.y, socket.w * 1.12, socket.h * 1.5});
    EXPECT_GT(pixelsWhere(seat, plainlyRed), 10);
    EXPECT_GT(pixelsWhere(seat, plainlyBlue), 10);
}

// The map from his bin is proof of the way he went, not a treasure map: a red cross on it sent a player digging in
// the cave's crates and rocks.
TEST_F(Zik31, TheSmoothedMapMarksNoSpotInRed) {
    resume("main4", {crushedPaper.flag, file.flag}, {crushedPaper.id, file.id});
    wait();
    tap(slotOf(crushedPaper.id));
    wait();
    tap("paperMc.cmc1");
    wait();
    EXPECT_EQ(pixelsWhere(paintedArea(gameMc["paperMc"].bounds()), plainlyRed), 0);
}

// The three windows under the panel's keys only show the balls in the holder above: empty, they are dark glass, never
// the pale hatching of a place, which a player tried to drop the balls into.
TEST_F(Zik31, ThePanelsEmptyTelltalesAreDarkGlass) {
    resume("zoom15");
    wait();
    for (const char* window : {"accessMc.ballIn1", "accessMc.ballIn2", "accessMc.ballIn3"}) {
        ASSERT_FALSE(gameMc[window].visible());
        const Rect glass = gameMc[window].bounds();
        EXPECT_LT(meanLightness(paintedArea(around(glass.centre(), glass.w * 0.5, glass.h * 0.5))), 80) << window;
    }
}

// The idol that burns on its plinth is a carving, not a place: drawn pale on the pale stone, lit, it read as a
// chalked outline waiting for something.
TEST_F(Zik31, TheIdolIsNotDrawnInAPlacesPaleChalk) {
    resume("zoom3", {fireTorch.flag, "firetorch_hitted", "anim_over1"});
    wait();
    const Rect statue = gameMc["statueMc"].bounds();
    const Rect body = around(statue.at(0.5, 0.22), statue.w * 0.12, statue.h * 0.08);
    EXPECT_LT(meanLightness(paintedArea(body)), 150);
}

}  // namespace
}  // namespace vantorels::levels::zik::level31

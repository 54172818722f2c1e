// Prandel 6 opens with its landfall and begins play at the lighthouse's foot; its three puzzles can be solved from
// their start, and the lens's clockwork waits for the lamp, the lens and the call.
#include "art/places/place.h"
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level06/puzzles.h"
#include "levels/pd/level06/room.h"
#include "levels/pd_cut_scenes.h"
#include "source_folder.h"

namespace vantorels::levels::pd::level06 {

movie::Movie draw();

namespace {

using testing::ElementsAre;
using Way = ShiftRules::Way;

TEST(LighthousePuzzles, EachIsSolvedFromItsStartAndOnlyAtItsEnd) {
    const SwapRules tiles = stoveTiles().rules();
    EXPECT_FALSE(tiles.allows(1, 9)) << "only tiles side by side or one above the other change places";
    Layout wall = tiles.start;
    for (const auto& [first, second] : std::vector<std::pair<int, int>>{{3, 6}, {8, 9}, {4, 7}, {5, 6}, {1, 2}}) {
        EXPECT_FALSE(tiles.solved(wall));
        ASSERT_TRUE(tiles.allows(first, second));
        std::swap(wall[first - 1], wall[second - 1]);
    }
    EXPECT_TRUE(tiles.solved(wall));

    const CoupledRules pumps = oilPumps().rules();
    Layout gauges = pumps.start;
    for (const int pump : {1, 1, 2, 2, 3}) {
        EXPECT_FALSE(pumps.solved(gauges));
        gauges = pumps.pressed(gauges, pump);
    }
    EXPECT_TRUE(pumps.solved(gauges));

    const ShiftRules prisms = lensPrisms().rules();
    Layout lens = prisms.start;
    for (const auto& [way, line] :
         std::vector<std::pair<Way, int>>{{Way::Right, 2}, {Way::Down, 2}, {Way::Left, 1}, {Way::Up, 0}}) {
        EXPECT_FALSE(prisms.solved(lens));
        lens = prisms.shifted(lens, way, line);
    }
    EXPECT_TRUE(prisms.solved(lens));
}

TEST(LighthouseHints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/pd/level06/walkthrough.txt", "main2", true);
}

struct PrandelLevel6 : testing::Test, test::LevelRig {
    PrandelLevel6() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(PrandelLevel6, TheOpeningHandsOnToTheMenuWhichBeginsPlayAtTheFoot) {
    test::expectOpeningHandsOnTo(*this, "main2");
}

// The lens board's rim is cut into its four corners, each a quarter of the rim with a red or a green pane, and the
// plain pieces above and below the bull's-eye, whose rings bow one way and the other: each bears a mark of its own, so
// that none is another mirrored, paler or darker only by where the light falls on the lens.
TEST_F(PrandelLevel6, NoPieceOfTheLensBoardsRimIsAnotherMirrored) {
    resume("zoom15", {"lamp_lit"});
    wait();
    // Each piece's picture painted on one tile, so that all lie alike on the stage's pixels.
    const stage::Clip tile = (*this)["lensmc." + lensPrisms().tileName(1)];
    const Rect place = tile.bounds();
    const std::set<int> rim{1, 2, 3, 7, 8, 9};
    std::map<int, render::Image> pieces;
    for (const int picture : rim) {
        tile.gotoAndStop(picture);
        pieces[picture] = paintedArea({std::floor(place.x), std::floor(place.y), place.w, place.h});
    }
    ASSERT_EQ(pieces.size(), rim.size());
    for (const auto& [one, painted] : pieces)
        for (const auto& [other, otherPainted] : pieces) {
            if (one >= other) continue;
            const double apart = std::min(test::apartTurnedInTheirMarks(painted, otherPainted),
                                          test::apartTurnedAtAGlance(painted, otherPainted));
            EXPECT_GT(apart, test::turnedAlike)
                << "piece " << one << " is piece " << other << " turned or mirrored (" << apart << ")";
        }
}

// The amber glass sends the lamp's light out through the lens: the close-up shows its beams, as the lantern room does,
// the moment the glass is in, and again on every later visit.
TEST_F(PrandelLevel6, TheLensCloseUpShowsItsBeamsOnceTheGlassIsIn) {
    resume("zoom15", {"lamp_lit", "panels_set"}, {lensPrism.id});
    wait();
    const Rect eye = (*this)["lensmc." + lensPrisms().tileName(5)].bounds();
    const Rect frame = (*this)["lensmc"].bounds();
    // Bands level with the bull's-eye, from the lens's frame out to the view's edges on either side.
    const Rect left{0, std::floor(eye.y), std::floor(frame.x), std::floor(eye.h)};
    const Rect right{std::ceil(frame.right()), std::floor(eye.y), art::viewRect.w - std::ceil(frame.right()),
                     std::floor(eye.h)};
    ASSERT_GT(left.w, 10);
    ASSERT_GT(right.w, 10);
    const render::Image dark[2]{paintedArea(left), paintedArea(right)};
    use(lensPrism.id, "lensmc");
    wait();
    ASSERT_TRUE(is("lens_focused"));
    const render::Image lit[2]{paintedArea(left), paintedArea(right)};
    for (int side = 0; side < 2; ++side)
        EXPECT_GT(test::apart(dark[side], lit[side]), 0.1) << (side ? "right" : "left") << " of the lens";

    resume("zoom15", {"lamp_lit", "panels_set", "lens_focused"});
    wait();
    EXPECT_LT(test::apart(paintedArea(left), lit[0]), 0.01);
    EXPECT_LT(test::apart(paintedArea(right), lit[1]), 0.01);
}

TEST_F(PrandelLevel6, TheMatchesLightTheLampOnlyOnceItsOilIsPumpedUp) {
    resume("zoom14", {"mirror_fitted"}, {matches.id});
    use(matches.id, "burnermc");
    wait();
    EXPECT_FALSE(is("lamp_lit"));
    EXPECT_THAT(inventory(), ElementsAre(matches.id));

    resume("zoom14", {"mirror_fitted", "pressure_up"}, {matches.id});
    use(matches.id, "burnermc");
    wait();
    EXPECT_TRUE(is("lamp_lit"));
}

// Each of the lamp, the lens and the call lights its lamp on the clockwork's plate; the crank winds it only once all
// three are lit, and then the closing scene plays.
TEST_F(PrandelLevel6, TheClockworkTakesTheCrankOnlyOnceTheLanternIsReady) {
    const std::vector<std::string> ready{"lamp_lit", "lens_focused", "call_set"};
    for (std::size_t missing = 0; missing < ready.size(); ++missing) {
        levels::Needs flags;
        for (std::size_t other = 0; other < ready.size(); ++other)
            if (other != missing) flags.flags.push_back(ready[other]);
        resume("zoom17", flags, {windingCrank.id});
        use(windingCrank.id, "clockworkmc");
        wait();
        EXPECT_FALSE(is("lens_turning")) << "without " << ready[missing];
        EXPECT_THAT(inventory(), ElementsAre(windingCrank.id));
    }

    resume("zoom17", {"lamp_lit", "lens_focused", "call_set"}, {windingCrank.id});
    use(windingCrank.id, "clockworkmc");
    wait(5s);
    EXPECT_TRUE(is("lens_turning"));
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

// The plate's lamps say how far the lantern is while it is being mended, not only once it turns: each is lit from the
// moment its own part is done, in a game resumed from its save, on the close-up and on the lantern room's copy alike.
TEST_F(PrandelLevel6, EachLampOfTheClockworkLightsAsItsPartOfTheLanternIsDone) {
    const std::vector<std::string> parts{"lamp_lit", "lens_focused", "call_set"};
    for (std::size_t done = 0; done < parts.size(); ++done) {
        for (const std::string label : {"zoom17", "main4"}) {
            resume(label, {parts[done]});
            for (std::size_t lamp = 0; lamp < parts.size(); ++lamp)
                EXPECT_EQ(gameMc["clockworkmc.lamp" + std::to_string(lamp + 1)].showing(), lamp == done)
                    << parts[done] << " done, on " << label << ", lamp " << lamp + 1;
        }
    }
}

// A tap on the painted arrow across the seam of two tiles changes them over, whichever tile was chosen before; the
// wall is put right by the arrows alone.
TEST_F(PrandelLevel6, ATapOnTheArrowBetweenTwoTilesChangesThemOver) {
    resume("zoom8");
    tap("tilesmc.n1");
    tap("tilesmc.swap3_6");
    wait();
    EXPECT_EQ(gameMc["tilesmc.n3"].frame(), 3);
    EXPECT_EQ(gameMc["tilesmc.n6"].frame(), 5);
    EXPECT_FALSE(gameMc["tilesmc.n1"].glowing()) << "the tile chosen before is let go";
    EXPECT_EQ(gameMc["tilesmc.n1"].frame(), 2) << "and stays where it was";
    for (const std::string sign : {"swap8_9", "swap4_7", "swap5_6", "swap1_2"}) {
        EXPECT_FALSE(is("tiles_whole"));
        tap("tilesmc." + sign);
        wait();
    }
    EXPECT_TRUE(is("tiles_whole"));
}

}  // namespace
}  // namespace vantorels::levels::pd::level06

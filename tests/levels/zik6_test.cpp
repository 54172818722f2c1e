// What the walkthrough of Zik level 6 does not prove: the cork rack's rules and reach, the slide's, and the pickers'
// bin, whose clue lies in two places.
#include <map>
#include <queue>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level06/cork_rack.h"
#include "levels/zik/level06/room.h"
#include "source_folder.h"

namespace vantorels::levels::zik::level06 {

movie::Movie draw();

namespace {

template <typename Kind>
const Kind& puzzleOn(const std::string& label) {
    static const Room level = room();
    for (const Screen& screen : level.screens)
        if (screen.label == label)
            for (const Fixture& fixture : screen.fixtures)
                for (const Phase& phase : fixture.phases)
                    if (const auto* solve = std::get_if<Solve>(&phase.task))
                        if (const auto* kind = dynamic_cast<const Kind*>(solve->puzzle.get())) return *kind;
    throw std::invalid_argument("no such puzzle on " + label);
}

// The fewest moves from the start to a solved layout, or -1.
template <typename Moves, typename Solved>
int fewestMoves(const Layout& start, Moves moves, Solved solved) {
    std::map<Layout, int> reached{{start, 0}};
    std::queue<Layout> next;
    next.push(start);
    while (!next.empty()) {
        const Layout layout = next.front();
        next.pop();
        if (solved(layout)) return reached[layout];
        for (const Layout& after : moves(layout))
            if (reached.emplace(after, reached[layout] + 1).second) next.push(after);
    }
    return -1;
}

TEST(Zik6Rules, CorksThatTouchEachOtherTurnTogether) {
    for (int cork = 1; cork <= CorkRules::corks; ++cork)
        for (const int other : CorkRules::touching(cork)) {
            const std::vector<int> back = CorkRules::touching(other);
            EXPECT_NE(std::ranges::find(back, cork), back.end()) << cork << " and " << other;
        }
    using enum CorkRules::Face;
    EXPECT_EQ(CorkRules::tapped(Layout(7, Out), 1), Layout(7, Home));
    EXPECT_EQ(CorkRules::tapped(Layout(7, Out), 2), (Layout{Home, Home, Home, Out, Out, Out, Home}));
}

TEST(Zik6Rules, TheCorkRackIsThreeTapsFromItsStart) {
    const Layout start = puzzleOn<CorkRack>("zoom14").rules().start;
    EXPECT_FALSE(CorkRules::solved(start));
    const auto taps = [](const Layout& layout) {
        std::vector<Layout> after;
        for (int cork = 1; cork <= CorkRules::corks; ++cork) after.push_back(CorkRules::tapped(layout, cork));
        return after;
    };
    EXPECT_EQ(fewestMoves(start, taps, CorkRules::solved), 3);
}

TEST(Zik6Rules, TheCaskEndsAreSixSlidesFromTheirStart) {
    const GapSlideRules& rules = puzzleOn<GapSlide>("zoom23").rules();
    const auto slides = [&rules](const Layout& layout) {
        std::vector<Layout> after;
        for (int position = 1; position <= std::ssize(layout); ++position)
            if (const std::optional<int> to = rules.destination(layout, position))
                after.push_back(exchanged(layout, position, *to));
        return after;
    };
    EXPECT_EQ(fewestMoves(rules.start, slides, [&rules](const Layout& layout) { return rules.solved(layout); }), 6);
}

TEST(Zik6Hints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/zik/level06/walkthrough.txt", "main1", true);
}

struct Zik6 : testing::Test, test::LevelRig {
    Zik6() : LevelRig(makeLevel, room(), draw()) {}

    void dialBinCode() {
        for (const char* dial : {"n1", "n2", "n2", "n2", "n2", "n4", "n4", "n4"}) {
            tap(std::string("m1zm5.") + dial);
            wait();
        }
        tap("m1zm5.lock1");
        wait();
    }
};

TEST_F(Zik6, ThePickersBinWaitsForBothHalvesOfItsCode) {
    resume("zoom5", {"packet_read"});
    dialBinCode();
    EXPECT_FALSE(is("bin_open"));

    resume("zoom5", {"packet_read", "chart_saw"});
    dialBinCode();
    EXPECT_TRUE(is("bin_open"));
}

// The candle's place in the cellar wall's niche is seen from the room, where its outline must read as a candle's and
// not a bottle's: tall enough at the stage's own size for the dish and ring of its stick to show.
TEST_F(Zik6, TheCandlesPlaceInTheNicheIsLargeEnoughToReadFromTheCellar) {
    resume("main3", {"candle_taken"}, {candle.id});
    const stage::Clip place = (*this)["m3zm25"].find(emptyPlaceName);
    ASSERT_TRUE(place);
    const Rect seen = place.bounds();
    EXPECT_GE(seen.h, 22) << "the candle's place is " << seen.h << " units tall";
    EXPECT_GE(seen.w, 20) << "the candle's place is " << seen.w << " units wide";
}

}  // namespace
}  // namespace vantorels::levels::zik::level06

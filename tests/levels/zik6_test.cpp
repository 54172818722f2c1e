// What the walkthrough of Zik level 6 does not prove: the comb window's rules and reach, the slide's, and a hive lock
// whose clue lies in two places.
#include <map>
#include <queue>

#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level06/comb_caps.h"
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

TEST(Zik6Rules, CellsThatTouchEachOtherFlipTogether) {
    for (int cell = 1; cell <= CapRules::cells; ++cell)
        for (const int other : CapRules::touching(cell)) {
            const std::vector<int> back = CapRules::touching(other);
            EXPECT_NE(std::ranges::find(back, cell), back.end()) << cell << " and " << other;
        }
    using enum CapRules::Face;
    EXPECT_EQ(CapRules::tapped(Layout(7, Open), 1), Layout(7, Capped));
    EXPECT_EQ(CapRules::tapped(Layout(7, Open), 2), (Layout{Capped, Capped, Capped, Open, Open, Open, Capped}));
}

TEST(Zik6Rules, TheCombWindowIsThreeTapsFromItsStart) {
    const Layout start = puzzleOn<CombCaps>("zoom14").rules().start;
    EXPECT_FALSE(CapRules::solved(start));
    const auto taps = [](const Layout& layout) {
        std::vector<Layout> after;
        for (int cell = 1; cell <= CapRules::cells; ++cell) after.push_back(CapRules::tapped(layout, cell));
        return after;
    };
    EXPECT_EQ(fewestMoves(start, taps, CapRules::solved), 3);
}

TEST(Zik6Rules, TheWaxTabletsAreSixSlidesFromTheirStart) {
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

    void dialHiveCode() {
        for (const char* dial : {"n1", "n2", "n2", "n2", "n2", "n4", "n4", "n4"}) {
            tap(std::string("m1zm5.") + dial);
            wait();
        }
        tap("m1zm5.lock1");
        wait();
    }
};

TEST_F(Zik6, TheYellowHiveWaitsForBothHalvesOfItsCode) {
    resume("zoom5", {"packet_read"});
    dialHiveCode();
    EXPECT_FALSE(is("hive_open"));

    resume("zoom5", {"packet_read", "chart_saw"});
    dialHiveCode();
    EXPECT_TRUE(is("hive_open"));
}

}  // namespace
}  // namespace vantorels::levels::zik::level06

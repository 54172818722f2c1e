// What the walkthrough of Zik level 26 does not reach: the feeding tray's two boards are solvable and behave between
// visits, its slides cannot be doubled, the mosaic answers only its handle, the wall cabinet takes the switches' code
// on arrival, and the shark cage and filter cupboard find their codes on arrival and hint at them from the next visit
// on.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <unordered_map>

#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level26/puzzles.h"
#include "levels/zik/level26/room.h"

namespace vantorels::levels::zik::level26 {

movie::Movie draw();

namespace {

using Direction = PathRules::Direction;

struct Zik26 : testing::Test, test::LevelRig {
    Zik26() : LevelRig(makeLevel, room(), draw()) {}

    // Chooses the piece on the cell and sends it that way, then lets it come to rest.
    void slide(int cell, Direction direction) {
        tap("zm29_mc." + FeedingTray::cellName(cell));
        tap("zm29_mc." + FeedingTray::buttonName(direction));
        wait(4s);
    }
    int shown(int cell) const { return gameMc["zm29_mc." + FeedingTray::cellName(cell)].frame(); }
};

PathRules::Layout slid(PathRules::Layout layout, int cell, Direction direction) {
    int at = cell;
    while (const int next = PathRules::next(at, direction)) {
        if (layout[next] != PathRules::empty) break;
        std::swap(layout[next], layout[at]);
        at = next;
    }
    return layout;
}

// Sixteen slides, the fewest there are.
const std::vector<std::pair<int, Direction>> firstBoardSolution{
    {53, PathRules::Right}, {59, PathRules::Up},   {1, PathRules::Down},  {60, PathRules::Left},
    {53, PathRules::Up},    {1, PathRules::Right}, {8, PathRules::Down},  {7, PathRules::Down},
    {59, PathRules::Left},  {54, PathRules::Up},   {2, PathRules::Right}, {6, PathRules::Down},
    {58, PathRules::Left},  {55, PathRules::Up},   {3, PathRules::Right}, {60, PathRules::Left}};

// Where each kind of piece stands, six bits a kind (0: not on the tray); every kind is on the tray at most once.
using Pieces = std::uint64_t;

int cellOf(Pieces pieces, int kind) {
    return static_cast<int>((pieces >> (6 * kind)) & 63);
}

Pieces piecesOf(const PathRules::Layout& layout) {
    Pieces pieces = 0;
    for (int cell = 1; cell <= PathRules::cells; ++cell) {
        if (layout[cell] != PathRules::empty) pieces |= static_cast<Pieces>(cell) << (6 * layout[cell]);
    }
    return pieces;
}

bool solved(const PathRules::Tray& tray, Pieces pieces) {
    return std::ranges::all_of(tray.goal,
                               [pieces](const auto& target) { return cellOf(pieces, target.piece) == target.cell; });
}

// The fewest slides from the tray's start to its goal, found by trying every slide in turn.
int fewestSlides(const PathRules::Tray& tray) {
    const Pieces start = piecesOf(tray.start);
    std::unordered_map<Pieces, int> seen{{start, 0}};
    std::deque<Pieces> waiting{start};
    while (!waiting.empty()) {
        const Pieces at = waiting.front();
        waiting.pop_front();
        const int slides = seen.at(at);
        if (solved(tray, at)) return slides;
        const auto taken = [at](int cell) {
            for (int kind = 2; kind <= 5; ++kind) {
                if (cellOf(at, kind) == cell) return true;
            }
            return false;
        };
        for (int kind = 2; kind <= 5; ++kind) {
            const int from = cellOf(at, kind);
            if (from == 0) continue;
            for (int way = PathRules::Up; way <= PathRules::Left; ++way) {
                int to = from;
                while (const int next = PathRules::next(to, static_cast<Direction>(way))) {
                    if (taken(next)) break;
                    to = next;
                }
                const Pieces moved = (at & ~(Pieces{63} << (6 * kind))) | (static_cast<Pieces>(to) << (6 * kind));
                if (seen.emplace(moved, slides + 1).second) waiting.push_back(moved);
            }
        }
    }
    return -1;
}

TEST(PathRules, SixtyCellsRoundARockAndBothBoardsCanBeSolved) {
    EXPECT_EQ(PathRules::cellAt(0, 0), 1);
    EXPECT_EQ(PathRules::cellAt(3, 2), 27);
    EXPECT_EQ(PathRules::cellAt(3, 3), 0);
    EXPECT_EQ(PathRules::cellAt(3, 5), 28);
    EXPECT_EQ(PathRules::cellAt(4, 5), 34);
    EXPECT_EQ(PathRules::cellAt(7, 7), 60);
    // The rock in the middle and the rim both stop a piece.
    EXPECT_EQ(PathRules::next(27, PathRules::Right), 0);
    EXPECT_EQ(PathRules::next(4, PathRules::Down), 12);
    EXPECT_EQ(PathRules::next(20, PathRules::Down), 0);
    EXPECT_EQ(PathRules::next(8, PathRules::Right), 0);
    EXPECT_EQ(PathRules::next(60, PathRules::Up), 52);

    // The first board is proved by a solution, as a search of its millions of layouts would take too long here.
    PathRules::Layout layout = PathRules::first().start;
    for (const auto& [cell, way] : firstBoardSolution) {
        EXPECT_FALSE(PathRules::solved(PathRules::first(), layout));
        layout = slid(layout, cell, way);
    }
    EXPECT_TRUE(PathRules::solved(PathRules::first(), layout));
    EXPECT_EQ(fewestSlides(PathRules::second()), 6);
}

TEST(MosaicRules, FiveTurnsPutEveryTileInItsPlace) {
    const MosaicTurn mosaic;
    const RingRules& rules = mosaic.rules();
    EXPECT_EQ(rules.turned(rules.start, 2), (Layout{6, 2, 5, 3, 1, 4}));
    Layout layout = rules.start;
    const std::vector<Layout> steps{
        {3, 6, 4, 2, 5, 1}, {3, 5, 6, 2, 1, 4}, {2, 3, 6, 1, 5, 4}, {2, 5, 3, 1, 4, 6}, {1, 2, 3, 4, 5, 6}};
    for (std::size_t turn = 0; turn < steps.size(); ++turn) {
        layout = rules.turned(layout, turn % 2 == 0 ? 1 : 2);
        EXPECT_EQ(layout, steps[turn]) << "after turn " << turn + 1;
    }
    EXPECT_TRUE(rules.solved(layout));

    // The two squares reach 120 arrangements, none of them the goal in fewer than five turns.
    std::map<Layout, int> seen{{rules.start, 0}};
    std::deque<Layout> waiting{rules.start};
    while (!waiting.empty()) {
        const Layout at = waiting.front();
        waiting.pop_front();
        for (int ring = 1; ring <= 2; ++ring) {
            const Layout next = rules.turned(at, ring);
            if (seen.emplace(next, seen[at] + 1).second) waiting.push_back(next);
        }
    }
    EXPECT_EQ(seen.size(), 120u);
    EXPECT_EQ(seen[rules.goal], 5);
}

// The mosaic opens only at its handle, and only with every tile in its place; a wrong try says no and changes nothing.
TEST_F(Zik26, TheMosaicAnswersOnlyItsHandle) {
    resume("zoom6");
    wait(1s);
    tap("zm6_mc.lock1");
    wait(1s);
    EXPECT_FALSE(is({"puzzlesolved37"}));
    EXPECT_EQ(gameMc["zm6_mc.i1"].frame(), 6);
    for (const char* button : {"n1", "n2", "n1", "n2", "n1"}) {
        tap(std::string("zm6_mc.") + button);
        wait(1s);
    }
    EXPECT_FALSE(is({"puzzlesolved37"}));
    const Point handle = pointOn("zm6_mc.lock1");
    stage.pointerPress(handle);
    EXPECT_TRUE(is({"puzzlesolved37"})) << "the handle answers a press, before the finger is lifted";
    stage.pointerRelease(handle);
    wait(3s);
}

// A slide that is under way takes no second press and no way out: the piece goes once, as far as it can.
TEST_F(Zik26, ASlideCannotBeDoubledOrLeft) {
    resume("zoom29");
    wait(1s);
    const Point right = pointOn("zm29_mc.h2");
    const Point up = pointOn("zm29_mc.h1");
    const Point back = pointOn("downbtn");
    tap("zm29_mc.q53");
    tap(right);
    tap(right);
    tap(up);
    tap(back);
    wait(4s);
    EXPECT_EQ(screen(), "zoom29");
    EXPECT_EQ(shown(53), PathRules::empty);
    EXPECT_EQ(shown(59), 2);
    EXPECT_EQ(shown(60), 3);
    EXPECT_TRUE(gameMc.input());
}

// What was moved on a board is not kept: the next visit lays it out afresh.
TEST_F(Zik26, TheBoardStartsAfreshOnEveryVisit) {
    resume("zoom29");
    wait(1s);
    slide(1, PathRules::Down);
    EXPECT_EQ(shown(1), PathRules::empty);
    tap("downbtn");
    tap("zoom29");
    wait(1s);
    EXPECT_EQ(shown(1), 4);
    EXPECT_EQ(shown(45), PathRules::empty);
}

// The first board solved brings up the second at once, with the skip still there; once the tray is left, the second
// board has to be played.
TEST_F(Zik26, TheSecondBoardMustBePlayedOnceTheFirstIsLeft) {
    resume("zoom29");
    wait(1s);
    for (const auto& [cell, way] : firstBoardSolution) slide(cell, way);
    EXPECT_TRUE(is({"puzzlesolved38"}));
    EXPECT_FALSE(is({"puzzlesolved39"}));
    EXPECT_EQ(shown(1), 2);
    EXPECT_EQ(shown(22), 3);
    EXPECT_TRUE(gameMc["btnSkip"].showing());

    tap("downbtn");
    tap("zoom29");
    wait(1s);
    EXPECT_EQ(shown(55), 4);
    EXPECT_FALSE(gameMc["btnSkip"].showing());
    EXPECT_FALSE(gameMc["mcVideo_01"].showing());
}

TEST_F(Zik26, TheSkipSolvesBothBoards) {
    resume("zoom29");
    wait(1s);
    tap("btnSkip");
    wait(3s);
    EXPECT_TRUE(is({"puzzlesolved38", "puzzlesolved39"}));
    EXPECT_TRUE(gameMc["zm29_mc.oc"].showing());
}

// The wall cabinet takes the switches' code on the visit made with all four on, and hints at it on that same visit.
TEST_F(Zik26, TheCabinetTakesTheSwitchesCodeOnArrival) {
    resume("main2", switchesOn);
    wait(1s);
    EXPECT_FALSE(is({"puzzlesolved16"}));
    tap("zoom17");
    wait(1s);
    EXPECT_TRUE(is({"puzzlesolved16"}));
    EXPECT_TRUE(gameMc["mcHint_04"].showing());
}

// The shark cage finds its code on the first visit after the four one-clicks, and shows its hint from the next.
TEST_F(Zik26, TheCageHintsAtItsCodeFromTheVisitAfterItIsFound) {
    resume("main2", cageCodeFound);
    tap("zoom25");
    wait(1s);
    EXPECT_TRUE(is({"puzzlesolved34"}));
    EXPECT_FALSE(gameMc["mcHint_06"].showing());
    tap("downbtn");
    tap("zoom25");
    wait(1s);
    EXPECT_TRUE(gameMc["mcHint_06"].showing());
}

// Before its code is found the crate opens to no try, and tells none wrong: the right code and a wrong one alike are
// answered by its veiled badge, which jerks, while the dials stay unlit. Once found, a wrong try is told wrong.
TEST_F(Zik26, TheCrateAnswersATryBeforeItsCodeWithItsBadge) {
    for (const auto& [found, code, toldWrong] :
         {std::tuple{false, std::vector{3, 4, 1, 2}, false}, std::tuple{false, std::vector{1, 1, 1, 1}, false},
          std::tuple{true, std::vector{1, 1, 1, 1}, true}}) {
        resume("zoom25", found ? cageCodeFound : Needs{});
        const Point home = gameMc["zm25_mc.mcClue"].position();
        turnDials("zm25_mc.n", code);
        tap("zm25_mc.lock1");
        wait(50ms);
        EXPECT_EQ(gameMc["zm25_mc.mcClue"].position() != home, !toldWrong) << found;
        EXPECT_EQ(gameMc["zm25_mc.n1"].glowing(), toldWrong) << found;
        wait();
        EXPECT_FALSE(is("puzzlesolved24"));
    }
}

// The filter cupboard's badge lights, on the pump room's copy as in the close-up, as soon as the four plaques have been
// seen, though its flag is set only as the player comes to it.
TEST_F(Zik26, TheCupboardsBadgeLightsOnItsCopyOnceItsCodeIsSeen) {
    Needs three = cupboardCodeFound;
    three.flags.pop_back();
    for (const auto& [seen, frame] : {std::pair{three, 1}, std::pair{cupboardCodeFound, 2}}) {
        resume("main3", seen);
        EXPECT_EQ(gameMc["zm31_mc.mcClue"].frame(), frame);
        tap("zoom31");
        wait(1s);
        EXPECT_EQ(gameMc["zm31_mc.mcClue"].frame(), frame);
    }
}

// A lock's handle stays as it was while the right code swings the door open, and shows turned once it has opened: at
// the end of the opening, on a later visit and on the scene's copy.
TEST_F(Zik26, AHandleTurnsOnceItsLockHasOpened) {
    resume("zoom27", {"puzzlesolved7"});
    wait(1s);
    turnDials("zm27_mc.n", {4, 1, 6, 5, 8});
    tap("zm27_mc.lock1");
    EXPECT_TRUE(is("puzzlesolved25"));
    EXPECT_TRUE(gameMc["zm27_mc"].playing());
    EXPECT_EQ(gameMc["zm27_mc.lock1"].frame(), 1);
    wait();
    EXPECT_EQ(gameMc["zm27_mc"].frame(), gameMc["zm27_mc"].frameCount());
    EXPECT_EQ(gameMc["zm27_mc.lock1"].frame(), 2);
    tap("downbtn");
    wait();
    EXPECT_EQ(screen(), "main2");
    EXPECT_EQ(gameMc["zm27_mc.lock1"].frame(), 2);
    tap("zoom27");
    wait(1s);
    EXPECT_EQ(gameMc["zm27_mc.lock1"].frame(), 2);
}

}  // namespace
}  // namespace vantorels::levels::zik::level26

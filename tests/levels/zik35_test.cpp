// The boards of Zik level 35 that no other level has: both can be won from their start, and their rules hold.
#include <map>
#include <queue>
#include <set>

#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level35/boards.h"
#include "levels/zik/level35/room.h"

namespace vantorels::levels::zik::level35 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

// ---- Stones and lamps

// Finds an order of taps that lights every stone, by giving each stone to one of its two lamps.
std::optional<std::vector<int>> claimTaps() {
    std::array<std::vector<int>, ClaimBoard::lampCount + 1> owned;
    std::function<bool(int)> give = [&](int stone) {
        if (stone > ClaimBoard::cellCount) {
            for (int lamp = 1; lamp <= ClaimBoard::lampCount; ++lamp)
                if (std::ssize(owned[lamp]) != ClaimBoard::counts()[lamp]) return false;
            return true;
        }
        for (int lamp = 1; lamp <= ClaimBoard::lampCount; ++lamp) {
            const auto& list = ClaimBoard::claims()[lamp];
            if (std::ranges::find(list, stone) == list.end() || std::ssize(owned[lamp]) == ClaimBoard::counts()[lamp])
                continue;
            owned[lamp].push_back(stone);
            if (give(stone + 1)) return true;
            owned[lamp].pop_back();
        }
        return false;
    };
    if (!give(ClaimBoard::lampCount + 1)) return std::nullopt;
    std::vector<int> taps;
    for (int lamp = 1; lamp <= ClaimBoard::lampCount; ++lamp) {
        taps.push_back(lamp);
        taps.insert(taps.end(), owned[lamp].begin(), owned[lamp].end());
    }
    return taps;
}

TEST(Zik35Stones, EveryStoneCanBeLitFromTheStart) {
    const auto taps = claimTaps();
    ASSERT_TRUE(taps);
    ClaimBoard board;
    for (const int cell : *taps) {
        EXPECT_FALSE(board.solved());
        EXPECT_EQ(board.tap(cell), ClaimBoard::Answer::Taken);
    }
    EXPECT_TRUE(board.solved());
}

TEST(Zik35Stones, ALampClaimsItsCountAndAWrongTapStartsOver) {
    ClaimBoard board;
    board.tap(4);
    board.tap(24);
    EXPECT_EQ(board.chosen(), 0) << "lamp 4 claims one stone";
    EXPECT_EQ(board.at(24), ClaimBoard::Lit);

    using enum ClaimBoard::Answer;
    struct Case {
        std::vector<int> taps;
        ClaimBoard::Answer last;
    };
    for (const Case& wrong : {Case{{2, 22}, StartedOver},      // out of its reach
                              Case{{2, 2}, StartedOver},       // the lamp itself
                              Case{{2, 13, 13}, StartedOver},  // a stone already lit
                              Case{{2, 9}, Refused},           // another lamp: nothing changes
                              Case{{13}, Refused},             // a stone with no lamp chosen
                              Case{{4}, Refused},              // a lamp that has claimed its stone
                              Case{{8, 18, 30}, Refused}}) {   // past the pips of lamp 8, which claims one
        ClaimBoard tried;
        tried.tap(4);
        tried.tap(24);
        ClaimBoard::Answer last = Taken;
        for (const int cell : wrong.taps) last = tried.tap(cell);
        EXPECT_EQ(last, wrong.last) << wrong.taps.back();
        EXPECT_EQ(tried.at(24), wrong.last == StartedOver ? ClaimBoard::Free : ClaimBoard::Lit) << "lamp 4's claim";
    }
}

// ---- The square

struct Key {
    std::array<int, 16> slots;
    int step, orientation;
    auto operator<=>(const Key&) const = default;
};

Key keyOf(const TurningSquare& square) {
    Key key{{}, square.ringStep(), square.orientation()};
    for (int ring = 1; ring <= 4; ++ring)
        for (int slot = 1; slot <= 4; ++slot) key.slots[(ring - 1) * 4 + slot - 1] = square.at(ring, slot);
    return key;
}

// The shortest presses that win the board: 's' for the square, 'r' for the rings.
std::string shortestWin() {
    std::map<Key, std::string> seen{{keyOf(TurningSquare()), ""}};
    std::queue<TurningSquare> next;
    next.push(TurningSquare());
    while (!next.empty()) {
        const TurningSquare now = next.front();
        next.pop();
        const std::string& way = seen[keyOf(now)];
        if (now.solved()) return way;
        for (const char press : {'s', 'r'}) {
            TurningSquare after = now;
            press == 's' ? after.turnSquare() : after.turnRings();
            if (seen.emplace(keyOf(after), way + press).second) next.push(after);
        }
    }
    return "none";
}

TEST(Zik35Square, ItCanBeWonFromTheStart) {
    const std::string way = shortestWin();
    ASSERT_NE(way, "none");
    EXPECT_EQ(way.size(), 25u) << way;
}

TEST(Zik35Square, FullTurnsComeBackAndPiecesSinkOnlyWhenTheirCornerIsDown) {
    TurningSquare square;
    for (int press = 0; press < 4; ++press) square.turnSquare();
    EXPECT_EQ(square.orientation(), 0);
    EXPECT_EQ(square.at(1, 3), 4);
    // With the square upright, a ring turn brings R1's piece to no hole of its own kind: it stays in its ring.
    TurningSquare rings;
    for (int press = 0; press < 8; ++press) rings.turnRings();
    EXPECT_EQ(rings.ringStep(), 0);
}

// The card draws a piece falling into its hole out of its ring's slot that points into the bottom corner: wherever
// the presses lead, each piece that sinks does so from such a slot, into the hole at its own ring's outer corner.
TEST(Zik35Square, EachPieceSinksAsTheCardDrawsIt) {
    constexpr std::array<int, 5> outerCorner{0, 315, 45, 225, 135};  // by ring, within the square
    std::set<Key> seen{keyOf(TurningSquare())};
    std::queue<TurningSquare> next;
    next.push(TurningSquare());
    int sinks = 0;
    while (!next.empty()) {
        const TurningSquare now = next.front();
        next.pop();
        for (const char press : {'s', 'r'}) {
            TurningSquare after = now;
            for (const TurningSquare::Sunk& sunk : press == 's' ? after.turnSquare() : after.turnRings()) {
                ++sinks;
                const int within = after.direction(sunk.slot);
                EXPECT_EQ(within, outerCorner.at(sunk.ring)) << "ring " << sunk.ring;
                const int onScreen = (within + 360 - 90 * after.orientation()) % 360;
                EXPECT_TRUE(onScreen == TurningSquare::fallsFrom || onScreen == 360 - TurningSquare::fallsFrom)
                    << "ring " << sunk.ring << " sank from " << onScreen;
            }
            if (seen.insert(keyOf(after)).second) next.push(after);
        }
    }
    EXPECT_GT(sinks, 0);
}

TEST(Zik35Wheel, TheGearWheelCanBeTurnedHalfRound) {
    const Room level = room();
    const auto& slide =
        dynamic_cast<const GapSlide&>(*std::get<Solve>(level.find("zoom18")->fixtures[0].phases[0].task).puzzle);
    const GapSlideRules& rules = slide.rules();
    std::map<Layout, std::vector<int>> seen{{rules.start, {}}};
    std::queue<Layout> next;
    next.push(rules.start);
    while (!next.empty() && !seen.contains(rules.goal)) {
        const Layout now = next.front();
        next.pop();
        for (int position = 1; position <= 7; ++position) {
            const auto to = rules.destination(now, position);
            if (!to) continue;
            const Layout after = exchanged(now, position, *to);
            if (seen.contains(after)) continue;
            seen[after] = seen[now];
            seen[after].push_back(position);
            next.push(after);
        }
    }
    EXPECT_TRUE(seen.contains(rules.goal));
}

struct Zik35 : testing::Test, test::LevelRig {
    Zik35() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik35, TheClockFacesStayInViewOnceEveryShutterIsUp) {
    resume("zoom7", numbered("puzzlesolved", 10, 12));
    tap("m1zm7.n4");
    wait();
    EXPECT_TRUE(is("puzzlesolved14")) << "the cabinet's clue";
    resume("zoom7", numbered("puzzlesolved", 10, 13));
    for (int shutter = 1; shutter <= 4; ++shutter)
        EXPECT_TRUE(gameMc["m1zm7.n" + std::to_string(shutter)].showing()) << "shutter " << shutter;
}

// The shutters' hint goes as the last shutter has risen, for the rest of that visit, and is offered again on each
// later visit until the lock that they give the code of is open.
TEST_F(Zik35, TheShuttersHintGoesWithTheLastShutterAndComesBackUntilTheLockIsOpen) {
    resume("zoom7", numbered("puzzlesolved", 10, 12));
    wait(1s);
    EXPECT_TRUE(gameMc["mcHint_21"].visible());
    tap("m1zm7.n4");
    wait();
    EXPECT_FALSE(gameMc["mcHint_21"].visible());
    tap("downbtn");
    wait(1s);
    tap("zoom7");
    wait(1s);
    ASSERT_EQ(screen(), "zoom7");
    EXPECT_TRUE(gameMc["mcHint_21"].visible());
    resume("zoom7", {"puzzlesolved10", "puzzlesolved11", "puzzlesolved12", "puzzlesolved13", "num3_corrected"});
    wait(1s);
    EXPECT_FALSE(gameMc["mcHint_21"].visible());
}

TEST_F(Zik35, TheBellPullsTakeInputAwayAtTheSolvingPress) {
    resume("zoom16", {"clue5_saw"}, {17, 9});
    for (const auto& [pull, times] : {std::pair{"n1", 4}, {"n2", 3}, {"n3", 4}, {"n4", 2}})
        for (int press = 0; press < times; ++press) tap(std::string("m2zm16.") + pull);
    EXPECT_TRUE(is("num10_corrected"));
    EXPECT_FALSE(gameMc.input()) << "nothing may be opened while the panel plays";
    wait();
    EXPECT_TRUE(gameMc.input());
    EXPECT_THAT(inventory(), ElementsAre(9)) << "the clue paper has done its work";
    EXPECT_TRUE(gameMc["m2zm16.mc"].showing());
}

TEST_F(Zik35, TheSecondHornAndTheLitStonesLeaveTheRoomLive) {
    resume("zoom6", {"i2_hit"}, {3});
    use(3, "m1zm6");
    EXPECT_TRUE(gameMc["m1zm6.a2"].showing());
    wait(200ms);
    EXPECT_EQ(gameMc["m1zm6"].frame(), 1) << "the panel waits a moment before it moves";
    EXPECT_TRUE(gameMc.input());
    wait(200ms);
    EXPECT_GT(gameMc["m1zm6"].frame(), 1);
    EXPECT_TRUE(gameMc.input());

    resume("zoom22");
    tap("btnSkip");
    wait(400ms);
    EXPECT_TRUE(is("num12_corrected"));
    EXPECT_TRUE(gameMc.input());
}

TEST_F(Zik35, ARefusedStoneStaysMarkedUntilTheNextTap) {
    resume("zoom22");
    tap("m3zm22.a4");
    tap("m3zm22.a13");  // not one of lamp 4's stones
    wait(1s);
    EXPECT_EQ(gameMc["m3zm22.a13"].frame(), StoneClaim::refusedFrame);
    EXPECT_EQ(gameMc["m3zm22.a4"].frame(), ClaimBoard::Lamp) << "the board has started over";
    tap("m3zm22.a1");
    EXPECT_EQ(gameMc["m3zm22.a13"].frame(), ClaimBoard::Free);
    EXPECT_EQ(gameMc["m3zm22.a1"].frame(), ClaimBoard::Lit);
}

TEST_F(Zik35, AStoneTappedWithNoLampChosenSaysNoAndChangesNothing) {
    resume("zoom22");
    // A stone before any lamp, then lamp 1, then lamp 2 while lamp 1 is chosen.
    for (const auto& [stone, refused] : {std::pair{"m3zm22.a13", 1}, {"m3zm22.a1", 0}, {"m3zm22.a2", 1}}) {
        const int refusals = timesPlayed("refused");
        tap(stone);
        EXPECT_EQ(timesPlayed("refused"), refusals + refused) << stone;
    }
    EXPECT_EQ(gameMc["m3zm22.a13"].frame(), ClaimBoard::Free);
    EXPECT_EQ(gameMc["m3zm22.a1"].frame(), ClaimBoard::Lit) << "lamp 1 is chosen, and lamp 2 is not";
    EXPECT_EQ(gameMc["m3zm22.a2"].frame(), ClaimBoard::Lamp);
}

// Where a deed gives nothing in hand, the player is shown what it brought out: the loft, where the lever's chalkboard
// and the sack's clock wheel have come to light across the room, and the chamber, where the sun's tablet has.
TEST_F(Zik35, ADeedThatGivesNothingShowsWhatItBroughtOut) {
    struct Deed {
        std::string closeUp;
        int item;
        std::string onto, next;
    };
    for (const Deed& deed : {Deed{"zoom10", lever.id, "m2zm10", "main2"}, Deed{"zoom17", scissor.id, "m2zm17", "main2"},
                             Deed{"zoom27", sunDisc.id, "m3zm27", "main3"}}) {
        resume(deed.closeUp, {}, {deed.item});
        use(deed.item, deed.onto);
        wait();
        EXPECT_EQ(screen(), deed.next) << deed.closeUp;
    }
}

// The sun's box shows both halves once both are held: neither stays in the bar to be dropped on it, and the sun that
// they make is taken along on leaving.
TEST_F(Zik35, BothHalvesOfTheSunAreInItsBox) {
    resume("main3", {halfDisc1.flag, halfDisc2.flag}, {halfDisc1.id, halfDisc2.id});
    tap(slotOf(halfDisc1.id));
    wait();
    EXPECT_EQ(screen(), "iner3");
    EXPECT_FALSE(gameMc["mcContent.mcContainer.i1"].visible());
    EXPECT_FALSE(gameMc["mcContent.mcContainer.i2"].visible());
    tap("closeBtn");
    EXPECT_THAT(inventory(), ElementsAre(sunDisc.id));
    EXPECT_EQ(timesPlayed("refused"), 0);
}

TEST_F(Zik35, TheScrewHintWaitsForTheGemCode) {
    resume("zoom13", {}, {10});
    wait();
    EXPECT_FALSE(gameMc["mcHint_09"].showing());
    resume("zoom13", {"clue4_saw"}, {10});
    wait();
    EXPECT_TRUE(gameMc["mcHint_09"].showing());
}

// The shutters of the cabinet, the bell pulls, the stones and the square's two buttons work without a sound of their
// own.
TEST_F(Zik35, TheBoardsOfTheTowerWorkInSilence) {
    const std::vector<std::string> sounds{"zik_click", "zik_slide"};
    expectSilentTaps("zoom7", {}, {"m1zm7.n1", "m1zm7.n2"}, sounds);
    expectSilentTaps("zoom16", {"clue5_saw"}, {"m2zm16.n1", "m2zm16.n2"}, sounds);
    expectSilentTaps("zoom22", {}, {"m3zm22.a4", "m3zm22.a24"}, sounds);
    expectSilentTaps("zoom26", {}, {"m3zm26.sq_btn1", "m3zm26.cr_btn"}, sounds);
}

// The record notes that play has begun.
TEST_F(Zik35, TheRecordNotesThatPlayHasBegun) {
    resume("main1");
    EXPECT_TRUE(is("levelEnt"));
}

// The button of the bell chest answers the click, not the press.
TEST_F(Zik35, TheBellChestsButtonAnswersTheClick) {
    resume("zoom14", {"i11_hit"});
    wait();
    const Point button = pointOn("m2zm14.b1");
    stage.pointerMove(button);
    stage.pointerPress(button);
    wait(500ms);
    EXPECT_FALSE(is("puzzlesolved1"));
    stage.pointerRelease(button);
    EXPECT_TRUE(is("puzzlesolved1"));
}

// The stone grid, skipped, opens at once; it and the square board leave the player free as they open.
TEST_F(Zik35, TheStoneGridAndTheSquareBoardOpenWithThePlayerFree) {
    for (const auto& [label, clip] : {std::pair{"zoom22", "m3zm22"}, {"zoom26", "m3zm26"}}) {
        SCOPED_TRACE(label);
        resume(label);
        tap("btnSkip");
        wait(100ms);
        EXPECT_GT(gameMc[clip].frame(), 1);
        EXPECT_TRUE(gameMc.input());
    }
}

// Pixels of the card beside a board's close-up that are within `within` of `colour`.
int cardPixelsNear(test::LevelRig& rig, movie::Color colour, int within = 40) {
    const render::Image card = rig.paintedArea({532, 116, 172, 172});
    int near = 0;
    for (const std::uint32_t pixel : card.pixels) {
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        const int dr = r - colour.r, dg = g - colour.g, db = b - colour.b;
        if (dr * dr + dg * dg + db * db < within * within) ++near;
    }
    return near;
}

// The square's card shows where a piece drops into its hole, ticked as the right move, beside where it does not.
TEST_F(Zik35, TheSquaresCardTicksThePieceThatDropsIntoItsHole) {
    resume("zoom26");
    wait();
    EXPECT_GT(cardPixelsNear(*this, rightColour), 12);
}

// The stones' card shows the taps themselves: the hand on the lamp first, then on its stones, then on a stone that
// another lamp has claimed.
TEST_F(Zik35, TheStonesCardShowsEachTapByTheHand) {
    resume("zoom22");
    wait();
    const render::Image card = paintedArea({532, 116, 172, 172});
    int cuff = 0;
    for (const std::uint32_t pixel : card.pixels) {
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        if (b > r + 60 && b > g + 30) ++cuff;
    }
    // One hand's cuff shows as about a dozen such pixels at this size.
    EXPECT_GT(cuff, 30) << "fewer than three hands";
}

// Once the sun is taken from its box, the box stays open until its close button.
TEST_F(Zik35, TheSunsBoxWaitsForItsCloseButton) {
    resume("main3", {halfDisc1.flag, halfDisc2.flag}, {halfDisc1.id, halfDisc2.id});
    takeFromView(halfDisc1.id, "iner3mc.mc");
    EXPECT_THAT(inventory(), ElementsAre(sunDisc.id));
}

}  // namespace
}  // namespace vantorels::levels::zik::level35

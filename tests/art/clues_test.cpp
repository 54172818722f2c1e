#include "art/clues.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "art/symbols.h"
#include "render/rasterise.h"

namespace vantorels::art {
namespace {

// How the picture looks on paper, fitted to that many pixels, to someone who sees no colour.
std::vector<int> greys(const Picture& picture, const Rect& area, int width, int height) {
    const Picture onPaper = Picture().fill(box(area), paper.light).add(picture);
    std::vector<int> levels;
    for (const std::uint32_t pixel : render::rasterise(*onPaper.shape(), area, width, height).pixels)
        levels.push_back(static_cast<int>((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3);
    return levels;
}

int pixelsApart(const std::vector<int>& a, const std::vector<int>& b) {
    int count = 0;
    for (std::size_t pixel = 0; pixel < a.size(); ++pixel) count += std::abs(a[pixel] - b[pixel]) > 60;
    return count;
}

std::vector<int> inCavity(const Picture& clue) {
    const Rect cavity{0, 0, 220, 110};
    return greys(Picture().fit(clue, cavity), cavity, 220, 110);
}

Code codeOf(std::vector<int> answer) {
    return {std::vector(answer.size(), digits()), answer, icon("owl", oak)};
}

TEST(Symbols, CanBeToldApartWhenSmallAndWithoutColour) {
    int number = 0;
    for (const Symbols& set : {digits(),      numbers(20),  letters(), romanNumerals(20), dicePips(12), tallies(),
                               bars(10),      clockHands(), arrows(8), moonPhases(10),    shapes(),     gems(),
                               cardSuits(12), runes(12),    zodiac(),  chess(12),         animals(12),  nautical(),
                               weather(),     fruit(),      tools(),   flowers()}) {
        SCOPED_TRACE(++number);
        std::vector<std::vector<int>> seen;
        for (const Picture& symbol : set) {
            const std::vector<int> look = greys(symbol, around({}, 100), 36, 36);
            for (const std::vector<int>& other : seen) EXPECT_GE(pixelsApart(look, other), 15) << seen.size();
            seen.push_back(look);
        }
    }
}

// The full moon is lit from rim to rim alike: a dark line along one side of it was read as a moon just short of full.
TEST(Symbols, TheFullMoonLooksTheSameFromEitherSide) {
    for (const int count : {6, 8, 10}) {
        SCOPED_TRACE(count);
        const Picture full = moonPhases(count).at(count / 2);
        const std::vector<int> look = greys(full, around({}, 100), 36, 36);
        const std::vector<int> mirrored = greys(Picture().add(full, Pose{.scaleX = -1}), around({}, 100), 36, 36);
        EXPECT_LE(pixelsApart(look, mirrored), 3);
    }
}

TEST(Symbols, RefuseToRepeatThemselves) {
    EXPECT_THROW(arrows(9), std::invalid_argument);
    EXPECT_THROW(fruit(11), std::invalid_argument);
    EXPECT_THROW(flowers(11), std::invalid_argument);
}

// A figure or two, printed in its cell, leaves a margin either side: a dial's window or a strip's box is drawn round
// the cell, and "10" made only small enough to fit filled it from edge to edge.
TEST(Symbols, PrintedNumbersKeepAMarginEitherSide) {
    const Symbols printed = numbers(12);
    constexpr int side = 100;
    for (const int value : {1, 8, 10, 12}) {
        SCOPED_TRACE(value);
        const render::Image image = render::rasterise(*printed.at(value - 1).shape(), around({}, 100), side, side);
        int left = side, right = -1;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if ((image.row(y)[x] >> 24) >= 128) left = std::min(left, x), right = std::max(right, x);
        ASSERT_GE(right, left) << "nothing printed";
        EXPECT_GE(left, 8);
        EXPECT_LE(right, side - 9);
    }
}

TEST(Clues, ShowEveryDialOfShortAndLongCodes) {
    const std::vector<std::function<Picture(const Code&)>> styles{
        clueRow,
        clueSlip,
        clueCards,
        clueShuffled,
        clueTrail,
        clueStrings,
        clueRing,
        [](const Code& code) { return clueTiles(code); },
        [](const Code& code) { return clueStairs(code); },
        [](const Code& code) { return clueCounted(code, "cog"); }};
    for (std::size_t style = 0; style < styles.size(); ++style) {
        for (const int length : {1, 4, 7}) {
            const std::vector<int> answer(length, 2);
            const std::vector<int> look = inCavity(styles[style](codeOf(answer)));
            for (int dial = 0; dial < length; ++dial) {
                std::vector<int> other = answer;
                other[dial] = 9;
                EXPECT_GE(pixelsApart(look, inCavity(styles[style](codeOf(other)))), 15)
                    << "style " << style << ", dial " << dial << " of " << length;
            }
        }
    }
}

TEST(Clues, APartGivesAwayOnlyItsOwnDials) {
    const std::vector<int> look = inCavity(cluePart(codeOf({1, 2, 3, 4}), {0, 2}));
    EXPECT_EQ(look, inCavity(cluePart(codeOf({1, 9, 3, 9}), {0, 2})));
    EXPECT_NE(look, inCavity(cluePart(codeOf({1, 2, 9, 4}), {0, 2})));
}

// An emblem aslant from one side of its badge's ring to the other reads, seen small, as a sign crossing the badge out.
TEST(Badges, NoEmblemLiesAcrossTheRingFromSideToSide) {
    const struct {
        const char* what;
        Picture motif;
    } cases[] = {
        {"a rod leaning right", Picture().stroke(line({-40, 40}, {40, -40}), ink, 8)},
        {"a rod leaning left", Picture().stroke(line({-40, -40}, {40, 40}), ink, 8)},
        {"a stout bar", Picture().stroke(line({-20, 20}, {20, -20}), ink, 40)},
    };
    for (const auto& [what, motif] : cases) {
        const render::Image image = render::rasterise(*motifBadge(motif).shape(), around({}, 100), 100, 100);
        // Whether the emblem's ink lies just within the ring, along a line from the middle at this angle.
        const auto reaches = [&](double degrees) {
            for (double radius = 33; radius <= 36.5; radius += 0.5) {
                const Point at = polar(radius, degrees) + Point{50, 50};
                const std::uint32_t pixel = image.row(int(at.y))[int(at.x)];
                if ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255) < 3 * 120) return true;
            }
            return false;
        };
        for (const double degrees : {45.0, 135.0})
            EXPECT_FALSE(reaches(degrees) && reaches(degrees + 180)) << what << " at " << degrees;
    }
}

}  // namespace
}  // namespace vantorels::art

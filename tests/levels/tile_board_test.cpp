// A tile board's goal card: the faces in their finished order, unless the board brings a goal picture of its own.
#include "levels/puzzles/art/tile_board.h"

#include <functional>

#include <gmock/gmock.h>

#include "art/props/props.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "levels/puzzles/swap.h"
#include "render/rasterise.h"

namespace vantorels::levels {
namespace {

// Whether any text in the picture, at any depth, reads `words`.
bool reads(const movie::Shape& shape, const std::string& words) {
    for (const movie::Mark& mark : shape.marks()) {
        if (const auto* text = std::get_if<movie::Text>(&mark); text && text->text == words) return true;
        if (const auto* group = std::get_if<movie::Group>(&mark); group && reads(*group->shape, words)) return true;
    }
    return false;
}

TEST(TileBoardGoal, AGoalOfItsOwnKeepsWhatTheFinishedFacesSayOffTheCard) {
    const Swap puzzle({.links = gridLinks(2, 2), .start = {2, 1, 3, 4}, .goal = inOrder(4)});
    const Room room = resolved(
        {.screens = {scene("main1"),
                     closeUp("zoom1", "main1", "board").puzzle(puzzle, {.solved = "whole", .reset = "resetbtn"})}});
    art::Symbols faces;
    for (const char* letter : {"A", "B", "C", "D"}) faces.push_back(art::Picture().text(letter, around({}, 80)));
    const auto goalOf = [&](art::Picture goal) {
        TileBoard board{.faces = faces, .columns = 2, .goal = std::move(goal)};
        return drawFixture(room.screens[1].fixtures.front(), Subject(art::puzzlePanel(), tileBoard(board)), {},
                           Screen::Kind::CloseUp)
            .goals.front();
    };

    EXPECT_TRUE(reads(*goalOf({}).shape(), "A"));
    const art::Picture own = goalOf(art::Picture().text("?", around({}, 80)));
    EXPECT_FALSE(reads(*own.shape(), "A"));
    EXPECT_TRUE(reads(*own.shape(), "?"));
}

// Pieces of one picture, mounted each in a frame of its own, show their goal as the picture whole: their frames, at a
// card's size, read as bars across it. What is drawn on a piece after it is cut stays on it in the goal.
TEST(TileBoardGoal, PiecesOfOnePictureShowTheWholePictureWithoutTheirFrames) {
    const Swap puzzle({.links = gridLinks(3, 3), .start = {2, 1, 3, 4, 5, 6, 7, 8, 9}, .goal = inOrder(9)});
    const Room room = resolved(
        {.screens = {scene("main1"),
                     closeUp("zoom1", "main1", "board").puzzle(puzzle, {.solved = "whole", .reset = "resetbtn"})}});
    constexpr art::Color red = art::rgb(0xE02020);
    art::Symbols pieces = cutUp(art::Picture().fill(art::box(around({}, 300)), red), 3, 3);
    pieces[4].text("X", around({}, 30));
    const art::Picture goal =
        drawFixture(room.screens[1].fixtures.front(),
                    Subject(art::puzzlePanel(), tileBoard({.faces = pieces, .columns = 3})), {}, Screen::Kind::CloseUp)
            .goals.front();
    EXPECT_TRUE(reads(*goal.shape(), "X"));

    // The middle of the board, clear of its plate: all of it the picture's red but for thin seams.
    const Rect bounds = goal.bounds();
    constexpr int side = 90;
    const render::Image image = render::rasterise(*goal.shape(), bounds.inset(bounds.w * 0.1), side, side);
    int reds = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::uint32_t pixel = image.row(y)[x];
            const int r = pixel >> 16 & 255, g = pixel >> 8 & 255, b = pixel & 255;
            if (r > 180 && g < 80 && b < 80) ++reds;
        }
    }
    EXPECT_GT(reds, side * side * 9 / 10);
}

}  // namespace
}  // namespace vantorels::levels

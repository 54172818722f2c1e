// A tile board's goal card: the faces in their finished order, unless the board brings a goal picture of its own.
#include "levels/puzzles/art/tile_board.h"

#include <functional>

#include <gmock/gmock.h>

#include "art/props/props.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "levels/puzzles/swap.h"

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

}  // namespace
}  // namespace vantorels::levels

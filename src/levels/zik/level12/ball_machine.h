// The ball machine: rows of blocks are turned left and right until three balls have dropped out at the bottom.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "levels/common/puzzle.h"

namespace vantorels::levels::zik::level12 {

class BallBoard {
public:
    // Each is also the frame that shows it.
    enum Cell { Empty = 1, Block, Stop, BlueBall, RedBall, GreenBall };
    enum class Way { Left, Right };

    static constexpr int rowcount = 6;
    static constexpr int columncount = 7;
    static constexpr int cellCount = rowcount * columncount;
    static constexpr int exit = 38;  // cells and rows count from 0

    BallBoard();

    Cell at(int cell) const { return cells_.at(cell); }
    bool solved() const;
    // The cell at the end of the row that it would leave by, and whether the row can go that way.
    static int leavingEnd(int row, Way way);
    bool turns(int row, Way way) const { return at(leavingEnd(row, way)) != Stop; }

    // Turns a row by one cell, round its ends, unless a stop is at the end that it would leave by. Balls then fall,
    // and one that lies on the exit leaves and is returned.
    std::optional<Cell> turn(int row, Way way);

private:
    bool dropOneBall();

    std::array<Cell, cellCount> cells_{};
};

class BallMachine final : public Puzzle {
public:
    static constexpr int tubeStart = 3;  // the frame on which a ball enters its tube

    static std::string cellName(int cell) { return "n" + std::to_string(cell + 1); }
    static std::string buttonName(int row, BallBoard::Way way);
    static std::string tubeName(BallBoard::Cell ball);
    // A ball that is out rests in its cup below the board until the board starts again.
    static std::string cupName(BallBoard::Cell ball);

    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level12

// The foundry's track board: twelve blocks, each held to its own straight track on a grid of six by six, are pushed a
// cell at a time until the long bar reaches the top of its column.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/common/puzzle.h"

namespace vantorels::levels::zik::level32 {

struct TrackRules {
    static constexpr int side = 6;
    static constexpr int cells = side * side;
    static constexpr int pieces = 12;
    static constexpr int key = 11;  // the piece that must reach the end of its track

    struct Track {
        bool column = false;
        // The cells the piece covers at each of its positions, position 1 first. A step forward leaves the first cell
        // and enters the last.
        std::vector<std::vector<int>> positions;
        int start = 1;
    };

    using Positions = std::array<int, pieces>;  // from 1, as the pieces' frames
    using Occupancy = std::array<int, cells>;

    static const std::array<Track, pieces>& tracks();
    static Positions start();
    static Occupancy occupancy(const Positions& positions);

    // The position the piece would step to that way, or 0 if the end of its track or another piece is in the way.
    static int step(const Positions& positions, int piece, bool forward);
    static bool solved(const Positions& positions) {
        return positions[key] == static_cast<int>(tracks()[key].positions.size());
    }
};

class TrackBoard final : public Puzzle {
public:
    static std::string pieceName(int piece) { return "mcNode" + std::to_string(piece); }
    static constexpr const char* back = "Lbtn";
    static constexpr const char* forward = "Rbtn";

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level32

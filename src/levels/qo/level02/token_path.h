// A token that four direction buttons steer along a track, from its first cell to its last.
#pragma once

#include <array>

#include "levels/common/play.h"

namespace vantorels::levels::qo::level02 {

struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

inline constexpr std::array<Cell, 15> track{{{0, 0},
                                             {1, 0},
                                             {1, 1},
                                             {2, 1},
                                             {3, 1},
                                             {4, 1},
                                             {4, 2},
                                             {4, 3},
                                             {4, 4},
                                             {3, 4},
                                             {2, 4},
                                             {2, 3},
                                             {1, 3},
                                             {0, 3},
                                             {0, 4}}};
inline constexpr std::array<Cell, 4> steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};  // of the buttons s1 to s4

void tokenPath(Board& board);

}  // namespace vantorels::levels::qo::level02

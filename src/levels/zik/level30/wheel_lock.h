// The enlarger's lock: two wheels of twelve positions, each turned on by a button of its own.
#pragma once

#include <array>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level30 {

inline constexpr int wheelPositions = 12;
inline constexpr std::array wheelAnswer{9, 8};

// A wheel's frame is its position, and the position after the last is the first.
constexpr int nextPosition(int position) {
    return position % wheelPositions + 1;
}

void playWheels(Board& board);

}  // namespace vantorels::levels::zik::level30

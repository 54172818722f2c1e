// The board of a row and column shift: a grid of tiles, with an arrow button at the end that each line moves towards.
#pragma once

#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels {

// The faces are by picture, as for a TileBoard.
Fitting shiftBoard(art::Symbols faces);

}  // namespace vantorels::levels

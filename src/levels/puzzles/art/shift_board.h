// The board of a row and column shift: a grid of tiles, with an arrow button at the end that each line moves towards.
#pragma once

#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels {

class Shift;

// The faces are by picture, as for a TileBoard.
Fitting shiftBoard(art::Symbols faces);

// Where the board of this puzzle lays its grid of tiles in a face, the room for its arrows left round it: a prop that
// shows the tiles before the board is at work lays them here, so that they don't jump when it starts.
Rect shiftGrid(const Shift& puzzle, const Rect& face);

}  // namespace vantorels::levels

// The board of any tile puzzle: its tiles, the tracks that link them, and its goal.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels {

struct TileBoard {
    art::Symbols faces;  // by picture, each a whole tile 100 units across; an empty one is a gap
    // Tiles lie edge to edge in a grid of this many columns; or, with none, apart at these fractions of the face,
    // with tracks for their links.
    int columns = 0;
    std::vector<Point> places;
    double size = 0;  // of a tile that lies apart; 0: as large as leaves room for the tracks
    art::Material ground = art::ebony;
    // What the goal card shows over the board's ground, fitted to where the tiles lie, in place of the faces in their
    // finished order: for a picture whose finished tiles are themselves what solving uncovers, such as a clue.
    art::Picture goal;
    // What the board shows over its tiles once it is solved, fitted to where they lie: what their finished order
    // uncovers, such as the numbers of a code. Its bounds are fitted, so a picture of a part of the whole marks out the
    // whole.
    art::Picture uncovers;
};

Fitting tileBoard(TileBoard board);
// A board with a plate of its rule under it, such as `stepRule` or `slideRule`: the board takes the top of the area,
// the plate a strip along its foot, so that the rule is in sight from the first look, before the goal is.
Fitting ruledBoard(Fitting board, art::Picture rule);
// An empty place as a board on tracks draws it, on its `trim` in its `ground`, 100 units across: for a rule's picture.
art::Picture trackPlace(const art::Material& trim, const art::Material& ground);

// ---- Faces

// A picture cut into square tiles, row by row. It is fitted to the whole grid.
art::Symbols cutUp(const art::Picture& picture, int columns, int rows, const art::Material& ground = art::paper);
// The faces for tiles that are given in the order of this layout, such as a goal that repeats some pictures.
art::Symbols byPicture(const art::Symbols& tiles, const Layout& layout);
// Each symbol on a round counter, or a square one. An empty symbol stays empty.
art::Symbols counters(const art::Symbols& symbols, const art::Material& rim = art::brass);
art::Symbols squareTiles(const art::Symbols& symbols, const art::Material& ground = art::paper);

// Tiles as a board lays them out at its start, in a grid of three columns over the area: for a prop's face before its
// board is at work, such as a cabinet with a pane missing.
art::Picture laidOut(const art::Symbols& tiles, const Layout& start, const Rect& area);
// The same, dimmed: the board without power.
art::Picture unlit(const art::Symbols& tiles, const Layout& start, const Rect& area);

// ---- Hints

// One move, for a board whose tiles go only where they may: the tiles of `start` laid in a grid, a chalk arrow with the
// pointing hand from the tile at `from` to the place at `to` (positions counted from 1), and beside it the goal.
art::Picture firstMoveHint(const art::Symbols& tiles, const Layout& start, int columns, int from, int to,
                           const art::Picture& goal);

// ---- Places

// Evenly round a circle, from the top; the radius is a fraction of the face.
std::vector<Point> onACircle(int count, double radius = 0.4, double turn = 0);

}  // namespace vantorels::levels

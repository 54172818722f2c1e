// What the rules of tile puzzles speak of: positions, the pictures on them and the links between them.
#pragma once

#include <vector>

namespace vantorels::levels {

// Positions and pictures count from 1, as the tiles' names and frames do: position p is element p - 1.
using Layout = std::vector<int>;
using Links = std::vector<std::vector<int>>;  // the positions linked to each

bool linked(const Links& links, int from, int to);
Layout exchanged(Layout layout, int first, int second);
// Whether another goal holds one picture where the goal holds the other: the two may stand in for one another, and a
// player need not tell them apart.
bool standIn(const Layout& goal, const std::vector<Layout>& alsoGoals, int one, int other);

Layout inOrder(int count);
// Side neighbours on a grid numbered row by row.
Links gridLinks(int columns, int rows);

}  // namespace vantorels::levels

// A lock's answer in the lock's own symbols. The dials, the clue and the hint are all drawn from one Code, so they
// cannot disagree.
#pragma once

#include <utility>
#include <vector>

#include "art/picture.h"

namespace vantorels::art {

// What a dial shows for the values 1, 2 and so on: each 100 units across, around the origin, and readable on paper.
struct Symbols : std::vector<Picture> {
    using std::vector<Picture>::vector;
    Symbols() = default;
    Symbols(std::vector<Picture> pictures) : std::vector<Picture>(std::move(pictures)) {}

    // Each face says where it stands in the set and what follows it: it is written, as the digits, A to Z or the Roman
    // numerals are, or it is the face before with one more mark, as tallies are. A lock lists these too, as it lists
    // every other set, for a reel of them may hold fewer than their run or start past its first; a board that pairs
    // its faces with values leaves the count of a set that counts itself unsaid.
    bool countsItself = false;
    // Its faces bear marks so small, as a die's of more than six pips, that a list of them wants larger faces than
    // most.
    bool fine = false;
};

struct Code {
    std::vector<Symbols> dials;  // one set for each dial
    std::vector<int> answer;     // values, from 1
    Picture motif;          // a badge on both the lock and its clue, which tells the player that they belong together
    bool oneSet = false;    // every dial holds the same set
    std::vector<int> sets;  // for each dial, which of the sets given for the code it holds; none if oneSet

    int size() const { return static_cast<int>(answer.size()); }
    // Which set a dial holds: dials that hold the same set were given it once.
    int setOf(int dial) const { return oneSet || sets.empty() ? 0 : sets.at(dial); }
    const Picture& symbol(int dial) const { return dials.at(dial).at(answer.at(dial) - 1); }  // dials count from 0
};

}  // namespace vantorels::art

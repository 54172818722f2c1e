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

    // The set runs in an order that a stranger knows without being shown, as the digits, A to Z, the hours or the
    // moon's phases do: a lock of these need not show which faces its dials hold, and in what order.
    bool inKnownOrder = false;
};

struct Code {
    std::vector<Symbols> dials;  // one set for each dial
    std::vector<int> answer;     // values, from 1
    Picture motif;        // a badge on both the lock and its clue, which tells the player that they belong together
    bool oneSet = false;  // every dial holds the same set

    int size() const { return static_cast<int>(answer.size()); }
    const Picture& symbol(int dial) const { return dials.at(dial).at(answer.at(dial) - 1); }  // dials count from 0
};

}  // namespace vantorels::art

// Sets of symbols for dials. Each function gives the first `count` of its set, and throws if the set has fewer. Every
// set has at least ten unless its comment says otherwise, and no two symbols of a set differ in colour alone.
#pragma once

#include <string_view>
#include <vector>

#include "art/code.h"

namespace vantorels::art::inline symbols {

Symbols digits(int count = 10);   // the value k shows k - 1
Symbols numbers(int count = 10);  // from 1, without end
Symbols letters(int count = 26);
Symbols letters(std::string_view these);  // one symbol for each character
Symbols romanNumerals(int count = 12);    // up to 20

Symbols dicePips(int count = 6);  // up to 12
Symbols tallies(int count = 10);
Symbols bars(int count = 5);         // a level that rises by one bar, up to 10
Symbols clockHands(int count = 12);  // one o'clock, two o'clock...
Symbols arrows(int count = 4);       // clockwise from up: quarter turns, or eighths for 5 to 8
Symbols moonPhases(int count = 8);   // from the new moon, spread evenly; up to 10

Symbols shapes(int count = 10);
Symbols gems(int count = 10);
Symbols cardSuits(int count = 4);
Symbols runes(int count = 10);
Symbols zodiac(int count = 12);
Symbols chess(int count = 6);
Symbols animals(int count = 10);
Symbols nautical(int count = 10);
Symbols weather(int count = 10);
Symbols fruit(int count = 10);
Symbols tools(int count = 10);
Symbols flowers(int count = 10);

// Any icons. The materials are used in turn; with none, each icon gets a strong colour of its own.
Symbols iconSymbols(const std::vector<std::string_view>& names, const std::vector<Material>& materials = {});

// Where up to twelve pips lie on a die, so that they can be counted at a glance.
std::vector<Point> pipPlaces(int count, const Rect& area);
// How many rows of pips `pipPlaces` lays out, three or four: pips in four rows need to be smaller.
int pipRows(int count);

}  // namespace vantorels::art::inline symbols

// Plays the game by hand: one command a line, each answered with one line of JSON.
#pragma once

#include <iosfwd>

#include "playtest/game.h"

namespace vantorels::playtest {

// Starts the app, and closes it at the end of the input.
void drive(Game& game, std::istream& commands, std::ostream& answers);

}  // namespace vantorels::playtest

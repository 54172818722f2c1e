// The assayer's tray: twelve hollows in four columns and three rows, on which coins jump one another.
#pragma once

#include "levels/puzzles/peg_jump.h"

namespace vantorels::levels::qo::level08 {

enum TrayPlace { Coin = 1, Hollow = 2 };

inline constexpr int trayColumns = 4;
inline constexpr int trayRows = 3;

// A coin jumps along a row or a column over its neighbour into the empty hollow beyond; the top row and the first
// three of the middle one start with coins, and one coin must be left, anywhere.
PegJumpRules assayTray();

}  // namespace vantorels::levels::qo::level08

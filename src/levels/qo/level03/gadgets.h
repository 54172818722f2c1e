// The things of this level that work in ways of their own.
#pragma once

#include "levels/common/play.h"

namespace vantorels::levels::qo::level03 {

// The lift's button, and what Qo says while the lift has no power.
void callLift(Board& board);
void explainLift(Play& play);

// Each jewel can be laid on the running tester as often as the player likes, and leaves its reading there.
void testJewels(Play& play);
// The showroom's copy of the tester shows the same.
void showTestsOnCopy(Play& play);

// The pamphlet's six pages turn without end.
void leafThrough(Play& play);

}  // namespace vantorels::levels::qo::level03

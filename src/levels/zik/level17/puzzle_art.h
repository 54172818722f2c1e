// How the station's own boards look: the sorting board of the office, the timer box of the platform and the
// timetable that gives the box its times.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"
#include "levels/zik/level17/station_puzzles.h"

namespace vantorels::levels::zik::level17 {

// A clock of the timer box, its hour hand at `hour` and its minute hand at `minute`, both 1 to 12. 100 across.
art::Picture clockFace(int hour, int minute, int number = 0);

// Where the clocks of the timer box stand, as fractions of its face.
std::vector<Point> clockPlaces();

Fitting sortingBoard();
Fitting timerBoard(const art::Picture& motif);

// The four departures, each on a numbered clock face.
art::Picture timetable(const TimerRules& rules, const art::Picture& motif);

}  // namespace vantorels::levels::zik::level17

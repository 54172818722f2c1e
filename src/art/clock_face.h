// The marks and hands of a clock face, shared by every clock that the game draws, so that each reads the same way: the
// hours are short marks at the rim and nothing more, and the hands are pointed blades from the hub, the hour hand
// plainly shorter and broader than the minute hand, both stopping short of the marks.
#pragma once

#include "art/picture.h"

namespace vantorels::art {

// The twelve marks inside a rim of that radius, a quarter's a little thicker but no longer than the others: a mark
// that reached inwards would be taken for a hand at twelve.
Picture hourMarks(Point centre, double radius, Color colour, double weight = 1);

// One hand, pointing at that angle (degrees clockwise from twelve), its point at that length from the hub.
Path clockHand(Point centre, double length, double width, double degrees);

// The two hands of a face of that radius at the time given in degrees, and the boss that holds them. A face that is
// seen small makes them heavier.
Picture handsAt(Point centre, double radius, double hourDegrees, double minuteDegrees, Color hourColour = ink,
                Color minuteColour = ink, double weight = 1);

}  // namespace vantorels::art

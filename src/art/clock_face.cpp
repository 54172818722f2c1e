#include "art/clock_face.h"

namespace vantorels::art {
namespace {

// In parts of the face's radius.
constexpr double markFrom = 0.84;
constexpr double markTo = 0.97;
constexpr double minuteReach = 0.72;
constexpr double hourReach = 0.54;

}  // namespace

Picture hourMarks(Point centre, double radius, Color colour, double weight) {
    Path quarters;
    Path hours;
    for (int hour = 0; hour < 12; ++hour)
        (hour % 3 == 0 ? quarters : hours)
            .append(line(centre + polar(radius * markFrom, hour * 30.0), centre + polar(radius * markTo, hour * 30.0)));
    return Picture().stroke(quarters, colour, radius * 0.075 * weight).stroke(hours, colour, radius * 0.04 * weight);
}

Path clockHand(Point centre, double length, double width, double degrees) {
    const double half = width / 2;
    // Broadest a little way out from the hub, then tapering to a point, with a short tail behind the hub.
    const Path blade = polygon({{-half * 0.7, half * 1.4},
                                {half * 0.7, half * 1.4},
                                {half, -length * 0.25},
                                {0, -length},
                                {-half, -length * 0.25}});
    return blade.transformed(posed(centre, 1, degrees).matrix());
}

Picture handsAt(Point centre, double radius, double hourDegrees, double minuteDegrees, Color hourColour,
                Color minuteColour, double weight) {
    return Picture()
        .fill(clockHand(centre, radius * minuteReach, radius * 0.09 * weight, minuteDegrees), minuteColour)
        .fill(clockHand(centre, radius * hourReach, radius * 0.16 * weight, hourDegrees), hourColour)
        .fill(circle(centre, radius * 0.08 * weight), ink);
}

}  // namespace vantorels::art

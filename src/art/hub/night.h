// What the hub's night pictures are made of: skies, moons, rooftops and water.
#pragma once

#include "art/picture.h"

namespace vantorels::art::night {

struct Sky {
    Color zenith;
    Color middle;
    Color horizon;
    int stars = 0;
};

struct Skyline {
    Color wall;
    Color haze;  // what the walls fade to at their foot
    double houseWidth = 40;
    double lit = 0.25;  // the share of windows with a light behind them
    unsigned seed = 1;
};

Picture sky(const Rect& area, const Sky& colors);
Picture moon(Point centre, double radius, Color light);
// A long, flat streak of cloud.
Picture cloud(Point centre, double width, Color color);
// Houses that stand on the bottom of the area; the tallest reach its top.
Picture skyline(const Rect& area, const Skyline& look);
// The broken streak that a light leaves on water, widening towards the viewer.
Picture reflection(const Rect& area, Color light, unsigned seed);
// A shaft of light that fades on its way from `source` to the line between the other two points.
Picture beam(Point source, Point one, Point other, Color light);

}  // namespace vantorels::art::night

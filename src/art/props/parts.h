// What props are built from: surfaces, hardware and wear. Each part is drawn in place, ready to be added.
#pragma once

#include "art/picture.h"

namespace vantorels::art::inline props {

enum class Side { Left, Right };
enum class Run { Across, Down };

// ---- Outlines

Path tapered(const Rect& area, double taper);  // each top corner is moved inwards by `taper`
Path chamfered(const Rect& area, double corner);
Path ragged(const Rect& area, double roughness, unsigned seed = 1);  // torn paper, hewn stone
Path blob(const Rect& area, unsigned seed = 1);                      // a pebble, a stain

// ---- Surfaces

Picture timber(const Rect& area, const Material& wood, unsigned seed = 1);  // its grain runs the long way
Picture planks(const Rect& area, int count, const Material& wood, Run run = Run::Across);
Picture masonry(const Rect& area, int columns, int rows, const Material& material);
Picture hewn(const Path& outline, const Material& rock, unsigned seed = 1);
Picture draped(const Path& outline, const Material& fabric, int folds);
Picture padded(const Path& outline, const Material& material);                // anything that bulges
Picture sheet(const Path& outline, const Material& material);                 // paper, with the marks of age
Picture moulding(const Rect& outer, double width, const Material& material);  // a mitred frame
Picture fieldedPanel(const Rect& area, const Material& wood);
Picture topOf(const Rect& front, double depth, const Material& material);
Picture compartment(const Rect& mouth, const Material& lining);  // a compartment, seen from the front
Picture louvres(const Rect& area, int count, const Material& material);
Picture hazardStripes(const Rect& area);
Picture screen(const Rect& area, Color tint, double cornerRadius = 6);

// ---- Hardware

Picture tube(const Path& course, double width, const Material& material);  // a pipe, a bar, a cord
Picture rivetRow(Point first, Point last, int count, const Material& metal, double radius = 4);
Picture rivets(const Rect& corners, const Material& metal, double radius = 5);
Picture screws(const Rect& corners, const Material& metal, double radius = 6);
Picture cornerCaps(const Rect& area, double size, const Material& metal);
Picture hinges(const Rect& door, Side side, const Material& metal);
Picture feet(const Rect& under, double height, const Material& material);
Picture carryHandle(Point foot, double width, double height, const Material& grip, const Material& metal);
Picture pilotLamp(Point centre, double radius, const Material& colour, bool lit);
// A round power switch with the power sign on it: dark until it is switched on, then lit in its colour.
Picture powerSwitch(Point centre, double radius, const Material& colour, bool lit);
Picture gauge(Point centre, double radius, const Material& metal, double needle);
// The same gauge in two parts, for a needle that moves: the needle points up from the origin.
Picture gaugeFace(Point centre, double radius, const Material& metal);
Picture gaugeNeedle(double radius, const Material& metal);
Picture buttons(const Rect& area, int columns, int rows, const Material& material);

// ---- Ornament and wear

Picture grain(const Rect& area, Run run, unsigned seed = 1);
Picture pinstripe(const Rect& area, const Material& metal);
Picture flourish(Point centre, double width, const Material& metal);
Picture fretwork(const Rect& band, Color color);
Picture engraved(const Path& lines, double width = 2);
Picture carved(std::string_view iconName, const Rect& area, const Material& material);
Picture stitches(const Rect& area, Color thread);
// A written page as its ruled lines, a rule for each line of writing.
Picture handwriting(const Rect& area, int lines, Color color = ink.faded(0.4));
Picture scratches(const Rect& area, unsigned seed = 1);
Picture speckles(const Rect& area, unsigned seed = 1);
Picture crack(Point from, Point to, unsigned seed = 1);
Picture sheen(const Path& pane);
Picture tuft(Point root, double height, const Material& leaf = emerald.darker(0.2));

// The picture and its mirror image, left and right of the origin.
Picture bothSides(const Picture& half);

}  // namespace vantorels::art::inline props

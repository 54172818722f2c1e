// Furniture, with the surfaces on which a level stands its props. Sizes are width by height, for the default
// arguments; a door is about 100 by 225. Against the back wall a foot is at y 345 or so; nearer, scale it up.
#pragma once

#include "art/places/finishes.h"
#include "art/places/place.h"

namespace vantorels::art {

// ---- Tables and cupboards: one surface, the top

Furniture desk(const Material& wood = oak, double width = 220);             // 108 high, with two pedestals
Furniture table(const Material& wood = oak, double width = 180);            // 100 high, on turned legs
Furniture roundTable(const Material& wood = mahogany, double width = 104);  // 98 high, on one foot
Furniture counter(const Material& wood = walnut, double width = 260, const Material& top = marble);  // 116 high
Furniture sideboard(const Material& wood = walnut, double width = 170);                              // 106 high
Furniture labBench(const Material& paint = painted(0x7C948F), double width = 220);                   // 108 high
Furniture kitchenRange(const Material& metal = iron);                        // 124 by 108, and a flue up to 300
Furniture pedestal(const Material& material = marble, double height = 100);  // 66 wide
Furniture altar(const Material& material = sandstone, double width = 190);   // 96 high

// ---- Several surfaces, from the top down

Furniture workbench(const Material& wood = pine.darker(0.2), double width = 220);  // 104 high: top, low shelf
// 68 for each shelf and 30 more. Books fill one end of every shelf; its surface is the gap, 62 or more wide.
Furniture bookcase(const Material& wood = walnut, double width = 140, int shelves = 3, unsigned seed = 1);
Furniture metalRack(const Material& metal = steel.darker(), double width = 150, int shelves = 3);  // 72 apart
Furniture fireplace(const Material& material = stone, bool lit = true);      // 190 by 150: mantel, hearth
Furniture displayCase(const Material& wood = mahogany, double width = 130);  // 160 high: top, inside the glass
// One crate is 78 by 72, two are 154 by 72 and three 154 by 128. Each free lid is a surface.
Furniture crateStack(const Material& wood = pine.darker(0.2), int crates = 3);
Furniture stairs(const Material& material = oak, int steps = 7);  // 26 by 22 each, rising to the right: every step

// ---- Seats: one surface, the seat

Furniture bed(const Material& blanket = velvet, const Material& wood = walnut);  // 250 by 136, from the side
Furniture sofa(const Material& cloth = velvet, double width = 210);              // 116 high
Furniture armchair(const Material& cloth = leather);                             // 112 by 116
Furniture chair(const Material& wood = oak, const Material& seat = velvet);      // 60 by 128
Furniture bench(const Material& wood = oak, double width = 170);                 // 98 high, with iron ends

// ---- Others: one surface

Furniture wallShelf(const Material& wood = oak, double width = 130);                              // it hangs
Furniture cask(const Material& wood = oak);                                                       // 72 by 90
Furniture oilDrum(const Material& paint = painted(0x2F5F7A));                                     // 62 by 92
Furniture wellHead(const Material& material = fieldstone);                                        // 150 by 205: the rim
Furniture boulder(const Material& material = fieldstone, double width = 120, unsigned seed = 1);  // half as high
Furniture stump(const Material& wood = oak);                                                      // 110 by 58

}  // namespace vantorels::art

// Decoration: what gives a place its character and is never clicked. Sizes are width by height, for the default
// arguments. What stands has its origin in the middle of its foot, and what hangs on a wall in its middle.
#pragma once

#include <optional>
#include <string_view>

#include "art/places/finishes.h"
#include "art/places/landscape.h"
#include "art/places/lighting.h"

namespace vantorels::art {

// ---- Openings

enum class WindowKind { Sash, Arched, Round, Factory, Barred, Stained };

struct WindowStyle {
    WindowKind kind = WindowKind::Sash;
    double width = 112;  // of the glass
    double height = 136;
    Material frame = walnut;
    Sky sky = Sky::Night;
    Distance distance = Distance::City;
    std::optional<Material> curtains;  // they add 30 on each side
    unsigned seed = 1;
    Picture outside;  // seen through the glass in front of the distance, around the middle of the glass
};

Picture window(const WindowStyle& style = {});
Picture litWindow(const Material& frame = walnut, double width = 56, double height = 78);  // seen from outside
// It stands, and leads into a dim passage. The size is that of the opening; the frame adds 12.
Picture doorway(const Material& frame = walnut, double width = 96, double height = 210, Color beyond = lamplight);
Picture stoneArchway(const Material& material = stone, double width = 110, double height = 210,
                     Color beyond = firelight);
Picture rollerShutter(const Material& paint = steel.darker(), double width = 220, double height = 180);  // it stands
Picture awning(const Material& stripe = velvet, double width = 200);                                     // 48 high

// ---- Lights, each with its glow

Picture tableLamp(const Material& shade = amber);  // 54 by 66
Picture floorLamp(const Material& shade = amber);  // 70 by 190
// These three hang from their origin, and end `drop` below it.
Picture hangingLamp(double drop = 80, const Material& shade = painted(0x2F5A48), Color light = lamplight);
Picture hangingLantern(double drop = 70, Color light = lamplight);
Picture handLantern(Color light = lamplight);                         // 50 by 90, an item's size
Picture chandelier(double drop = 90, const Material& metal = brass);  // 120 wide
Picture sconce(Color light = lamplight);                              // 26 by 54
Picture wallTorch();                                                  // 24 by 84
Picture streetLamp(Color light = lamplight);                          // 40 by 270
Picture candles();                                                    // 36 by 50
Picture logFire();                                                    // 70 by 62
Picture brazier(const Material& metal = bronze);                      // 60 by 120
// Light that falls from a line `width` long around the origin, as far as `reach`.
Picture lightShaft(double width, Point reach, Color light = moonlight);

// ---- On a cord, whose middle hangs `sag` below the straight line

Point onCord(Point from, Point to, double sag, double along);  // `along` runs from 0 to 1
// A thing hangs from it every `gap` units; the things are used in turn.
Picture strung(Point from, Point to, double sag, double gap, const std::vector<Picture>& things);
Picture fairyBulb(Color color = lamplight);  // 6 across, with its glow; it hangs from its origin
Picture fairyLights(Point from, Point to, double sag, const std::vector<Color>& colors = {lamplight});
// A band of striped barrier tape, 18 high, around the origin.
Picture policeTape(double length = 520);

// ---- Things that grow

Picture pottedPlant(const Material& pot = clay, const Material& leaves = foliage);  // 90 by 125
Picture fern(const Material& leaves = foliage, unsigned seed = 1);                  // 130 by 80
Picture bush(const Material& leaves = foliage, double width = 120, std::optional<Color> flowers = {},
             unsigned seed = 1);
Picture tree(const Material& leaves = foliage, unsigned seed = 1);               // 250 by 330
Picture firTree(const Material& needles = foliage.darker(), unsigned seed = 1);  // 160 by 300
Picture palmTree(const Material& leaves = foliage, unsigned seed = 1);           // 220 by 310
// It hangs from its origin.
Picture ivy(double width = 120, double drop = 110, const Material& leaves = foliage, unsigned seed = 1);
Picture crystals(const Material& gem = jade);  // 70 by 70, glowing

// ---- Snow

Picture snowCap(Point centre, double width);              // it lies on a ledge at that point
Picture snowBlanket(const Rect& area, double taper = 0);  // each top corner lies `taper` further in
// Flakes over the whole view, one in four of them near and large.
Picture snowfall(unsigned seed = 12, int flakes = 170);

// ---- Building parts

Picture picketFence(double width, const Material& wood = driftwood, double height = 90);
Picture railings(double width, double height = 110, const Material& metal = iron.darker());
Picture pillar(const Material& material = marble, double height = 290);        // 62 wide
Picture stepPyramid(const Material& material = yellowBrick);                   // 280 by 200
Picture timberPost(double height = 290, const Material& wood = oak.darker());  // 22 wide, with braces 110 wide
// The route is made of level and upright runs.
Picture pipework(const std::vector<Point>& route, double bore = 12, const Material& metal = iron);
Picture ladder(double height = 200, const Material& wood = driftwood);  // 48 wide
Picture rope(Point from, Point to, double sag = 12);
Picture cobweb(double size = 70);  // it fills the corner to the right of and below its origin

// ---- Castles and towers

Picture arrowSlit(double height = 110, Sky sky = Sky::Day);  // 46 wide with its splay; it hangs
// Spears, halberds and pikes in a standing rack, 170 high; their heads reach 56 above it.
Picture weaponRack(double width = 150, const Material& wood = oak.darker(0.2));
Picture shield(const Material& paint = velvet, std::string_view emblem = "lion",
               const Material& rim = iron);  // 60 by 76; it hangs
// A spoked cog of clockwork, around its axle; it is far too big to be anyone's spare part.
Picture greatGear(double radius = 90, const Material& metal = iron, int teeth = 28);
Picture pendulum(double length = 120, const Material& metal = brass);  // it hangs from its origin
// A clock's dial seen from inside its tower, the day shining through it; around its middle.
Picture clockFaceFromBehind(double radius = 80, Color light = rgb(0xFFE2A0));
// It hangs from the middle of its headstock at the origin, and is about as high as it is wide.
Picture bell(double width = 150, const Material& metal = bronze);
// A crenellated parapet standing on its foot, around the origin.
Picture battlements(double width = 718, double height = 90, const Material& rock = stone);
Picture flagpole(double height = 260, const Material& cloth = velvet, std::string_view emblem = "tower-flag");

// ---- On the floor; the origin is in the middle

Picture carpet(const Material& cloth = velvet, double width = 400, double depth = 76);
Picture puddle(double width = 120, Color reflection = moonlight, unsigned seed = 1);

// ---- On the wall

Picture framedView(Distance distance = Distance::Mountains, Sky sky = Sky::Dusk, double width = 90, double height = 66);
Picture framedIcon(std::string_view icon, const Material& ground = painted(0x2C4038), double width = 60,
                   double height = 76);
Picture playbill(std::string_view icon, const Material& color = velvet);                     // 56 by 76
Picture banner(std::string_view icon, const Material& cloth = velvet, double height = 140);  // 64 wide
Picture toolBoard(double width = 150);                                                       // 84 high
Picture scribbledBoard(double width = 150, unsigned seed = 1);                               // 92 high
Picture lifebuoy();                                                                          // 56 across

// ---- Standing about

Picture books(double width = 60, unsigned seed = 1);      // up to 48 high
Picture bottles(double width = 70, unsigned seed = 1);    // up to 46 high
Picture flasks(double width = 70, unsigned seed = 1);     // up to 46 high, glowing
Picture amphora(const Material& material = clay);         // 52 by 80
Picture sacks(const Material& cloth = yellowBrick);       // 104 by 66
Picture cartons();                                        // 100 by 92
Picture tyres(int count = 3);                             // 76 wide, 20 high each
Picture dustbin(const Material& metal = steel.darker());  // 56 by 80
Picture bollard();                                        // 44 by 48
// ---- Shrines and hideouts

// A carved slab with the icon in low relief; it hangs.
Picture relief(std::string_view icon, const Material& rock = stone, double width = 80, double height = 110);
Picture seatedGuardian(const Material& rock = stone);  // 140 by 200, on its plinth
// Roots that have pushed through a ceiling; they hang from y 0 across the width.
Picture hangingRoots(double width = 140, double drop = 120, unsigned seed = 1);
Picture incenseBurner(const Material& metal = bronze);  // 44 by 40, with its smoke rising 140
Picture strawMat(double width = 160);                   // 12 high
Picture stripedShirt();                                 // 72 by 66, laid flat or hung up
// 80 by 180, with its plinth
Picture monument(std::string_view icon = "philosopher-bust", const Material& material = marble);
Picture vintageCar(const Material& paint = painted(0x6E1F28));  // 340 by 138, facing right

// ---- Works, quarries and engine rooms

// A squared block of stone as it leaves the quarry, split along a row of drill holes; it stands.
Picture marbleBlock(double width = 120, double height = 80, const Material& rock = marble);
// A flywheel in its pit between two bearing stands; it stands, and is 2 radius + 28 high.
Picture flywheel(double radius = 90, const Material& metal = iron);
// A belt between two pulleys of those radii.
Picture drivingBelt(Point from, double fromRadius, Point to, double toRadius, const Material& strap = leather);
// A frame saw of many blades at work on a block, with its dust; it stands, and is 1.05 width high.
Picture sawFrame(double width = 200, const Material& timber = oak.darker(), const Material& blade = steel,
                 const Material& rock = marble);
// A triangle of warning with a black figure, 68 across; it hangs.
Picture warningSign(std::string_view icon, const Material& plate = lemon);

}  // namespace vantorels::art

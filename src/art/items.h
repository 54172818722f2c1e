// Pictures of the items that the icon set has no good drawing of. Each is 100 across, around the origin.
#pragma once

#include <string_view>

#include "art/picture.h"

namespace vantorels::art::inline items {

enum class Outline { Round, Triangle, Square, Star, Diamond, Heart, Hexagon, Drop, Cross, Crescent };
enum class Bow { Ring, Trefoil, Heart, Diamond, Crown, Square, Modern };

Picture key(const Material& metal = gold, Bow bow = Bow::Ring);
// Standing on its bit, for a bow that reads only one way up, such as the heart.
Picture uprightKey(const Material& metal = gold, Bow bow = Bow::Heart);
Picture gem(const Material& material = ruby, Outline cut = Outline::Hexagon);
Picture tile(Outline outline, const Material& material = jade, std::string_view emblem = {});

// An emblem is the name of an icon. Coins that go to different places are struck in different outlines.
Picture coin(const Material& metal = gold, std::string_view emblem = "crown", Outline outline = Outline::Round);
Picture medallion(const Material& metal = gold, std::string_view emblem = "sun", const Material& ribbon = ruby);
Picture token(const Material& material = sapphire, std::string_view emblem = "spades");

Picture pushButton(const Material& cap = ruby, const Material& collar = steel);
// A push button taken out of its panel, lying on its side: the stem and two wire ends show under it.
Picture looseButton(const Material& cap = ruby, const Material& collar = steel);
// Any part that works fitted in a panel, such as a button or a knob, shown taken out of it: the stem that it was
// fitted by shows under it, with two wire ends if it is `wired`, so that it reads as a thing to pick up. A wired one
// is seated by its part: its place is a socket for the part on a wired seat.
Picture looseFitting(const Picture& part, bool wired = true);
Picture knob(const Material& material = brass);
Picture gearWheel(const Material& metal = brass, int teeth = 10);
Picture valveWheel(const Material& metal = ruby, int spokes = 5);
Picture tyre(const Material& hub = silver);
Picture lever(const Material& grip = ruby, const Material& metal = steel);
// A thing of two parts, one of which turns about a pivot while the other stays where it is: a lever's arm and its
// housing. The pivot is in the item's own units.
struct Jointed {
    Picture turning;
    Picture still;  // drawn under what turns
    Point pivot;
    Picture whole() const;
};
Jointed jointedLever(const Material& grip = ruby, const Material& metal = steel);
Picture crank(const Material& metal = steel, const Material& grip = oak);
Picture pullHandle(const Material& metal = brass);
Picture rod(const Material& metal = steel);
// The horseshoe magnet of a schoolroom, crown up: its body painted, its two pole tips bare metal.
Picture horseshoeMagnet(const Material& body = ruby, const Material& tips = silver);
// A screwdriver on its own, its handle in `handle`, leaning as a tool laid down does. Its blade is flat, or a pointed
// cross head with the cross cut in its tip and a ribbed handle. `shaft` draws its shaft shorter or longer than the
// usual: a stubby one and a long one keep apart however small they are drawn, as in a slot.
enum class ScrewTip { Flat, Cross };
Picture screwdriver(const Material& handle = amber, ScrewTip tip = ScrewTip::Flat, double shaft = 1);
Picture stick(const Material& wood = oak);
Picture weight(const Material& metal = iron, std::string_view mark = {});  // the mark is a number
Picture battery(const Material& wrapper = emerald);
Picture fuse(const Material& band = ruby, const Material& caps = silver);
Picture bulb(const Material& material = lemon);
Picture matchbox(const Material& label = ruby);
Picture accessCard(const Material& plastic = sapphire);
Picture remote(const Material& plastic = rubber);
Picture tapeRoll(const Material& tape = sapphire);
// A length of wire bent in a loose loop, its ends bare: a wire and not a coil on its drum, whose round outline, as a
// place in a cut cord or between two terminals, reads as a roll of tape or a spool of thread.
Picture looseWire(const Material& metal = copper);
Picture cloth(const Material& fabric = rose);
Picture paperScrap(const Material& material = paper, std::string_view emblem = {});
Picture ball(const Material& material = ruby);
Picture ring(const Material& metal = gold, const Material& jewel = ruby);
Picture statuette(const Material& material = gold, std::string_view figure = "cat");
Picture smallBox(const Material& material = mahogany, const Material& trim = gold);

}  // namespace vantorels::art::inline items

// The mill's own machinery and water, drawn once for every room that shows it.
#pragma once

#include "art/kit.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level22 {

inline constexpr art::Material millOak = art::painted(0x8A6238);
inline constexpr art::Material wetStone = art::painted(0x5E6A62);
inline constexpr art::Material raceWater = art::painted(0x4F8A94);
inline constexpr art::Material flour = art::painted(0xF1E9D6);

// The waterwheel, around its axle: rims, spokes and the paddles round them.
art::Picture waterwheel(double radius, const art::Material& wood = millOak);
// Looking out at the mill race and the wheel, which stands still over its pool: it fills the area.
art::Picture millRaceView(const Rect& area);
// A pair of millstones in their wooden case, with the hopper over them; it stands, 150 by 170.
art::Picture millstones();
// The great upright shaft that carries the drive from the wheel to the stones; it runs from y 0 down to `height`.
art::Picture mainShaft(double height);
// Flour sacks leant together; it stands, 120 by 80.
art::Picture flourSacks();

// The drive by the wheel's window: six places for wheels round the great spur wheel.
art::Prop millDrive();
// The six wheels go into their places, and once the last is in, the water runs, the waterwheel and every wheel turn
// and the stones grind.
Fitting drivenByWater();

// The hopper that feeds grain down to the stones, on its trestle.
art::Prop grainHopper();
// The chain of the sack hoist, hung from its pulley at the origin, with a sack on its hook `drop` below.
art::Picture sackHoist(double drop);
// The wooden gate that holds back the race, in its stone channel.
art::Prop sluiceGate();

}  // namespace vantorels::levels::zik::level22

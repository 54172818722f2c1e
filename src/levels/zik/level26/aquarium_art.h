// The aquarium after closing: its three places, and the things in them that no other level has.
#pragma once

#include "art/places/place.h"
#include "art/props/prop.h"

namespace vantorels::levels::zik::level26 {

// A tunnel of tanks in blue water light: a great window of fish along the back, smaller tanks set into the walls.
art::Place tankTunnel();
// The penguin pool under a painted polar sky: fake ice cliffs, snow-white rocks and the water's edge in front.
art::Place penguinPool();
// The pump room below: concrete, pipes and filter drums in a cold strip light, and the flooded chamber's hatch.
art::Place pumpRoom();

// A round glass tank in a wall, fish and weed inside.
art::Prop wallTank(unsigned seed);
// A block of fake ice with a ledge for figures.
art::Prop iceRock();

}  // namespace vantorels::levels::zik::level26

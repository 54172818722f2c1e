// The canyon and its buildings, and the props of a mining camp that the kit does not have.
#pragma once

#include "art/places/place.h"
#include "art/props/prop.h"

namespace vantorels::levels::zik::level33 {

art::Place camp();
art::Place mineMouth();
art::Place assayOffice();
art::Place engineHouse();

// For the close-ups of what hangs on the cliff, and on the outside of the engine house.
art::Picture cliffWall();
art::Picture tinWall();

art::Prop oreCart();
art::Prop wheelbarrow();
art::Prop signpost();
art::Prop steamEngine();
art::Picture mineSection();

}  // namespace vantorels::levels::zik::level33

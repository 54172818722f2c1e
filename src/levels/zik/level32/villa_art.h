// The sculptor's villa: its four places, and the things in them that no other level has.
#pragma once

#include "art/places/place.h"
#include "art/props/prop.h"

namespace vantorels::levels::zik::level32 {

// A studio under a skylight: limewashed walls, boards white with marble dust, statues under dust sheets.
art::Place studio();
// A long gallery of plaster casts on shelves, lit by a chandelier.
art::Place gallery();
// A walled garden by moonlight, with clipped hedges along the wall.
art::Place walledGarden();
// A vaulted brick foundry, lit by its furnace.
art::Place foundry();

art::Prop fountain();
// A brick furnace whose mouth glows, with a crucible in the fire.
art::Prop furnace();
art::Prop anvil();

}  // namespace vantorels::levels::zik::level32

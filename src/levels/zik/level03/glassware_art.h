// The laboratory's glass and instruments. Each is about 100 units across, around the origin.
#pragma once

#include "art/picture.h"

namespace vantorels::levels::zik::level03 {

// `fill` is how high the liquid stands, from 0 to 1.
art::Picture testTube(const art::Material& liquid, double fill);
art::Picture conicalFlask(const art::Material& liquid, double fill);
art::Picture roundFlask(const art::Material& liquid, double fill);
art::Picture boxFlask(const art::Material& liquid, double fill);
art::Picture dropBottle(const art::Material& liquid, double fill);
art::Picture transfusionBag(double fill);
art::Picture syringe(double fill);  // it points left

// For the neck of a flask.
art::Picture cork();

art::Picture glassThermometer();
art::Picture brassMicroscope();
art::Picture petriDish(int colonies, const art::Material& growth);

}  // namespace vantorels::levels::zik::level03

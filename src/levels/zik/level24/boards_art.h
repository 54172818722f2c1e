// The boards and racks that only this level has, with the toy chest and the balls that they are drawn around.
#pragma once

#include "art/kit.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level24 {

inline constexpr art::Material plum = art::painted(0x6A3A5A);
inline constexpr art::Material toyRed = art::painted(0xC83A34);
inline constexpr art::Material toyBlue = art::painted(0x2F6AA8);
inline constexpr art::Material toyGreen = art::painted(0x3E8A4A);
inline constexpr art::Material toyYellow = art::painted(0xE8B830);
inline constexpr art::Material cream = art::painted(0xEFE4C8);

// The balls, each of its own outline, so that each hollow of the rack says which ball it wants.
art::Picture soccerBall();
art::Picture rugbyBall();
art::Picture spikyBall();
art::Picture jingleBall();

art::Prop toyChest();
// The toys and their hollows on the chest's door.
Fitting toyLid();
Fitting hexBoard();
Fitting ballRack();
// Its stars are the item's own picture.
Fitting starRack();

}  // namespace vantorels::levels::zik::level24

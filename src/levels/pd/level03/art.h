// What the files that draw the harbour master's office share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level03 {

inline constexpr art::Material panelOak = art::painted(0x4A2E1C);
inline constexpr art::Material harbourNavy = art::painted(0x1E3350);
inline constexpr art::Material recordsGreen = art::painted(0x2F5A48);

inline constexpr art::people::Person harbourMaster{.build = art::people::Build::Broad,
                                                   .skin = art::people::fairSkin,
                                                   .hair = art::people::Hair::Short,
                                                   .hairColor = art::silver,
                                                   .whiskers = art::people::Whiskers::Beard,
                                                   .hat = art::people::Hat::PeakedCap,
                                                   .hatColor = harbourNavy,
                                                   .coat = art::people::Coat::Uniform,
                                                   .coatColor = harbourNavy,
                                                   .trousers = art::painted(0x1A2333),
                                                   .trim = art::gold};

// The ring's sailing timetable, 300 by 220 around the origin, with the gull's feather on the night it sails.
art::Picture timetable();

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level03

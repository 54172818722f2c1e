// What the files that draw the fish market share.
#pragma once

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::pd::level02 {

inline constexpr art::Material frostBlue = art::painted(0xA9CFE6);
inline constexpr art::Material tileWhite = art::painted(0xD9E2E4);

inline constexpr art::people::Person fishmonger{.sex = art::people::Sex::Woman,
                                                .skin = art::people::tanSkin,
                                                .hair = art::people::Hair::Bun,
                                                .hairColor = art::rust,
                                                .coat = art::people::Coat::Jersey,
                                                .coatColor = art::painted(0x2F6A5A),
                                                .trousers = art::painted(0x2A3A4A),
                                                .trim = art::lemon};

// The liner that was robbed, 400 by 300 from the origin: on the postcard and in the auctioneer's painting.
art::Picture linerPicture();
art::Picture silverware();  // 100 across, around the origin

// ---- story_art.cpp

void drawCutScenes(LevelArt& art);

}  // namespace vantorels::levels::pd::level02

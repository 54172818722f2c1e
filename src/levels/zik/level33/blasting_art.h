// The blocked mine, and the three machines that blast it open.
#pragma once

#include "art/code.h"
#include "art/people.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level33 {

inline constexpr art::Material redRock{art::rgb(0xDB8E5C), art::rgb(0xA9552F), art::rgb(0x5E2A1C)};

inline constexpr art::people::Person prospector{.skin = art::people::tanSkin,
                                                .hairColor = art::silver,
                                                .whiskers = art::people::Whiskers::Beard,
                                                .hat = art::people::Hat::WideBrim,
                                                .hatColor = art::leather,
                                                .coat = art::people::Coat::Jersey,
                                                .coatColor = art::painted(0xB23A2E),
                                                .trousers = art::painted(0x35507A),
                                                .trim = art::painted(0x8E2A24)};

// The badges of the switchboard and the firing desk, which the blasting box has over its two lamps.
art::Picture powerMotif();
art::Picture firingMotif();

art::Picture nugget();
art::Prop blockedMine();
Subject blast();

Subject blastingBox(const art::Code& fuseBox);
Subject firingDesk(const art::Code& code);
Subject switchboard();
art::Picture switchboardAtRest();
art::Picture wiringDiagram();

}  // namespace vantorels::levels::zik::level33

// What the files that draw the lakeside cabin share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level12 {

inline constexpr art::Material lakeBlue = art::painted(0x3E6E86);
inline constexpr art::Material rust = art::painted(0x9A4A2A);
inline constexpr art::Material moss = art::painted(0x5C7A3A);
inline constexpr art::Material birch = art::painted(0xE2D8C2);

// ---- items_art.cpp

void drawItems(LevelArt& art);
art::Picture netGunPicture();
// Where the fishing rod's picture has its reel, its tip and its hook, for the chalk of its place.
inline constexpr Point rodReel{-22, 30};
inline constexpr Point rodTip{40, -46};
inline constexpr Point rodHook{40, 28};

// The saw's grip: its outline and its slanting hand hole, with its front, the blade's kerf, on the left.
inline constexpr const char* sawGripOutline =
    "M-34-44H0C16-44 28-38 34-26C40-14 38-4 32 4L40 28C44 40 38 46 28 46H-34z";
inline constexpr const char* sawGripHole =
    "M-12-20C-2-24 10-20 14-12C17-5 15 3 12 8L14 22C15 27 11 29 6 27L-9 20C-14 18-15 13-14 8z";

// The hammer's head: its claw, its eye (the hole the handle goes through), and where it sits on the handle.
inline constexpr const char* hammerClaw = "M4-11C26-12 42-6 52 8L44 12C38 4 30 2 22 4L18 11H4z";
inline constexpr Rect hammerEye{-5, -10, 10, 20};
inline constexpr Pose hammerHeadOnHandle{23, -28, 0.85, 0.85, 40};

// ---- boards_art.cpp

// The rings' goal is seen in the mirror, whose frame bears this motif, as does the goal's card.
Fitting ringBoard();
art::Picture mirrorMotif();
Fitting bridgesBoard();
// The goal of the twin disks is engraved on the plate, which bears this motif, as does the disks' goal card.
Fitting disksBoard(const art::Picture& motif);
art::Picture plateMotif();
Fitting leversBoard();

// ---- story_art.cpp

// After the scenes, which the comics show.
void drawComics(LevelArt& art);

}  // namespace vantorels::levels::qo::level12

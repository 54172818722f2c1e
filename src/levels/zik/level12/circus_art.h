// The four places of the circus, and the things that only a circus has.
#pragma once

#include "art/places/place.h"

namespace vantorels::levels::zik::level12 {

inline constexpr art::Material tentRed = art::painted(0xB8322E);
inline constexpr art::Material tentCream = art::painted(0xEBD9B0);
inline constexpr art::Material showTeal = art::painted(0x1F6672);
inline constexpr art::Material showBlue = art::painted(0x2B4C94);

art::Place fairground();  // a booth on the left, the tent's door at x 520
art::Place bigTop();      // a hoarding right across, from y 112, with the artists' entrance in its middle
art::Place dressingRoom();
art::Place menagerie();
art::Place afterTheShow();

// These stand on their origin.
art::Picture circusTub(const art::Material& paint, double width = 260, double height = 130);
art::Picture wagon(const art::Material& paint, const art::Picture& behindBars = {});  // 440 by 340
art::Picture cannon();
art::Picture sideDrum();

// Where a wagon's bars are, and the bars themselves for any part of that.
inline constexpr Rect wagonCage{-190, -282, 380, 212};
art::Picture cageBars(const Rect& area);

// A knife thrower's wheel, around its origin.
art::Picture targetWheel();

}  // namespace vantorels::levels::zik::level12

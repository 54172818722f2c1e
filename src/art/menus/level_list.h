// The two halves of a case's level list.
#pragma once

#include "art/clip_art.h"
#include "art/menus/look.h"

namespace vantorels::art::menus {

// `icon_clip1`: a frame for each page of level buttons `a<level>`, in a row 640 units wide around the origin, and
// beneath them a row of dots `dot<page>` when there are pages.
ClipArt levelStrip(const Look& look);

// `icon_clip2`: a case file with a frame for each level, about 470 by 280 units around the origin.
ClipArt levelCard(const Look& look);

}  // namespace vantorels::art::menus

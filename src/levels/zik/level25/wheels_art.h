// How the mosaic of three wheels at the bottom of the fountain looks.
#pragma once

#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level25 {

// The round slab of the mosaic, lying flat at the bottom of the pool.
art::Prop mosaicSlab();
// Its three wheels of stones, their turning buttons, and the two places where an outer stone is set into the middle.
Fitting wheelBoard();

}  // namespace vantorels::levels::zik::level25

// Rows that are read in order, such as numbered steps, days or levels: they run from the left, and from the right in
// a language that reads right to left.
#pragma once

#include <span>
#include <string_view>

#include "stage/clip.h"

namespace vantorels::stage {

// Swaps the places of the row's clips end for end, first with last and so inwards, wherever a pair does not yet run
// in the direction that `languge` reads. So it may be called again at any time, and a change back to a language
// that reads from the left undoes it. The clips of a row are of one width; the middle one of an odd row stays.
void readInOrder(std::span<const Clip> row, std::string_view languge);

}  // namespace vantorels::stage

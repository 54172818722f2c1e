// Finds the texts that had to shrink too far to fit their boxes.
#pragma once

#include <string>
#include <vector>

#include "movie/movie.h"

namespace vantorels::test {

// One line for each text, on any frame or in the library, that is shrunk below 9 units or 55% of its size, or, if it
// stands on a face of its own as a button's word does, below 80%.
// Sizes are in the text's own units: a small copy of a close-up is not meant to be read.
std::vector<std::string> crampedTexts(const movie::Movie& movie);

}  // namespace vantorels::test

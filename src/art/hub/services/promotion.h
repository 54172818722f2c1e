// The movie that the promotion host serves.
#pragma once

#include <array>

#include "movie/movie.h"

namespace vantorels::art {

// The letter of the other game in each slot.
inline constexpr std::array<char, 4> promotedGames{'A', 'C', 'E', 'K'};
// Raise it whenever the movie changes, or players keep the copy that they have.
inline constexpr int promotionChangeId = 1;

movie::Movie promotionMovie();

}  // namespace vantorels::art

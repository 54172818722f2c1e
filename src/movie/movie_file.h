// A movie as a file: compressed, and signed together with its name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "movie/movie.h"
#include "movie/signature.h"

namespace vantorels::movie {

// No movie file is longer, so a download may stop here.
inline constexpr std::size_t mostMovieBytes = 4 << 20;

// Throws if the movie holds something that `readMovie` would refuse. If `earlier` is a file of this very movie it is
// given back, which is much quicker than making it again.
std::string writeMovie(const Movie& movie, const SecretKey& key, std::string_view earlier = {});

// Null unless the bytes are a sound movie that was signed under that name by the key's owner.
MoviePtr readMovie(std::string_view bytes, std::string_view expectedName, const PublicKey& key);

}  // namespace vantorels::movie

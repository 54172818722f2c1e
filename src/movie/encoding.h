// A movie's content as bytes, before it is compressed and signed. docs/movie-format.md has the layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "movie/byte_stream.h"
#include "movie/movie.h"

namespace vantorels::movie {

// Both throw UnsoundMovie. The name is not a part of the content.
std::string encode(const Movie& movie);
Movie decode(std::string_view bytes);

// A path's points lie on a grid of 2 to the minus n units, finer for a smaller path.
inline constexpr int coarsestGrid = 6;
inline constexpr int finestGrid = 20;

// The tags follow the order of the variants' alternatives.
enum class PaintTag : std::uint8_t { Color, Linear, Radial };
enum class MarkTag : std::uint8_t { Fill, Stroke, Text, Group };
enum class SymbolTag : std::uint8_t { Shape, TextField, Timeline };

}  // namespace vantorels::movie

// What the AMF 3 reader and writer agree on.
#pragma once

#include <cstdint>

namespace vantorels::storage::amf {

// The byte that opens a value. The format's other kinds (dates, XML, vectors and so on) have no place in a record.
enum class Marker : std::uint8_t { Undefined, Null, False, True, Integer, Double, String, Array = 9, Object };

// Integers have 29 bits, in two's complement.
inline constexpr int integerSpan = 1 << 29;
inline constexpr int leastInteger = -integerSpan / 2;
inline constexpr int mostInteger = integerSpan / 2 - 1;

// The low bits of the number that follows the marker of a string, an array or an object.
inline constexpr std::uint32_t inlineValue = 1;   // otherwise the rest is the index of an earlier one
inline constexpr std::uint32_t inlineTraits = 2;  // likewise for an object's description
inline constexpr std::uint32_t externalTraits = 4;
inline constexpr std::uint32_t dynamicTraits = 8;

}  // namespace vantorels::storage::amf

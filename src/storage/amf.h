// AMF 3, the encoding of save files, for the kinds of value that a record holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/value.h"

namespace vantorels::storage {

// Nothing unless the bytes are exactly one value. References are read as copies, so a value that holds itself is
// refused, as is one that would be absurdly deep or large.
std::optional<Value> readAmf(std::string_view bytes);

// An integer beyond the format's 29 bits is written as a real. A member whose key is empty cannot be told from the
// end of its object, and is left out.
std::string writeAmf(const Value& value);

}  // namespace vantorels::storage

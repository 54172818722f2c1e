// Numbers that are kept as text: versions, change ids and some values of the record.
#pragma once

#include <optional>
#include <string_view>

namespace vantorels::hub {

// Nothing unless the whole text is one finite number, with no exponent.
std::optional<double> decimal(std::string_view text);

}  // namespace vantorels::hub

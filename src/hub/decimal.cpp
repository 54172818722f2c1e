#include "hub/decimal.h"

#include <charconv>
#include <cmath>

namespace vantorels::hub {

std::optional<double> decimal(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace vantorels::hub

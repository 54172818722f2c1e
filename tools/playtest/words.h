// The words and numbers of a line of text.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/failure.h"

namespace vantorels::playtest {

inline constexpr std::string_view blanks = " \t\r";

// Empty pieces are left out.
inline std::vector<std::string> split(std::string_view text, std::string_view separators = blanks) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        pieces.emplace_back(text.substr(start, text.find_first_of(separators, start) - start));
        start += pieces.back().size();
    }
    return pieces;
}

template <typename Number>
std::optional<Number> asNumber(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc{} && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <typename Number>
Number toNumber(std::string_view word) {
    if (const auto number = asNumber<Number>(word)) return *number;
    throw Failure("'" + std::string(word) + "' is not a number that will do here");
}

}  // namespace vantorels::playtest

// Putting text into addresses.
#pragma once

#include <string>
#include <string_view>

namespace vantorels::platform {

// Every byte as %XX, except letters, digits, "-._~" and those in `kept`.
std::string percentEncoded(std::string_view text, std::string_view kept = {});

}  // namespace vantorels::platform

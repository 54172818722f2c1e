// Putting text into addresses, and telling what kind they are.
#pragma once

#include <string>
#include <string_view>

namespace vantorels::platform {

// Every byte as %XX, except letters, digits, "-._~" and those in `kept`.
std::string percentEncoded(std::string_view text, std::string_view kept = {});

// It starts with http:// or https://, in either case.
bool isWebAddress(std::string_view address);

}  // namespace vantorels::platform

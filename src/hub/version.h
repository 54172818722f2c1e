// How the running build names itself.
#pragma once

#include <string>
#include <string_view>

namespace vantorels::hub {

inline constexpr std::string_view bit = "-(64)";  // the build tag

inline std::string ver_bit(std::string_view version) {
    return std::string("v").append(version).append(bit);
}

}  // namespace vantorels::hub

// A condition on a level's progress.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantorels::levels {

// Flags that must all be set. With none, it is always met.
struct Needs {
    Needs() = default;
    Needs(const char* flag) : flags{flag} {}
    Needs(std::string_view flag) : flags{std::string(flag)} {}
    Needs(const std::string& flag) : flags{flag} {}
    Needs(std::initializer_list<std::string_view> all) : flags(all.begin(), all.end()) {}

    bool empty() const { return flags.empty(); }

    std::vector<std::string> flags;
};

}  // namespace vantorels::levels

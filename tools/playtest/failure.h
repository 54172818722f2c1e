// How a playtest goes wrong. The message says why, in words for the level's author.
#pragma once

#include <stdexcept>

namespace vantorels::playtest {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What was to be touched is not there for a finger. The game itself may be sound.
struct Unreachable : Failure {
    using Failure::Failure;
};

}  // namespace vantorels::playtest

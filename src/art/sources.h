// The data files that the art is made from.
#pragma once

#include <string>

namespace vantorels::art {

// The whole of a file below the project's folder. Throws if it cannot be read.
std::string readSource(const std::string& path);

}  // namespace vantorels::art

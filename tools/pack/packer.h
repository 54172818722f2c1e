// Draws, signs and writes the game's files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contents.h"

namespace vantorels::pack {

// Touches only the files that have changed. A file that fails does not stop the others: the result has one line for
// each, with its name and what went wrong.
std::vector<std::string> pack(const Contents& contents, const std::filesystem::path& folder,
                              const movie::SecretKey& key);

// These two throw if the key cannot be read or stored.
movie::SecretKey readKey(const std::filesystem::path& file);
movie::SecretKey readOrMakeKey(const std::filesystem::path& file);

}  // namespace vantorels::pack

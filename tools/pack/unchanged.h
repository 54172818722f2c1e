// Spares the packer from drawing every level again when one of them has been edited.
#pragma once

#include <filesystem>
#include <vector>

#include "contents.h"

namespace vantorels::pack {

// Takes out the movies that are in the folder already and none of whose inputs is newer than `lastPacked`. An input
// inside a movie's `ownFolder` counts for that movie alone, and any other input for all.
void leaveOutUnchanged(Contents& contents, const std::filesystem::path& folder,
                       const std::vector<std::filesystem::path>& inputs, std::filesystem::file_time_type lastPacked);

}  // namespace vantorels::pack

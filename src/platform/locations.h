// Where the game's files lie on this machine.
#pragma once

#include <filesystem>
#include <string>

namespace vantorels::platform {

// What the build writes, found from the running program's own location.
std::filesystem::path builtPackageFolder();
std::filesystem::path builtAssetsFolder();

// The player's files, by the XDG convention. These two throw when there is no home folder.
std::filesystem::path defaultSettingsFile();
std::filesystem::path defaultStorageFolder();

// The file: address of a file or folder.
std::string fileAddress(const std::filesystem::path& path);

}  // namespace vantorels::platform

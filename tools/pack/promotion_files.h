// The promotion host's two descriptions, as the build writes them into the default asset folder.
#pragma once

#include <string>
#include <string_view>

namespace vantorels::pack {

// Of the games in the promotion movie, with their default store pages.
std::string newReleaseDescription();
// It names that version as the latest of both builds.
std::string versionDescription(std::string_view version);

}  // namespace vantorels::pack

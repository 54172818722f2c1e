#include "unchanged.h"

#include <algorithm>
#include <set>

namespace vantorels::pack {

namespace fs = std::filesystem;

void leaveOutUnchanged(Contents& contents, const fs::path& folder, const std::vector<fs::path>& inputs,
                       fs::file_time_type lastPacked) {
    std::set<fs::path> changed;
    for (const fs::path& input : inputs) {
        if (fs::exists(input) && fs::last_write_time(input) < lastPacked) continue;
        const auto owner = std::ranges::find_if(contents.movies, [&input](const MovieFile& movie) {
            return !movie.ownFolder.empty() && input.native().find(movie.ownFolder) != std::string::npos;
        });
        if (owner == contents.movies.end()) return;
        changed.insert(owner->path);
    }
    std::erase_if(contents.movies, [&](const MovieFile& movie) {
        return !changed.contains(movie.path) && fs::exists(folder / movie.path);
    });
}

}  // namespace vantorels::pack

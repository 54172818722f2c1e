// What goes into the app package and onto the asset server.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "movie/movie_file.h"
#include "platform/package.h"

namespace vantorels::pack {

// Paths start at the output folder. A movie is signed under its file's name.
struct MovieFile {
    std::filesystem::path path;
    std::function<movie::Movie()> draw;
    std::size_t mostBytes = movie::mostMovieBytes;
    std::string ownFolder;  // of the sources that no other movie is drawn from, between slashes
};

struct PlainFile {
    std::filesystem::path path;
    std::string bytes;
};

struct Contents {
    std::vector<MovieFile> movies;
    std::vector<PlainFile> files;
};

Contents contentsOf(const platform::AppDescriptor& app);

}  // namespace vantorels::pack

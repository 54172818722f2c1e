#include "contents.h"

#include <stdexcept>

#include "art/hub/main_movie.h"
#include "art/hub/services/promotion.h"
#include "hub/services/descriptions.h"
#include "levels/common/series.h"
#include "platform/analytics.h"
#include "promotion_files.h"

#define LEVEL(series, folder, number)             \
    namespace vantorels::levels::series::folder { \
    movie::Movie draw();                          \
    }
#include "level_list.inc"
#undef LEVEL

namespace vantorels::pack {
namespace {

constexpr std::size_t mostLevelBytes = 1'000'000;

std::filesystem::path inPackage(std::string_view name) {
    return "package/" + std::string(name);
}

// `path` is what follows the server's base address.
std::filesystem::path onServer(std::string_view path) {
    return "assets" + std::string(path);
}

MovieFile levelMovie(const std::string& key, const std::string& folder, int number, movie::Movie (*draw)()) {
    const levels::Series* series = levels::findSeries(key);
    if (!series || number < 1 || number > series->levelCount)
        throw std::invalid_argument("there is no level " + std::to_string(number) + " in \"" + key + '"');
    const std::string name = series->movieName(number);
    return {.path = series->packaged(number) ? inPackage(name) : onServer(levels::levelMovieFolder) / name,
            .draw = draw,
            .mostBytes = mostLevelBytes,
            .ownFolder = "/src/levels/" + key + '/' + folder + '/'};
}

}  // namespace

Contents contentsOf(const platform::AppDescriptor& app) {
    Contents contents;
    contents.files.push_back({inPackage(platform::descriptorFile), app.json()});
    contents.movies.push_back({.path = inPackage(platform::mainMovieName), .draw = art::mainMovie});
    contents.files.push_back({inPackage(platform::servicesConfigurationFile),
                              platform::AnalyticsConfiguration{.projectId = "vantorels", .appId = app.id}.json()});

    contents.files.push_back({onServer(hub::newReleasePath), newReleaseDescription()});
    contents.files.push_back({onServer(hub::latestVersionPath), versionDescription(app.version)});
    contents.movies.push_back({.path = onServer(hub::promotionMoviePath), .draw = art::promotionMovie});

#define LEVEL(series, folder, number) \
    contents.movies.push_back(levelMovie(#series, #folder, number, levels::series::folder::draw));
#include "level_list.inc"
#undef LEVEL

    return contents;
}

}  // namespace vantorels::pack

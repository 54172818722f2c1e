#include "casemenus/level_loader.h"

#include <cmath>

#include "movie/movie_file.h"
#include "platform/package.h"

namespace vantorels::casemenus {
namespace {

constexpr stage::Millis weakConnectionAfter{25'000};

}  // namespace

LevelLoader::LevelLoader(const MenuContext& context, const levels::Series& series, int level, Outcomes outcomes)
    : context_(context),
      movieName_(series.movieName(level)),
      packaged_(series.packaged(level)),
      outcomes_(std::move(outcomes)),
      panel_(context.stage, context.hub.mcLoadMC()),
      weakTimer_(context.stage) {
    if (packaged_) {
        panel_.showAnimation();
    } else {
        panel_.showDownload();
        load();
    }
    context_.hub.setGameIDS(level);
    weakTimer_.after(weakConnectionAfter, [this] { panel_.showWeakSign(); });
}

void LevelLoader::loadFun() {
    if (packaged_) load();
}

void LevelLoader::load() {
    if (packaged_) return finish(context_.services.package.readMovie(movieName_));

    transfer_ = context_.services.web.get({
        .url = context_.hub.srcUrl() + movieName_,
        .mostBytes = movie::mostMovieBytes,
        .progress = [this](std::size_t loaded, std::size_t total) { loaderOnProgress(loaded, total); },
        .done =
            [this](const std::optional<std::string>& body) {
                finish(body ? movie::readMovie(*body, movieName_, context_.services.package.publicKey()) : nullptr);
            },
    });
}

void LevelLoader::loaderOnProgress(std::size_t loaded, std::size_t total) {
    if (total == 0) return;
    panel_.showPercent(static_cast<int>(std::lround(100 * static_cast<double>(loaded) / static_cast<double>(total))));
}

void LevelLoader::finish(const movie::MoviePtr& movie) {
    weakTimer_.cancel();
    if (movie && outcomes_.loaded(movie)) return panel_.hide();

    panel_.showFailure([this] { load(); },
                       [this] {
                           panel_.hide();
                           outcomes_.abandoned();
                       });
}

}  // namespace vantorels::casemenus

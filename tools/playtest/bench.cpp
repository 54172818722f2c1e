#include "playtest/bench.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "playtest/failure.h"
#include "playtest/walk.h"
#include "render/canvas.h"
#include "render/painter.h"

namespace vantorels::playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr render::PixelRect window{0, 0, 1920, 1080};

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double rounded(double figure) {
    return std::round(figure * 100) / 100;
}

double percentile(std::vector<double> times, double percent) {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return rounded(times[std::lround((times.size() - 1) * percent / 100)]);
}

// The unit of the budgets: one thread blends one opaque layer over the whole window.
double blendMillis() {
    const std::vector<std::uint32_t> layer(window.area(), 0xFF336699);
    const render::Surface source = render::surfaceOver(layer.data(), window.w, window.h);
    render::Image target = render::Image::transparent(window.w, window.h);
    const render::Canvas canvas(target, window, window);
    cairo_set_source_surface(canvas.cairo(), source.get(), 0, 0);

    std::vector<double> times(51);
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        cairo_paint(canvas.cairo());
        time = millisSince(start);
    }
    return percentile(times, 50);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return rounded(usage.ru_maxrss / 1024.0);
}

std::string screenOf(const Game& game) {
    if (game.level()) return "level/" + game.level().label();
    std::string screen = "hub/" + game.hub().label();
    for (const levels::Series& series : levels::allSeries) {
        const int frame = game.hub().find("game" + std::to_string(series.caseId)).frame();
        if (frame > 1) screen += "/" + std::string(series.key) + std::to_string(frame);
    }
    return screen;
}

class Stopwatch {
public:
    explicit Stopwatch(std::ostream* log) : log_(log) {}

    void afterSlice(const Game& game) {
        if (game.level() && !load_) load_ = millisSince(sliceStart_);

        const std::string screen = screenOf(game);
        std::vector<double>& kind = screen == screen_ ? frames_ : seen_.insert(screen).second ? newScreens_ : returns_;
        screen_ = screen;

        const Clock::time_point start = Clock::now();
        // Counting the paints that find nothing to do would flatter the median.
        if (!painter_.paint(game.stage()).empty()) {
            kind.push_back(millisSince(start));
            const char* name = &kind == &frames_ ? "frame" : &kind == &newScreens_ ? "new" : "return";
            if (log_) *log_ << rounded(kind.back()) << ' ' << name << ' ' << screen << '\n';
        }
        sliceStart_ = Clock::now();
    }

    std::string json(double blend) const {
        return nlohmann::ordered_json{{"blend_ms", blend},
                                      {"frames", frames_.size()},
                                      {"frame_ms_median", percentile(frames_, 50)},
                                      {"frame_ms_p99", percentile(frames_, 99)},
                                      {"new_screen_ms_median", percentile(newScreens_, 50)},
                                      {"new_screen_ms_max", percentile(newScreens_, 100)},
                                      {"return_ms_median", percentile(returns_, 50)},
                                      {"load_ms", rounded(load_.value_or(0))},
                                      {"peak_rss_mb", peakMegabytes()}}
            .dump();
    }

private:
    std::ostream* log_;
    render::Painter painter_{window.w, window.h};
    Clock::time_point sliceStart_ = Clock::now();
    std::string screen_;
    std::set<std::string> seen_;

    std::vector<double> frames_;
    std::vector<double> newScreens_;
    std::vector<double> returns_;  // first frames of screens that were seen before
    std::optional<double> load_;   // all that happened in the slice in which the level appeared
};

}  // namespace

std::string bench(const LevelName& level, const Walkthrough& steps, std::ostream* log) {
    const double blend = blendMillis();
    Stopwatch stopwatch(log);
    const Report report = walk(level, steps, {.afterSlice = [&](Game& game) { stopwatch.afterSlice(game); }});
    if (!report.finished) throw Failure(report.failure);
    return stopwatch.json(blend);
}

}  // namespace vantorels::playtest

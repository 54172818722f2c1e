#include "playtest/bench.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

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

// A figure from the process's status, such as the memory it holds now or the most it has held.
double megabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return rounded(std::stod(line.substr(key.size())) / 1024);
    }
    return 0;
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
    Stopwatch(render::Painter& painter, std::ostream* log) : log_(log), painter_(painter) {}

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
                                      {"peak_rss_mb", megabytes("VmHWM:")},
                                      {"left_rss_mb", megabytes("VmRSS:")},
                                      {"cached_mb", rounded(painter_.cachedBytes() / 1048576.0)}}
            .dump();
    }

private:
    std::ostream* log_;
    render::Painter& painter_;
    Clock::time_point sliceStart_ = Clock::now();
    std::string screen_;
    std::set<std::string> seen_;

    std::vector<double> frames_;
    std::vector<double> newScreens_;
    std::vector<double> returns_;  // first frames of screens that were seen before
    std::optional<double> load_;   // all that happened in the slice in which the level appeared
};

}  // namespace

Bench::Bench(std::ostream* log)
    : log_(log), blend_(blendMillis()), painter_(std::make_unique<render::Painter>(window.w, window.h)) {}

Bench::~Bench() = default;

std::string Bench::play(const LevelName& level, const Walkthrough& steps) {
    // Each level's peak is its own, not the highest of those before it.
    std::ofstream("/proc/self/clear_refs") << "5";
    Stopwatch stopwatch(*painter_, log_);
    const Report report = walk(level, steps, {.afterSlice = [&](Game& game) { stopwatch.afterSlice(game); }});
    if (!report.finished) throw Failure(report.failure);
    // The level and the game are gone; the window paints what comes next, and lets go of what only they showed.
    painter_->paint(stage::Stage());
    return stopwatch.json(blend_);
}

}  // namespace vantorels::playtest

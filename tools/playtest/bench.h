// Measures the painter: plays a walkthrough, painting every frame as a window of 1920 by 1080 would.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "playtest/level_name.h"
#include "playtest/walkthrough.h"

namespace vantorels::render {
class Painter;
}

namespace vantorels::playtest {

// Levels benched in turn share one painter, as they share the window in a game, so that what one leaves behind is
// seen in the figures of the next.
class Bench {
public:
    explicit Bench(std::ostream* log = nullptr);
    ~Bench();

    // The figures, as one JSON object. Each frame is also written to the log, if there is one, as a line of
    // milliseconds, kind and screen. Throws Failure if the level is not finished.
    std::string play(const LevelName& level, const Walkthrough& steps);

private:
    std::ostream* log_;
    double blend_;
    std::unique_ptr<render::Painter> painter_;
};

}  // namespace vantorels::playtest

// What it takes to show a movie. A few bytes can ask for a great deal: ten shapes that each hold the one before ten
// times are ten thousand million marks.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "movie/movie.h"

namespace vantorels::movie {

class Workload {
public:
    // Both throw UnsoundMovie if it asks for too much. Whatever it holds must have been admitted before.
    void admit(const Shape& shape);
    void admit(const Timeline& timeline);

private:
    // With everything inside counted as often as it is shown; for a timeline, on its worst frame.
    struct Cost {
        int depth = 0;
        std::int64_t clips = 0;
        std::int64_t pieces = 0;  // of paths and texts
        double magnification = 1;
    };

    Cost costOf(const Mark& mark) const;
    Cost costOf(const Placement& child) const;
    void record(const void* admitted, const Cost& cost);

    std::unordered_map<const void*, Cost> costs_;
};

}  // namespace vantorels::movie

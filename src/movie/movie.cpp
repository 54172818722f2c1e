#include "movie/movie.h"

#include <algorithm>

namespace vantorels::movie {

Pose Placement::poseAt(int frame) const {
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    const double fraction = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return blend(last.pose, next->pose, eased(next->ease, fraction));
}

}  // namespace vantorels::movie

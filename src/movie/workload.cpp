#include "movie/workload.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "movie/byte_stream.h"

namespace vantorels::movie {
namespace {

constexpr int mostDepth = 100;
constexpr std::int64_t mostClips = 50'000;
constexpr std::int64_t mostPieces = 5'000'000;
// Far beyond any drawing; it keeps the product of nested transforms finite.
constexpr double mostMagnification = 1e12;

double magnificationOf(const Matrix& matrix) {
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

}  // namespace

void Workload::admit(const Shape& shape) {
    Cost total;
    for (const Mark& mark : shape.marks()) {
        const Cost cost = costOf(mark);
        total.depth = std::max(total.depth, cost.depth + 1);
        total.pieces += cost.pieces + 1;
        total.magnification = std::max(total.magnification, cost.magnification);
    }
    record(&shape, total);
}

void Workload::admit(const Timeline& timeline) {
    Cost worst;
    std::map<int, Cost> changes;  // by frame
    for (const Placement& child : timeline.children) {
        const Cost cost = costOf(child);
        worst.depth = std::max(worst.depth, cost.depth + 1);
        worst.magnification = std::max(worst.magnification, cost.magnification);
        for (const auto& [frame, sign] : {std::pair(child.firstFrame, 1), std::pair(child.lastFrame + 1, -1)}) {
            changes[frame].clips += sign * (cost.clips + 1);
            changes[frame].pieces += sign * cost.pieces;
        }
    }
    Cost shown;
    for (const auto& [frame, change] : changes) {
        worst.clips = std::max(worst.clips, shown.clips += change.clips);
        worst.pieces = std::max(worst.pieces, shown.pieces += change.pieces);
    }
    worst.magnification *= std::max(1.0, std::abs(timeline.innerScaleY));
    record(&timeline, worst);
}

Workload::Cost Workload::costOf(const Mark& mark) const {
    return std::visit(Overloaded{[](const Text& text) { return Cost{.pieces = std::ssize(text.text)}; },
                                 [this](const Group& group) {
                                     Cost cost = costs_.at(group.shape.get());
                                     if (group.clip) cost.pieces += std::ssize(group.clip->verbs());
                                     cost.magnification *= magnificationOf(group.matrix);
                                     return cost;
                                 },
                                 [](const auto& drawn) { return Cost{.pieces = std::ssize(drawn.path.verbs())}; }},
                      mark);
}

Workload::Cost Workload::costOf(const Placement& child) const {
    Cost cost = std::visit(Overloaded{[](const TextFieldPtr& field) { return Cost{.pieces = std::ssize(field->text)}; },
                                      [this](const auto& shared) { return costs_.at(shared.get()); }},
                           child.symbol);
    double largest = 1;
    for (const Key& key : child.keys) largest = std::max(largest, magnificationOf(key.pose.matrix()));
    cost.magnification *= largest;
    return cost;
}

void Workload::record(const void* admitted, const Cost& cost) {
    require(cost.depth <= mostDepth, "shapes or clips are nested too deeply");
    require(cost.clips <= mostClips, "one frame holds too many clips");
    require(cost.pieces <= mostPieces, "one frame holds too much to paint");
    require(cost.magnification <= mostMagnification, "something is enlarged beyond reason");
    costs_[admitted] = cost;
}

}  // namespace vantorels::movie

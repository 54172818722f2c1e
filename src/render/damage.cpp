#include "render/damage.h"

#include <algorithm>

namespace vantorels::render {

Region DamageTracker::update(const std::vector<Layer>& layers) {
    ++paints_;
    std::vector<Trace> traces;
    trace(layers, {}, traces);

    // Layers that look as they did, and lie in the order they did, damage nothing.
    std::vector<PixelRect> damaged;
    auto unmatched = before_.begin();
    for (const Trace& now : traces) {
        const auto match = std::ranges::find(unmatched, before_.end(), now.look, &Trace::look);
        if (match == before_.end()) {
            damaged.push_back(now.box);
            continue;
        }
        for (; unmatched != match; ++unmatched) damaged.push_back(unmatched->box);
        ++unmatched;
    }
    for (; unmatched != before_.end(); ++unmatched) damaged.push_back(unmatched->box);

    before_ = std::move(traces);
    return Region(damaged);
}

void DamageTracker::trace(const std::vector<Layer>& layers, Fingerprint groups, std::vector<Trace>& traces) const {
    for (const Layer& layer : layers) {
        const Fingerprint look = groups.with(layer.node, layer.alpha);
        if (layer.isGroup()) {
            trace(layer.members, layer.window ? look.with(*layer.window, layer.matrix) : look, traces);
        } else if (layer.bitmap) {
            const Rect painted = layer.bitmap->boxAt(layer.fit).intersected(layer.box).rect();
            traces.push_back(
                {look.with(layer.bitmap->serial, layer.fit.matrix, painted).value(), layer.exposed.bounds()});
        } else {
            // Without a bitmap there is no telling whether it is the same picture.
            traces.push_back({look.with(paints_).value(), layer.exposed.bounds()});
        }
    }
}

}  // namespace vantorels::render

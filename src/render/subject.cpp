#include "render/subject.h"

#include "render/fingerprint.h"
#include "render/gradient.h"
#include "render/snapshot.h"

namespace vantorels::render {
namespace {

Fingerprint describe(const stage::Node& node, Fingerprint print, Subject& subject) {
    if (node.shape) subject.sources.push_back(node.shape);
    print = print.with(node.shape.get(), node.window().value_or(Rect{}), node.children.size());
    for (const auto& child : node.children) {
        print =
            child->visible ? describe(*child, print.with(child->matrix(), child->pose.alpha), subject) : print.with(0);
    }
    return print;
}

}  // namespace

Subject Subject::of(movie::ShapePtr shape) {
    return {.shape = shape, .key = Fingerprint().with(shape.get()).value(), .sources = {shape}};
}

Subject Subject::haloOf(const stage::Node& node, const Halo& halo) {
    Subject subject{.shape = snapshotOf(node), .halo = halo};
    const std::uint64_t color = premultiplied(halo.glow.color);
    subject.key = describe(node, Fingerprint().with(color, halo.reach(), halo.glow.inner), subject).value();
    return subject;
}

PixelRect Subject::box(const Matrix& toPixels) const {
    // An extent follows curves only roughly, and a resampled bitmap spreads a little.
    const Rect extent = toPixels(shape->extent());
    const PixelRect painted = PixelRect::touching(extent.inset(-extent.w / 100, -extent.h / 100));
    return painted.empty() ? painted : painted.grown(2 + (halo ? halo->reach() : 0));
}

}  // namespace vantorels::render

#include "render/painter.h"

#include <algorithm>

#include "render/bitmap_supplier.h"
#include "render/compose.h"
#include "render/damage.h"
#include "render/pages.h"
#include "render/typeset.h"
#include "stage/node.h"

namespace vantorels::render {
namespace {

// Room for a scene, which is about four layers deep, and a close-up.
std::size_t cacheSizeFor(const PixelRect& view) {
    constexpr std::size_t fullLayers = 5;
    constexpr std::size_t least = 12 << 20;
    return std::max(least, fullLayers * view.area() * sizeof(std::uint32_t));
}

}  // namespace

struct Painter::State {
    State(int width, int height)
        : image(Image::transparent(width, height)), cache(cacheSizeFor(image.box())), damage(image.box()) {}

    Image image;
    BitmapCache cache;
    DamageTracker damage;
    MotionWatch motions;
    Workers workers;

    // What the image shows.
    std::weak_ptr<const stage::Node> root;
    std::uint64_t revision = 0;
    bool settled = false;
};

Painter::Painter(int width, int height) : state_(std::make_unique<State>(width, height)) {
    returnLargeBlocks();
    loadFonts();
}

Painter::~Painter() = default;

void Painter::resize(int width, int height) {
    if (width != image().width || height != image().height) state_ = std::make_unique<State>(width, height);
}

PixelRect Painter::paint(const stage::Stage& stage) {
    State& state = *state_;
    const std::shared_ptr<const stage::Node> root = stage.root().node();
    if (state.root.lock() != root) {
        state.motions = {};
    } else if (state.settled && state.revision == stage.revision()) {
        return {};
    }

    const PixelRect view = state.image.box();
    state.cache.beginPaint();
    state.motions.beginPaint(stage);
    std::vector<Layer> layers = layersOf(*root, view, state.motions);
    BitmapSupplier supplier(state.cache, state.workers, view);
    const Region covered = supplier.supplyAll(layers);
    const Region damage = state.damage.update(layers);

    const std::vector<PixelRect> bands = damage.bounds().bands();
    state.workers.forEach(bands.size(), [&](std::size_t index) {
        const PixelRect area = damage.boundsWithin(bands[index]);
        if (!area.empty()) compose(layers, covered, area, state.image);
    });

    state.root = root;
    state.revision = stage.revision();
    state.settled = supplier.exact();
    return damage.bounds();
}

const Image& Painter::image() const {
    return state_->image;
}

bool Painter::settled() const {
    return state_->settled;
}

std::size_t Painter::cachedBytes() const {
    return state_->cache.bytes();
}

std::size_t Painter::mostCachedBytes() const {
    return state_->cache.mostBytes();
}

}  // namespace vantorels::render

#include "render/bitmap_supplier.h"

#include <ranges>

#include "render/canvas.h"

namespace vantorels::render {

Region BitmapSupplier::supplyAll(std::vector<Layer>& layers) {
    Region covered;
    expose(layers, covered);
    fillOrders();
    return covered;
}

void BitmapSupplier::expose(std::vector<Layer>& layers, Region& covered) {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        layer->exposed = Region(layer->box);
        layer->exposed.remove(covered);
        if (layer->exposed.empty()) continue;

        if (layer->isGroup()) {
            // Its members hide one another, but nothing outside it.
            Region coveredWithin = covered;
            expose(layer->members, coveredWithin);
            continue;
        }
        supply(*layer);
        if (!layer->bitmap) continue;
        layer->exposed = Region(layer->bitmap->boxAt(layer->fit).intersected(layer->box));
        layer->exposed.remove(covered);
        if (layer->alpha == 1 && !layer->bitmap->opaque.empty()) {
            covered.add(layer->bitmap->opaqueAt(layer->fit, layer->box));
        }
    }
    std::erase_if(layers, [](const Layer& layer) { return layer.exposed.empty(); });
}

void BitmapSupplier::supply(Layer& layer) {
    if (const auto match = cache_.find(layer.subject, layer.matrix, layer.box, layer.motion)) {
        layer.bitmap = match->bitmap;
        layer.fit = match->fit;
        exact_ = exact_ && match->fit.error == 0;
    } else {
        order(layer);
    }
}

void BitmapSupplier::order(Layer& layer) {
    const Subject& subject = layer.subject;
    const PixelRect whole = subject.box(layer.matrix);
    const PixelRect area = areaToPaint(layer, whole);
    // A halo takes in what lies just outside the area as well.
    const int reach = subject.halo ? subject.halo->reach() : 0;
    Drawing drawing(*subject.shape, layer.matrix, area.grown(reach));

    Bitmap* bitmap = cache_.add(subject, drawing.ink().empty() ? PixelRect{} : drawing.ink().grown(reach));
    if (!bitmap) {
        // Slow but right. Only a halo, which needs a bitmap to be blurred in, is left out.
        if (!subject.halo) layer.drawing = std::move(drawing);
        return;
    }
    bitmap->matrix = layer.matrix;
    if (area != whole) bitmap->crop = area;
    layer.bitmap = bitmap;
    orders_.push_back({bitmap, std::move(drawing), subject});
    // Small bitmaps wait, to be shared out together. A large one may hide the layers that come next.
    if (large(*bitmap)) fillOrders();
}

// What lies out of view is worth painting if there is little of it, or if it may be about to come into view.
PixelRect BitmapSupplier::areaToPaint(const Layer& layer, const PixelRect& whole) const {
    if (layer.motion == Motion::Resting) return whole.area() <= view_.area() / 4 ? whole : whole.intersected(view_);
    return whole.area() <= 2 * view_.area() ? whole : whole.intersected(view_.grown(view_.h / 4));
}

bool BitmapSupplier::large(const Bitmap& bitmap) const {
    return bitmap.box.area() >= view_.area() / 16;
}

void BitmapSupplier::fillOrders() {
    std::vector<std::pair<const Order*, PixelRect>> jobs;
    for (const Order& order : orders_ | std::views::reverse) {
        for (const PixelRect& band : order.drawing.ink().bands()) jobs.emplace_back(&order, band);
    }
    workers_.forEach(jobs.size(), [&](std::size_t index) {
        const auto& [order, band] = jobs[index];
        Canvas canvas(order->bitmap->image, order->bitmap->box, band);
        order->drawing.paint(canvas);
    });

    std::erase_if(orders_, [this](const Order& order) { return !order.subject.halo && !large(*order.bitmap); });
    workers_.forEach(orders_.size(), [this](std::size_t index) {
        const Order& order = orders_[index];
        if (order.subject.halo) {
            order.subject.halo->replace(order.bitmap->image);
        } else {
            order.bitmap->findOpaque();
        }
    });
    orders_.clear();
}

}  // namespace vantorels::render

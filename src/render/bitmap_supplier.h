// Gets the layers of one paint their pixels. It works from front to back, so that what is hidden is never rasterised.
#pragma once

#include <vector>

#include "render/bitmap_cache.h"
#include "render/layer.h"
#include "render/workers.h"

namespace vantorels::render {

class BitmapSupplier {
public:
    BitmapSupplier(BitmapCache& cache, Workers& workers, const PixelRect& view)
        : cache_(cache), workers_(workers), view_(view) {}

    // Removes the layers that cannot be seen. Returns the pixels that the others cover for certain.
    Region supplyAll(std::vector<Layer>& layers);

    // No bitmap stands in for one that would have been a little different.
    bool exact() const { return exact_; }

private:
    struct Order {
        Bitmap* bitmap;
        Drawing drawing;
        Subject subject;
    };

    void expose(std::vector<Layer>& layers, Region& covered);
    void supply(Layer& layer);
    void order(Layer& layer);
    PixelRect areaToPaint(const Layer& layer, const PixelRect& whole) const;
    bool large(const Bitmap& bitmap) const;
    void fillOrders();

    BitmapCache& cache_;
    Workers& workers_;
    PixelRect view_;
    std::vector<Order> orders_;
    bool exact_ = true;
};

}  // namespace vantorels::render

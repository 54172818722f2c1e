// Keeps bitmaps for reuse, up to a number of bytes. It keeps no shape alive.
#pragma once

#include <list>
#include <unordered_map>

#include "render/bitmap.h"
#include "render/subject.h"

namespace vantorels::render {

// A bitmap that has been handed out stays valid until the next paint begins.
class BitmapCache {
public:
    struct Match {
        const Bitmap* bitmap = nullptr;
        Fit fit;
    };

    // It goes beyond `usualBytes` only for a screen that needs more by itself, and never beyond twice that.
    explicit BitmapCache(std::size_t usualBytes) : usualBytes_(usualBytes) {}

    // Forgets the bitmaps of dead shapes, whose addresses may be in use again, and those unlikely to be wanted.
    void beginPaint();

    // The bitmap that fits best, if any does.
    std::optional<Match> find(const Subject& subject, const Matrix& toPixels, const PixelRect& wanted, Motion motion);
    // A blank bitmap over `box`, for the caller to paint; null if the bitmaps of this paint leave no room for it.
    Bitmap* add(const Subject& subject, const PixelRect& box);

    std::size_t bytes() const { return bytes_; }
    std::size_t mostBytes() const { return 2 * usualBytes_; }

private:
    struct Entry {
        Bitmap bitmap;
        std::uint64_t lastUsed = 0;
    };
    struct Shelf {
        std::vector<std::weak_ptr<const movie::Shape>> sources;
        std::size_t spares = 0;    // how many bitmaps it may hold beyond those in use
        std::list<Entry> entries;  // the most recently used first
    };

    bool makeRoom(std::size_t bytes);
    void dropOldest(Shelf& shelf);

    std::unordered_map<std::uint64_t, Shelf> shelves_;
    std::size_t usualBytes_;
    std::size_t allowance_ = 0;  // for this paint
    std::size_t bytes_ = 0;
    std::uint64_t paint_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace vantorels::render

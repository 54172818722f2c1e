#include "render/bitmap_cache.h"

#include <algorithm>

#include <malloc.h>

namespace vantorels::render {
namespace {

// Enough for a prop in its scene and in its close-up; too few for a thing that is turned by hand to flood the cache.
constexpr std::size_t sparesPerShape = 3;

std::size_t costOf(const PixelRect& box) {
    constexpr std::size_t overhead = 512;
    return box.area() * sizeof(std::uint32_t) + overhead;
}

}  // namespace

void BitmapCache::beginPaint() {
    const std::size_t bytesBefore = bytes_;
    std::size_t needed = 0;
    for (auto next = shelves_.begin(); next != shelves_.end();) {
        Shelf& shelf = next->second;
        const bool dead = std::ranges::any_of(shelf.sources, [](const auto& source) { return source.expired(); });
        const std::size_t inUse = std::ranges::count(shelf.entries, paint_, &Entry::lastUsed);
        while (shelf.entries.size() > (dead ? 0 : inUse + shelf.spares)) dropOldest(shelf);
        for (const Entry& entry : shelf.entries) needed += entry.lastUsed == paint_ ? costOf(entry.bitmap.box) : 0;
        next = shelf.entries.empty() ? shelves_.erase(next) : std::next(next);
    }
    // A level has ended. The next one's bitmaps would not quite fit the holes left in the heap, and it would creep.
    if (bytesBefore - bytes_ > usualBytes_ / 2) malloc_trim(0);
    // With no room to spare, each new bitmap would push out one that this same paint is about to ask for.
    allowance_ = std::clamp(needed + needed / 4, usualBytes_, mostBytes());
    ++paint_;
}

std::optional<BitmapCache::Match> BitmapCache::find(const Subject& subject, const Matrix& toPixels,
                                                    const PixelRect& wanted, Motion motion) {
    const auto shelf = shelves_.find(subject.key);
    if (shelf == shelves_.end()) return {};

    std::list<Entry>& entries = shelf->second.entries;
    auto best = entries.end();
    Fit bestFit;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const std::optional<Fit> fit = entry->bitmap.fitFor(toPixels, wanted, motion);
        // Among equals the oldest wins, so that a picture at rest keeps its bitmap.
        if (fit && (best == entries.end() ||
                    std::pair(fit->error, entry->bitmap.serial) < std::pair(bestFit.error, best->bitmap.serial))) {
            best = entry;
            bestFit = *fit;
        }
    }
    if (best == entries.end()) return {};
    best->lastUsed = paint_;
    entries.splice(entries.begin(), entries, best);
    return Match{&best->bitmap, bestFit};
}

Bitmap* BitmapCache::add(const Subject& subject, const PixelRect& box) {
    if (!makeRoom(costOf(box))) return nullptr;
    Shelf& shelf = shelves_[subject.key];
    shelf.sources = subject.sources;
    // A halo is another subject whenever anything inside it moves.
    shelf.spares = subject.halo ? 0 : sparesPerShape;
    shelf.entries.push_front({{.serial = ++serial_, .box = box, .image = Image::transparent(box.w, box.h)}, paint_});
    bytes_ += costOf(box);
    return &shelf.entries.front().bitmap;
}

bool BitmapCache::makeRoom(std::size_t bytes) {
    while (bytes_ + bytes > allowance_) {
        Shelf* victim = nullptr;
        std::uint64_t oldest = paint_;
        for (auto& [key, shelf] : shelves_) {
            if (shelf.entries.empty() || shelf.entries.back().lastUsed >= oldest) continue;
            victim = &shelf;
            oldest = shelf.entries.back().lastUsed;
        }
        if (!victim) return bytes_ + bytes <= mostBytes();
        dropOldest(*victim);
    }
    return true;
}

void BitmapCache::dropOldest(Shelf& shelf) {
    bytes_ -= costOf(shelf.entries.back().bitmap.box);
    shelf.entries.pop_back();
}

}  // namespace vantorels::render

// Pixels in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "render/pages.h"
#include "render/pixel_rect.h"

namespace vantorels::render {

// Premultiplied ARGB, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, PageAllocator<std::uint32_t>> pixels;

    static Image transparent(int width, int height);

    PixelRect box() const { return {0, 0, width, height}; }
    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
};

bool writePng(const Image& image, const std::filesystem::path& file);

}  // namespace vantorels::render

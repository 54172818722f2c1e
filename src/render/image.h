// Pixels in memory, and rectangles of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vantorels::render {

// Premultiplied ARGB, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

bool writePng(const Image& image, const std::filesystem::path& file);

}  // namespace vantorels::render

// Paints a display tree into pixels. The window and headless screenshots use this same painter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "stage/stage.h"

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

class Painter {
public:
    Painter(int width, int height);
    ~Painter();

    void resize(int width, int height);
    // Brings the image up to date with the stage, stretched to fill it, and returns the part that changed.
    PixelRect paint(const stage::Stage& stage);
    const Image& image() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

bool writePng(const Image& image, const std::filesystem::path& file);

}  // namespace vantorels::render

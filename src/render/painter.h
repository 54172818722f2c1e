// Paints a display tree into pixels. The window and headless screenshots use this same painter.
#pragma once

#include <memory>

#include "render/image.h"
#include "stage/stage.h"

namespace vantorels::render {

class Painter {
public:
    Painter(int width, int height);
    ~Painter();

    void resize(int width, int height);
    // Brings the image up to date with the stage, stretched to fill it, and returns the part that changed.
    PixelRect paint(const stage::Stage& stage);
    const Image& image() const;

    // Moving things are painted a little roughly. Until this is true, painting again may sharpen the picture even
    // though the stage has not changed.
    bool settled() const;
    // The memory held by bitmaps that are kept for reuse, and what it never exceeds.
    std::size_t cachedBytes() const;
    std::size_t mostCachedBytes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vantorels::render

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

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vantorels::render

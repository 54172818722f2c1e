// Screenshots, painted as the window paints.
#pragma once

#include <filesystem>

#include "render/painter.h"

namespace vantorels::playtest {

class Camera {
public:
    explicit Camera(double scale);  // pixels to a stage unit

    void shoot(const stage::Stage& stage, const std::filesystem::path& file);  // throws Failure

private:
    render::Painter painter_;
};

}  // namespace vantorels::playtest

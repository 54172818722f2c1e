#include "playtest/camera.h"

#include <cmath>

#include "playtest/failure.h"

namespace vantorels::playtest {

Camera::Camera(double scale) : painter_(std::lround(stageWidth * scale), std::lround(stageHeight * scale)) {}

void Camera::shoot(const stage::Stage& stage, const std::filesystem::path& file) {
    painter_.paint(stage);
    if (!render::writePng(painter_.image(), file)) throw Failure("cannot write " + file.string());
}

}  // namespace vantorels::playtest

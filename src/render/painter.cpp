#include "render/painter.h"

#include "render/rasterise.h"
#include "stage/node.h"

namespace vantorels::render {
namespace {

movie::Group flattened(const stage::Node& node) {
    std::vector<movie::Mark> marks;
    if (node.shape) marks.emplace_back(movie::Group{node.shape});
    for (const auto& child : node.children) {
        if (child->visible && child->pose.alpha > 0) marks.emplace_back(flattened(*child));
    }
    movie::Group group{std::make_shared<movie::Shape>(std::move(marks)), node.matrix(), node.pose.alpha};
    if (const auto w = node.window()) {
        group.clip = movie::Path()
                         .moveTo(w->at(0, 0))
                         .lineTo(w->at(1, 0))
                         .lineTo(w->at(1, 1))
                         .lineTo(w->at(0, 1))
                         .close()
                         .transformed(node.matrix());
    }
    return group;
}

}  // namespace

struct Painter::State {
    Image image;
};

Painter::Painter(int width, int height) : state_(std::make_unique<State>()) {
    resize(width, height);
}

Painter::~Painter() = default;

void Painter::resize(int width, int height) {
    state_->image = {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

PixelRect Painter::paint(const stage::Stage& stage) {
    Image& image = state_->image;
    image = rasterise(movie::Shape({flattened(*stage.root().node())}), stageRect, image.width, image.height);
    for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000;
    return {0, 0, image.width, image.height};
}

const Image& Painter::image() const {
    return state_->image;
}

}  // namespace vantorels::render

#include "render/layer.h"

#include <algorithm>
#include <cmath>

#include "stage/node.h"

namespace vantorels::render {
namespace {

constexpr double faintest = 0.5 / 255;

bool upright(const Matrix& matrix) {
    return std::abs(matrix.b) + std::abs(matrix.c) < 1e-9;
}

// Adds the members to `layers`, as a group only if they would look different one by one.
void addGroup(Layer group, std::vector<Layer>& layers) {
    if (!group.window && (group.alpha == 1 || group.members.size() == 1)) {
        for (Layer& member : group.members) {
            member.alpha *= group.alpha;
            layers.push_back(std::move(member));
        }
        return;
    }
    for (const Layer& member : group.members) group.box = group.box.united(member.box);
    if (!group.box.empty()) layers.push_back(std::move(group));
}

class Collector {
public:
    Collector(MotionWatch& motions, double pixelsPerUnit) : motions_(motions), pixelsPerUnit_(pixelsPerUnit) {}

    void add(const stage::Node& node, const Matrix& outer, const PixelRect& view, std::vector<Layer>& layers) {
        if (!node.visible || !(node.pose.alpha > faintest)) return;
        const Place place = placeOf(node, outer);
        if (!place.matrix.invertible()) return;

        if (node.pose.alpha >= 1) {
            addGlowing(place, view, layers);
        } else {
            Layer group{.node = &node, .matrix = place.matrix, .alpha = node.pose.alpha};
            addGlowing(place, view, group.members);
            addGroup(std::move(group), layers);
        }
    }

private:
    struct Place {
        const stage::Node& node;
        Matrix matrix;
        Motion motion;
    };

    Place placeOf(const stage::Node& node, const Matrix& outer) {
        const Matrix matrix = outer * node.matrix();
        return {node, matrix, node.shape || node.glow ? motions_.observe(node, matrix) : Motion::Resting};
    }

    void addGlowing(const Place& place, const PixelRect& view, std::vector<Layer>& layers) {
        const std::optional<stage::Glow>& glow = place.node.glow;
        const auto addHalo = [&] {
            const Halo halo{{glow->color, glow->blur * pixelsPerUnit_, glow->inner}};
            addSubject(Subject::haloOf(place.node, halo), place, view, layers);
        };
        if (glow && !glow->inner) addHalo();
        addWindowed(place, view, layers);
        if (glow && glow->inner) addHalo();
    }

    void addWindowed(const Place& place, const PixelRect& view, std::vector<Layer>& layers) {
        const std::optional<Rect> window = place.node.window();
        if (!window) {
            addContent(place, view, layers);
        } else if (upright(place.matrix)) {
            addContent(place, view.intersected(PixelRect::nearest(place.matrix(*window))), layers);
        } else {
            Layer group{.node = &place.node, .matrix = place.matrix, .window = window};
            addContent(place, view.intersected(PixelRect::touching(place.matrix(*window))), group.members);
            addGroup(std::move(group), layers);
        }
    }

    void addContent(const Place& place, const PixelRect& view, std::vector<Layer>& layers) {
        if (view.empty()) return;
        if (place.node.shape) addSubject(Subject::of(place.node.shape), place, view, layers);
        for (const auto& child : place.node.children) add(*child, place.matrix, view, layers);
    }

    static void addSubject(Subject subject, const Place& place, const PixelRect& view, std::vector<Layer>& layers) {
        const PixelRect box = subject.box(place.matrix).intersected(view);
        if (box.empty()) return;
        layers.push_back({.node = &place.node,
                          .matrix = place.matrix,
                          .box = box,
                          .subject = std::move(subject),
                          .motion = place.motion});
    }

    MotionWatch& motions_;
    double pixelsPerUnit_;
};

}  // namespace

std::vector<Layer> layersOf(const stage::Node& root, const PixelRect& view, MotionWatch& motions) {
    const Matrix stretch{.a = view.w / stageWidth, .d = view.h / stageHeight};
    std::vector<Layer> layers;
    Collector(motions, std::sqrt(stretch.a * stretch.d)).add(root, stretch, view, layers);
    return layers;
}

}  // namespace vantorels::render

#include "art/props/prop.h"

namespace vantorels::art {
namespace {

Pose openPose(const Leaf& leaf) {
    const Point origin = openMatrix(leaf)(Point{});
    Pose pose = leaf.open;
    pose.x = origin.x;
    pose.y = origin.y;
    return pose;
}

}  // namespace

Matrix openMatrix(const Leaf& leaf) {
    return posed(leaf.hinge).matrix() * leaf.open.matrix() * posed(-leaf.hinge).matrix();
}

Prop Prop::showing(const Picture& picture) const {
    Prop prop = *this;
    prop.shown.fit(picture, cavity);
    return prop;
}

Prop still(const Picture& picture) {
    return {.body = picture};
}

Prop Prop::opened() const {
    Prop prop = *this;
    prop.body.add(contents);
    if (!shown.empty()) prop.body.add(light).add(shown);
    for (const Leaf& leaf : leaves) {
        if (leaf.open.alpha > 0) prop.body.add(leaf.reverse.empty() ? leaf.picture : leaf.reverse, openPose(leaf));
    }
    if (!shown.empty()) prop.light = {};
    prop.contents = prop.shown = {};
    prop.leaves.clear();
    return prop;
}

Picture Prop::closed() const {
    Picture picture = body;
    // The leaf that carries the fittings lies over the others.
    const std::size_t lowest = faceOnLeaf ? 1 : 0;
    for (std::size_t layer = 0; layer < leaves.size(); ++layer)
        picture.add(leaves[(lowest + layer) % leaves.size()].picture);
    return picture.add(front);
}

}  // namespace vantorels::art

// What a bitmap can be made of: a shape, or the halo around one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "movie/shape.h"
#include "render/halo.h"

namespace vantorels::render {

struct Subject {
    movie::ShapePtr shape;
    std::optional<Halo> halo;
    // Equal for subjects that look alike. It is made from the addresses of the sources, and so means nothing once
    // one of them has died.
    std::uint64_t key = 0;
    std::vector<std::weak_ptr<const movie::Shape>> sources;

    static Subject of(movie::ShapePtr shape);
    static Subject haloOf(const stage::Node& node, const Halo& halo);

    // All pixels that it may paint on.
    PixelRect box(const Matrix& toPixels) const;
};

}  // namespace vantorels::render

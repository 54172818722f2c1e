// Feeds the movie reader behind the signature and the compression, which random bytes would never get past. What it
// accepts is put to use, and must survive being written and read again.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "movie/encoding.h"

namespace {

using namespace vantorels::movie;

void use(const Timeline& timeline, int frame) {
    for (const Placement& child : timeline.children) {
        if (frame < child.firstFrame || frame > child.lastFrame) continue;
        if (!std::isfinite(child.poseAt(frame).matrix().a)) std::abort();
        std::visit(
            Overloaded{[](const ShapePtr& shape) {
                           if (!std::isfinite(shape->extent().w + shape->extent().h)) std::abort();
                           shape->touchedAt(shape->bounds().centre());
                       },
                       [](const TextFieldPtr&) {}, [&](const TimelinePtr& inner) { use(*inner, child.startFrame); }},
            child.symbol);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Movie movie;
    try {
        movie = decode({reinterpret_cast<const char*>(data), size});
    } catch (const UnsoundMovie&) {
        return 0;
    }
    use(*movie.root, 1);
    decode(encode(movie));
    return 0;
}

// Ownership of an object that a C library made.
#pragma once

#include <memory>

namespace vantorels::render {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

}  // namespace vantorels::render

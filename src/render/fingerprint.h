// A 64-bit digest of some numbers and addresses, to tell cheaply whether a thing is as it was.
#pragma once

#include <bit>
#include <cstdint>

#include "movie/geometry.h"

namespace vantorels::render {

class Fingerprint {
public:
    template <typename... Values>
    Fingerprint with(const Values&... values) const {
        Fingerprint result = *this;
        (result.add(values), ...);
        return result;
    }

    std::uint64_t value() const { return value_; }

private:
    void add(std::uint64_t bits) {
        value_ = (value_ ^ bits) * 0x9E3779B97F4A7C15U;
        value_ = (value_ ^ value_ >> 32) * 0xD6E8FEB86659FD93U;
        value_ ^= value_ >> 32;
    }
    void add(int number) { add(static_cast<std::uint64_t>(number)); }
    void add(double number) { add(std::bit_cast<std::uint64_t>(number)); }
    void add(const void* address) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address))); }
    void add(const Rect& r) { *this = with(r.x, r.y, r.w, r.h); }
    void add(const Matrix& m) { *this = with(m.a, m.b, m.c, m.d, m.tx, m.ty); }

    std::uint64_t value_ = 1;
};

}  // namespace vantorels::render

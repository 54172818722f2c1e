// What things are made of: a colour in light, half light and shade. The light always comes from the upper left.
#pragma once

#include "movie/shape.h"

namespace vantorels::art {

using movie::Color;
using movie::Paint;
using movie::rgb;

inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color black = rgb(0x000000);
inline constexpr Color ink = rgb(0x1B120C);  // outlines
inline constexpr Color lamplight = rgb(0xFFD98A);

constexpr Color mix(Color from, Color to, double fraction) {
    const auto channel = [fraction](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * fraction + 0.5); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

struct Material {
    Color light;
    Color base;
    Color dark;

    constexpr Material lighter(double amount = 0.2) const { return towards(rgb(0xFFF6E0), amount); }
    constexpr Material darker(double amount = 0.3) const { return towards(rgb(0x0A0810), amount); }
    constexpr Material towards(Color color, double amount) const {
        return {mix(light, color, amount), mix(base, color, amount), mix(dark, color, amount)};
    }
};

// A painted surface of that colour.
constexpr Material painted(std::uint32_t hex) {
    return {mix(rgb(hex), rgb(0xFFF6E0), 0.3), rgb(hex), mix(rgb(hex), rgb(0x0A0810), 0.42)};
}

inline constexpr Material gold{rgb(0xFFEBA0), rgb(0xE5B23C), rgb(0x98661A)};
inline constexpr Material brass{rgb(0xF1D488), rgb(0xC4963A), rgb(0x76521B)};
inline constexpr Material copper{rgb(0xF3B088), rgb(0xBF6A3A), rgb(0x6E3419)};
inline constexpr Material bronze{rgb(0xC2A06A), rgb(0x86653A), rgb(0x46321A)};
inline constexpr Material silver{rgb(0xFAFCFF), rgb(0xBFC8D2), rgb(0x737E8C)};
inline constexpr Material steel{rgb(0xC3CEDA), rgb(0x8593A3), rgb(0x48535F)};
inline constexpr Material iron{rgb(0x6B7887), rgb(0x47515E), rgb(0x272D36)};
inline constexpr Material rust{rgb(0xB5734A), rgb(0x84452A), rgb(0x4A2416)};
inline constexpr Material pine{rgb(0xDDB57C), rgb(0xB98A50), rgb(0x7D5730)};
inline constexpr Material oak{rgb(0xA9733F), rgb(0x80502A), rgb(0x4F2F17)};
inline constexpr Material walnut{rgb(0x7A4B2B), rgb(0x57321B), rgb(0x331C0F)};
inline constexpr Material mahogany{rgb(0x91432E), rgb(0x68291C), rgb(0x3A140E)};
inline constexpr Material ebony{rgb(0x3A332F), rgb(0x221D1B), rgb(0x0F0C0B)};
inline constexpr Material stone{rgb(0xA5A39B), rgb(0x7A7973), rgb(0x4A4A48)};
inline constexpr Material sandstone{rgb(0xE2C593), rgb(0xBF9B62), rgb(0x81623A)};
inline constexpr Material marble{rgb(0xFFFDF6), rgb(0xE0DCD2), rgb(0xA39F98)};
inline constexpr Material clay{rgb(0xDA8C5E), rgb(0xB15F38), rgb(0x70371F)};
inline constexpr Material paper{rgb(0xF8EFD4), rgb(0xEBDBB0), rgb(0xCDB680)};
inline constexpr Material leather{rgb(0xA5673E), rgb(0x784223), rgb(0x472412)};
inline constexpr Material rubber{rgb(0x585C63), rgb(0x33363B), rgb(0x17181B)};
inline constexpr Material glass{rgb(0xE6FAFF), rgb(0xA3D5E3), rgb(0x5B94AB)};
inline constexpr Material ruby{rgb(0xFF8A78), rgb(0xD6362F), rgb(0x821520)};
inline constexpr Material amber{rgb(0xFFC777), rgb(0xF08A24), rgb(0xA34C0E)};
inline constexpr Material lemon{rgb(0xFFF7A6), rgb(0xF5D431), rgb(0xB08A10)};
inline constexpr Material emerald{rgb(0x96E58C), rgb(0x38A64E), rgb(0x175E30)};
inline constexpr Material jade{rgb(0x8FE6D2), rgb(0x2BA593), rgb(0x135C58)};
inline constexpr Material sapphire{rgb(0x8FCBFF), rgb(0x3A7FDB), rgb(0x1C3F8C)};
inline constexpr Material amethyst{rgb(0xD5A6F5), rgb(0x9151C7), rgb(0x50257C)};
inline constexpr Material rose{rgb(0xFFC2D6), rgb(0xEC6F9F), rgb(0xA02F60)};

Paint gradient(Point from, Point to, Color first, Color last);
Paint downwards(const Rect& area, Color top, Color bottom);
Paint radial(Point centre, double radius, Color inner, Color outer);

Paint flatLit(const Material& material, const Rect& area);    // a flat face
Paint roundLit(const Material& material, const Rect& area);   // a ball or a dome
Paint columnLit(const Material& material, const Rect& area);  // an upright cylinder
Paint rollerLit(const Material& material, const Rect& area);  // a lying cylinder

}  // namespace vantorels::art

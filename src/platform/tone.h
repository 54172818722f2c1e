// The synthesiser: one note, while it sounds.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "movie/sound.h"

namespace vantorels::platform {

inline constexpr int samplesPerSecond = 44100;

// Sound is made a block at a time. Within one, pitches hold still and levels move in straight lines.
inline constexpr int samplesPerBlock = 64;
inline constexpr double secondsPerBlock = 1.0 * samplesPerBlock / samplesPerSecond;
using SoundBlock = std::array<float, samplesPerBlock>;

class Tone {
public:
    explicit Tone(const movie::Note& note);

    bool ended() const { return age_ >= note_.length; }
    void addNextBlock(SoundBlock& block);

private:
    struct Partial {
        double multiple;  // of the note's pitch
        double level;
        double fading;  // how much faster than the note it dies away, a second
    };

    static std::span<const Partial> partialsOf(movie::Wave wave);
    double levelAt(double age) const;
    void addPartials(SoundBlock& block, double pitch);
    void addNoise(SoundBlock& block, double pitch);

    movie::Note note_;
    double age_ = 0;     // seconds
    double cycles_ = 0;  // of the note's own pitch, so far
    std::uint32_t noise_;
    std::array<double, 2> filtered_{};
};

}  // namespace vantorels::platform

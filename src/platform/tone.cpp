#include "platform/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorels::platform {
namespace {

constexpr double highestPitch = 0.4 * samplesPerSecond;

// Also mends what is not a number.
double within(double value, double least, double most) {
    return value > least ? std::min(value, most) : least;
}

movie::Note playable(movie::Note note) {
    constexpr double quickestRise = 0.0015;  // any quicker clicks
    note.length = within(note.length, 2 * quickestRise, 60);
    note.attack = within(note.attack, quickestRise, note.length - quickestRise);
    note.pitch = within(note.pitch, 10, highestPitch);
    note.glide = within(note.glide, 0.01, 100);
    note.volume = within(note.volume, 0, 1);
    return note;
}

// The sine of so many turns, to a part in three thousand. Unlike std::sin, a loop of these is vectorised.
float sineOf(float turns) {
    const float phase = 0.5F - (turns - static_cast<float>(static_cast<int>(turns)));
    const float square = phase * phase;
    return phase * (0.25F - square) * (25.13218F + square * (-64.80986F + square * (66.69330F - square * 32.85163F)));
}

}  // namespace

Tone::Tone(const movie::Note& note)
    : note_(playable(note)),
      noise_(static_cast<std::uint32_t>(note_.pitch * 1000 + within(note.start, 0, 1e3) * 1e6)) {}

std::span<const Tone::Partial> Tone::partialsOf(movie::Wave wave) {
    static constexpr Partial sine[] = {{1, 1, 0}};
    static constexpr Partial triangle[] = {{1, 0.85, 0}, {3, -0.85 / 9, 0}, {5, 0.85 / 25, 0}, {7, -0.85 / 49, 0}};
    static constexpr Partial bell[] = {{1, 0.8, 0}, {2, 0.25, 3}, {3.01, 0.12, 7}, {5.43, 0.06, 16}};
    static constexpr Partial pluck[] = {{1, 0.7, 1}, {2, 0.35, 3}, {3, 0.2, 6}, {4, 0.1, 10}, {6, 0.05, 18}};
    switch (wave) {
        case movie::Wave::Triangle: return triangle;
        case movie::Wave::Bell: return bell;
        case movie::Wave::Pluck: return pluck;
        default: return sine;
    }
}

double Tone::levelAt(double age) const {
    if (age < note_.attack) {
        const double risen = age / note_.attack;
        return note_.volume * risen * risen * (3 - 2 * risen);
    }
    const double left = std::max(0.0, (note_.length - age) / (note_.length - note_.attack));
    return note_.volume * left * left;
}

void Tone::addNextBlock(SoundBlock& block) {
    const double pitch = note_.glide == 1 ? note_.pitch : note_.pitch * std::pow(note_.glide, age_ / note_.length);
    if (note_.wave == movie::Wave::Noise) {
        addNoise(block, pitch);
    } else {
        addPartials(block, pitch);
    }
    age_ += secondsPerBlock;
    cycles_ += pitch * secondsPerBlock;
}

void Tone::addPartials(SoundBlock& block, double pitch) {
    const double end = age_ + secondsPerBlock;
    for (const Partial& partial : partialsOf(note_.wave)) {
        if (pitch * partial.multiple > highestPitch) break;
        const auto level = [&](double age) {
            return static_cast<float>(levelAt(age) * partial.level * std::exp(-partial.fading * age));
        };
        constexpr float inaudible = 1e-6F;
        const float first = level(age_);
        const float last = level(end);
        if (std::abs(first) + std::abs(last) < inaudible) continue;

        const float rise = (last - first) / samplesPerBlock;
        const double cycles = cycles_ * partial.multiple;
        const auto phase = static_cast<float>(cycles - std::floor(cycles));
        const auto step = static_cast<float>(pitch * partial.multiple / samplesPerSecond);
        for (int i = 0; i < samplesPerBlock; ++i) block[i] += (first + rise * i) * sineOf(phase + step * i);
    }
}

void Tone::addNoise(SoundBlock& block, double pitch) {
    const double opening = 1 - std::exp(-2 * std::numbers::pi * pitch / samplesPerSecond);
    // The less that the filter lets through, the more it is made up for.
    const double gain = 1.2 / std::sqrt(opening);
    const double first = gain * levelAt(age_);
    const double rise = (gain * levelAt(age_ + secondsPerBlock) - first) / samplesPerBlock;
    for (int i = 0; i < samplesPerBlock; ++i) {
        noise_ = noise_ * 1664525U + 1013904223U;
        filtered_[0] += opening * (noise_ / 2147483648.0 - 1 - filtered_[0]);
        filtered_[1] += opening * (filtered_[0] - filtered_[1]);
        block[i] += static_cast<float>((first + rise * i) * filtered_[1]);
    }
}

}  // namespace vantorels::platform

#include "art/sounds.h"

#include <algorithm>

#include "art/picture.h"

namespace vantorels::art::sounds {
namespace {

using movie::Note;
using enum movie::Wave;

SoundPtr effect(std::vector<Note> notes) {
    double length = 0;
    for (const Note& note : notes) length = std::max(length, note.start + note.length);
    return std::make_shared<const movie::Sound>(movie::Sound{std::move(notes), length});
}

Note chime(double start, double pitch, double length, double volume) {
    return {.wave = Bell, .start = start, .length = length, .pitch = pitch, .volume = volume};
}

Note knock(double start, double pitch) {
    return {.start = start, .length = 0.12, .pitch = pitch, .glide = 0.6, .volume = 0.35, .attack = 0.002};
}

}  // namespace

SoundPtr click() {
    return effect({{.wave = Triangle, .length = 0.06, .pitch = 720, .glide = 0.6, .volume = 0.2, .attack = 0.002},
                   {.wave = Noise, .length = 0.025, .pitch = 3000, .volume = 0.08, .attack = 0.001}});
}

SoundPtr collect() {
    return effect({chime(0, 784, 0.3, 0.16), chime(0.07, 988, 0.3, 0.16), chime(0.14, 1319, 0.55, 0.18)});
}

SoundPtr whoosh() {
    return effect({{.wave = Noise, .length = 0.34, .pitch = 450, .glide = 3.5, .volume = 0.18, .attack = 0.13}});
}

SoundPtr slide() {
    return effect({{.wave = Noise, .length = 0.24, .pitch = 900, .glide = 0.6, .volume = 0.18, .attack = 0.05},
                   knock(0.18, 240)});
}

SoundPtr cupboard() {
    return effect(
        {knock(0, 320),
         {.wave = Triangle, .start = 0.06, .length = 0.38, .pitch = 210, .glide = 1.55, .volume = 0.09, .attack = 0.12},
         {.wave = Noise, .start = 0.06, .length = 0.36, .pitch = 600, .volume = 0.08, .attack = 0.1},
         knock(0.42, 150)});
}

SoundPtr drawer() {
    return effect(
        {{.wave = Noise, .length = 0.4, .pitch = 320, .glide = 1.6, .volume = 0.26, .attack = 0.09}, knock(0.33, 170)});
}

SoundPtr refused() {
    return effect(
        {{.wave = Triangle, .length = 0.11, .pitch = 330, .glide = 0.85, .volume = 0.12, .attack = 0.01},
         {.wave = Triangle, .start = 0.12, .length = 0.16, .pitch = 262, .glide = 0.8, .volume = 0.1, .attack = 0.01}});
}

SoundPtr alarm() {
    std::vector<Note> notes{
        {.wave = Noise, .length = 0.7, .pitch = 2400, .glide = 0.8, .volume = 0.08, .attack = 0.04}};
    for (const double start : {0.0, 0.28})
        notes.push_back({.wave = Triangle,
                         .start = start,
                         .length = 0.22,
                         .pitch = 660,
                         .glide = 1.3,
                         .volume = 0.16,
                         .attack = 0.01});
    return effect(std::move(notes));
}

SoundPtr coins() {
    return effect({chime(0, 1976, 0.16, 0.11), chime(0.06, 2637, 0.18, 0.1), chime(0.13, 2217, 0.16, 0.09),
                   chime(0.19, 2960, 0.42, 0.1)});
}

SoundPtr fanfare() {
    std::vector<Note> notes{chime(0, 392, 0.4, 0.18), chime(0.14, 523.3, 0.4, 0.18), chime(0.28, 659.3, 0.4, 0.18),
                            chime(0.42, 784, 0.5, 0.18), chime(0.7, 1046.5, 1.4, 0.2)};
    for (const double pitch : {130.8, 261.6, 329.6, 392.0})
        notes.push_back(
            {.wave = Triangle, .start = 0.68, .length = 1.5, .pitch = pitch, .volume = 0.08, .attack = 0.05});
    return effect(std::move(notes));
}

SoundPtr clapping() {
    constexpr int claps = 44;
    Scatter scatter(5);
    std::vector<Note> notes{knock(0, 420), chime(0.04, 1046.5, 0.7, 0.12), chime(0.12, 1568, 0.9, 0.1)};
    for (int clap = 0; clap < claps; ++clap) {
        const double along = 1.0 * clap / claps;
        notes.push_back({.wave = Noise,
                         .start = 0.08 + 1.4 * along + scatter.between(0, 0.05),
                         .length = 0.05,
                         .pitch = scatter.between(1200, 2800),
                         .volume = 0.2 * (1 - 0.8 * along),
                         .attack = 0.001});
    }
    return effect(std::move(notes));
}

// Overlapping swells of low noise, so that the rush never dips; the loop carries the last ones over its start.
SoundPtr waterfall() {
    constexpr double length = 4;
    Scatter scatter(11);
    std::vector<Note> notes;
    for (double start = 0; start < length; start += 0.4)
        notes.push_back({.wave = Noise,
                         .start = start,
                         .length = 1.6,
                         .pitch = scatter.between(260, 420),
                         .glide = scatter.between(0.9, 1.1),
                         .volume = 0.05,
                         .attack = 0.7});
    return std::make_shared<const movie::Sound>(movie::Sound{std::move(notes), length});
}

SoundPtr stillWater() {
    constexpr double length = 6;
    Scatter scatter(23);
    std::vector<Note> notes;
    for (double start = 0; start < length; start += 1.5)
        notes.push_back({.wave = Noise,
                         .start = start,
                         .length = 2.6,
                         .pitch = scatter.between(140, 200),
                         .glide = 0.8,
                         .volume = 0.04,
                         .attack = 1.1});
    for (const double start : {0.7, 2.9, 4.6})
        notes.push_back(chime(start + scatter.between(0, 0.3), scatter.between(1300, 1700), 0.18, 0.04));
    return std::make_shared<const movie::Sound>(movie::Sound{std::move(notes), length});
}

}  // namespace vantorels::art::sounds

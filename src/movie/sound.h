// A sound as a score of notes. The mixer synthesises it as it plays, so movies stay small.
#pragma once

#include <cstdint>
#include <vector>

namespace vantorels::movie {

enum class Wave : std::uint8_t {
    Sine,
    Triangle,
    Bell,   // a sine with quickly fading overtones
    Pluck,  // a plucked string
    Noise,  // noise, filtered down to about the pitch
};

// It rises for `attack` seconds and fades to silence by the end of its length.
struct Note {
    Wave wave = Wave::Sine;
    double start = 0;  // seconds
    double length = 0.1;
    double pitch = 440;  // hertz
    double glide = 1;    // the pitch at its end, as a multiple of the pitch at its start
    double volume = 0.3;
    double attack = 0.005;
    bool operator==(const Note&) const = default;
};

struct Sound {
    std::vector<Note> notes;
    double length = 0;  // seconds; when looped, notes that ring past the end carry over to the start
    bool operator==(const Sound&) const = default;
};

}  // namespace vantorels::movie

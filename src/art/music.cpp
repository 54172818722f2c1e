// Composes the loops: eight slow bars of seventh chords, a bass that walks into each bar, and a tune made of one
// motif that is stated, answered, lifted and brought home.
#include <array>
#include <cmath>

#include "art/picture.h"
#include "art/sounds.h"

namespace vantorels::art::sounds {
namespace {

using movie::Wave;

constexpr int bars = 8;
constexpr int beatsPerBar = 4;
constexpr int octave = 7;  // in degrees of the scale

// A minor mode, and a round of chords that avoids its diminished one. Degrees count from 0.
struct Harmony {
    std::array<int, octave> semitones;
    std::array<int, bars> roots;
};

constexpr std::array<int, octave> aeolian{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, octave> dorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, octave> phrygian{0, 1, 3, 5, 7, 8, 10};
constexpr std::array<Harmony, 6> harmonies{{
    {aeolian, {0, 5, 3, 4, 0, 5, 3, 4}},
    {aeolian, {0, 3, 6, 2, 5, 3, 4, 4}},
    {aeolian, {0, 6, 5, 4, 3, 2, 5, 4}},
    {dorian, {0, 3, 0, 3, 2, 6, 1, 4}},
    {dorian, {0, 1, 2, 1, 0, 6, 3, 4}},
    {phrygian, {0, 1, 0, 6, 3, 5, 1, 6}},
}};

// Where the four notes of a motif fall, in beats. The last lands on the next bar and is held.
constexpr std::array<std::array<double, 4>, 4> rhythms{
    {{0, 1.5, 2, 4}, {1, 2, 3, 4}, {2, 2.67, 3.67, 4}, {0, 2, 3.5, 4}}};
// How far above the last note each note lies, in degrees.
constexpr std::array<std::array<int, 4>, 5> contours{
    {{3, 2, 1, 0}, {-3, -2, -1, 0}, {0, 2, 1, 0}, {-2, 0, 1, 0}, {2, 0, -1, 0}}};

class Composer {
public:
    explicit Composer(unsigned seed) : chance_(seed) {}

    movie::Sound compose() {
        for (int bar = 0; bar < bars; ++bar) accompany(bar);
        constexpr std::array<int, bars / 2> heights{4, 2, 6, 1};
        for (int phrase = 0; phrase < bars / 2; ++phrase) sing(2 * phrase, 2 * octave + heights[phrase]);
        return {notes_, bars * beatsPerBar * beat_};
    }

private:
    template <typename Choices>
    Choices::value_type anyOf(const Choices& choices) {
        return choices[chance_.below(static_cast<int>(choices.size()))];
    }

    int rootOf(int bar) const { return harmony_.roots[bar % bars]; }

    // The note of the bar's triad that lies nearest to a degree.
    int chordToneNear(int bar, int degree) const {
        for (const int step : {0, -1, 1}) {
            const int interval = (degree + step - rootOf(bar)) % octave;
            if (interval == 0 || interval == 2 || interval == 4) return degree + step;
        }
        return degree;
    }

    void play(Wave wave, int degree, double onBeat, double beats, double volume, double attack = 0.008) {
        const double octaves = degree / octave + harmony_.semitones[degree % octave] / 12.0;
        notes_.push_back({.wave = wave,
                          .start = std::fmod(onBeat, bars * beatsPerBar) * beat_,
                          .length = beats * beat_,
                          .pitch = keynote_ * std::exp2(octaves),
                          .volume = volume,
                          .attack = attack});
    }

    void accompany(int bar) {
        const double start = bar * beatsPerBar;
        const int root = rootOf(bar);
        play(Wave::Triangle, root, start, 2.6, 0.13, 0.02);
        play(Wave::Triangle, (root + 4) % octave, start + 2, 1.4, 0.08, 0.02);
        play(Wave::Triangle, rootOf(bar + 1) + 1, start + 3, 1.1, 0.07, 0.02);

        // Folded into one octave, the voices move by the smallest steps from chord to chord.
        for (int voice = 0; voice < 4; ++voice) {
            const int degree = octave + 2 + (root + 2 * voice + octave - 2) % octave;
            play(Wave::Sine, degree, start, 5, 0.035, beat_);
            play(Wave::Pluck, degree, start + 1 + voice * strum_, 2, 0.04);
        }
        for (const double brush : {1.0, 3.0})
            notes_.push_back({.wave = Wave::Noise,
                              .start = (start + brush) * beat_,
                              .length = 0.22,
                              .pitch = 5000,
                              .volume = 0.012,
                              .attack = 0.03});
    }

    void sing(int bar, int height) {
        const int goal = chordToneNear(bar + 1, height);
        for (std::size_t i = 0; i < rhythm_.size(); ++i) {
            const bool last = i + 1 == rhythm_.size();
            const bool stressed = rhythm_[i] == 0 || rhythm_[i] == 2;
            const int degree = stressed ? chordToneNear(bar, goal + contour_[i]) : goal + contour_[i];
            const double onBeat = bar * beatsPerBar + rhythm_[i];
            play(Wave::Bell, degree, onBeat, last ? 3.5 : 1.5, last ? 0.1 : 0.08);
            if (last) play(Wave::Bell, degree, onBeat + 1.5, 2, 0.025);  // an echo
        }
    }

    Scatter chance_;
    Harmony harmony_ = anyOf(harmonies);
    double keynote_ = 73.42 * std::exp2(chance_.below(8) / 12.0);  // from D to A
    double beat_ = 60 / chance_.between(66, 88);                   // seconds
    double strum_ = anyOf(std::array{0.04, 0.33, 0.5});            // beats from string to string
    std::array<double, 4> rhythm_ = anyOf(rhythms);
    std::array<int, 4> contour_ = anyOf(contours);
    std::vector<movie::Note> notes_;
};

}  // namespace

SoundPtr music(unsigned seed) {
    return std::make_shared<const movie::Sound>(Composer(seed).compose());
}

}  // namespace vantorels::art::sounds

#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace vantorels::platform {
namespace {

using movie::Note;
using movie::Wave;
using Samples = std::vector<float>;
using enum Audio::Repeat;

auto soundOf(const Note& note, double length = 1) {
    return std::make_shared<const movie::Sound>(movie::Sound{{note}, length});
}

float peak(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class MixerTest : public testing::Test {
protected:
    Samples listen(double seconds) {
        Samples samples(static_cast<std::size_t>(seconds * samplesPerSecond));
        mixer.mix(samples);
        for (const float sample : samples) {
            steepest = std::max(steepest, std::abs(sample - last));
            last = sample;
        }
        return samples;
    }

    Mixer mixer;
    float last = 0;
    float steepest = 0;  // a click is a step from one sample to the next
};

TEST_F(MixerTest, EveryWaveSoundsAtItsTimeAndAboutItsVolume) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Bell, Wave::Pluck, Wave::Noise}) {
        SCOPED_TRACE(static_cast<int>(wave));
        mixer.play(soundOf({.wave = wave, .start = 0.1, .length = 0.3, .volume = 0.4}), 0.5, Once);
        EXPECT_EQ(peak(listen(0.1)), 0);
        EXPECT_NEAR(peak(listen(0.31)), 0.2, 0.08);
        EXPECT_EQ(peak(listen(1)), 0);
    }
}

TEST_F(MixerTest, GlidesFromItsPitch) {
    mixer.play(soundOf({.length = 1, .pitch = 400, .glide = 2}), 1, Once);
    const Samples samples = listen(1);
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(cycles, 400 / std::log(2), 2);
}

TEST_F(MixerTest, LoopsChangesVolumeAndStopsWithoutAClick) {
    const Audio::Voice voice =
        mixer.play(soundOf({.start = 0.4, .length = 0.4, .pitch = 53, .volume = 0.5}, 0.5), 1, Loop);
    listen(1.5);
    EXPECT_GT(peak(listen(0.1)), 0.2) << "the note rings on past the loop's end";
    listen(0.33);
    mixer.setVolume(voice, 0.5);
    listen(0.07);
    EXPECT_NEAR(peak(listen(0.944)), 0.25, 0.04);
    mixer.stop(voice);
    mixer.setVolume(voice, 1);
    listen(0.05);
    EXPECT_EQ(peak(listen(1)), 0);
    EXPECT_LT(steepest, 0.01);
}

TEST_F(MixerTest, AbsurdScoresStayInRangeAndCanBeStopped) {
    for (const double value : {-1e30, 0.0, 1e30}) {
        for (const Wave wave : {Wave::Bell, Wave::Noise}) {
            mixer.play(soundOf({wave, 0, value, value, value, 1e9, value}, value), 9, Loop);
        }
    }
    EXPECT_TRUE(std::ranges::all_of(listen(0.5), [](float sample) { return std::abs(sample) <= 1; }));
    mixer.stopAll();
    listen(0.05);
    EXPECT_EQ(peak(listen(0.1)), 0);
}

}  // namespace
}  // namespace vantorels::platform

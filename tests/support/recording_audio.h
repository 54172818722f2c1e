// Audio that plays nothing and notes everything.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/audio.h"

namespace vantorels::test {

struct RecordingAudio final : platform::Audio {
    struct Playing {
        std::shared_ptr<const movie::Sound> sound;
        double volume = 1;
        Repeat repeat = Repeat::Once;
        bool stopped = false;
    };

    std::vector<Playing> played;  // voice n is entry n - 1

    int timesPlayed(const std::shared_ptr<const movie::Sound>& sound) const {
        return static_cast<int>(std::ranges::count(played, sound, &Playing::sound));
    }
    int looping(const std::shared_ptr<const movie::Sound>& sound) const {
        return static_cast<int>(std::ranges::count_if(
            played, [&sound](const Playing& p) { return p.sound == sound && p.repeat == Repeat::Loop && !p.stopped; }));
    }
    int audibleLoops() const {
        return static_cast<int>(std::ranges::count_if(
            played, [](const Playing& p) { return p.repeat == Repeat::Loop && !p.stopped && p.volume > 0; }));
    }

    Voice play(std::shared_ptr<const movie::Sound> sound, double volume, Repeat repeat) override {
        played.push_back({.sound = std::move(sound), .volume = volume, .repeat = repeat});
        return played.size();
    }
    void setVolume(Voice voice, double volume) override {
        if (sounding(voice)) played[voice - 1].volume = volume;
    }
    void stop(Voice voice) override {
        if (sounding(voice)) played[voice - 1].stopped = true;
    }
    void stopAll() override {
        for (Playing& playing : played) playing.stopped = true;
    }

private:
    bool sounding(Voice voice) const { return voice >= 1 && voice <= played.size() && !played[voice - 1].stopped; }
};

}  // namespace vantorels::test

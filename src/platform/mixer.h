// Mixes all playing sounds into one stream of samples, which another thread may draw from.
#pragma once

#include <map>
#include <mutex>
#include <span>

#include "platform/performance.h"

namespace vantorels::platform {

class Mixer : public Audio {
public:
    Voice play(std::shared_ptr<const movie::Sound> sound, double volume, Repeat repeat) override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;
    void stopAll() override;

    // The next samples: one channel, between -1 and 1.
    void mix(std::span<float> samples);

private:
    void mixBlock();

    std::mutex mutex_;
    std::map<Voice, Performance> playing_;
    Voice lastVoice_ = 0;
    SoundBlock block_{};
    std::size_t handedOut_ = samplesPerBlock;
};

}  // namespace vantorels::platform

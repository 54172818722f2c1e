// Plays sounds, mixed.
#pragma once

#include <cstdint>
#include <memory>

#include "movie/sound.h"

namespace vantorels::platform {

class Audio {
public:
    using Voice = std::uint64_t;  // one playing of a sound; never 0
    enum class Repeat { Once, Loop };

    virtual ~Audio() = default;

    virtual Voice play(std::shared_ptr<const movie::Sound> sound, double volume, Repeat repeat) = 0;
    // These two ignore a voice that has ended.
    virtual void setVolume(Voice voice, double volume) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void stopAll() = 0;
};

// For a machine with no audio device, and for playing without a window.
class SilentAudio final : public Audio {
public:
    Voice play(std::shared_ptr<const movie::Sound>, double, Repeat) override { return 1; }
    void setVolume(Voice, double) override {}
    void stop(Voice) override {}
    void stopAll() override {}
};

}  // namespace vantorels::platform

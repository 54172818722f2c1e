#include "platform/speakers.h"

#include "platform/mixer.h"
#include "platform/sdl_subsystem.h"

namespace vantorels::platform {
namespace {

class Speakers final : public Mixer {
public:
    Speakers() {
        if (!audio_.running()) return;
        const SDL_AudioSpec format{.freq = samplesPerSecond,
                                   .format = AUDIO_F32SYS,
                                   .channels = 1,
                                   .samples = 1024,
                                   .callback = feed,
                                   .userdata = this};
        device_ = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
        if (open()) SDL_PauseAudioDevice(device_, false);
    }

    ~Speakers() override {
        if (open()) SDL_CloseAudioDevice(device_);
    }

    bool open() const { return device_ != 0; }

private:
    static void feed(void* self, Uint8* bytes, int count) {
        static_cast<Speakers*>(self)->mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    }

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<Audio> openSpeakers() {
    auto speakers = std::make_unique<Speakers>();
    if (speakers->open()) return speakers;
    return std::make_unique<SilentAudio>();
}

}  // namespace vantorels::platform

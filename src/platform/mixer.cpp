#include "platform/mixer.h"

#include <cmath>

namespace vantorels::platform {
namespace {

// Peaks are rounded off; cut off, they would crackle.
float limited(float sample) {
    constexpr float knee = 0.7F;
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    return std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

}  // namespace

Audio::Voice Mixer::play(std::shared_ptr<const movie::Sound> sound, double volume, Repeat repeat) {
    const std::lock_guard lock(mutex_);
    ++lastVoice_;
    if (sound) playing_.try_emplace(lastVoice_, *sound, volume, repeat);
    return lastVoice_;
}

void Mixer::setVolume(Voice voice, double volume) {
    const std::lock_guard lock(mutex_);
    if (const auto found = playing_.find(voice); found != playing_.end()) found->second.setVolume(volume);
}

void Mixer::stop(Voice voice) {
    const std::lock_guard lock(mutex_);
    if (const auto found = playing_.find(voice); found != playing_.end()) found->second.stop();
}

void Mixer::stopAll() {
    const std::lock_guard lock(mutex_);
    for (auto& [voice, performance] : playing_) performance.stop();
}

void Mixer::mix(std::span<float> samples) {
    const std::lock_guard lock(mutex_);
    for (float& sample : samples) {
        if (handedOut_ == block_.size()) mixBlock();
        sample = limited(block_[handedOut_++]);
    }
}

void Mixer::mixBlock() {
    block_ = {};
    handedOut_ = 0;
    for (auto& [voice, performance] : playing_) performance.addNextBlock(block_);
    std::erase_if(playing_, [](const auto& entry) { return entry.second.ended(); });
}

}  // namespace vantorels::platform

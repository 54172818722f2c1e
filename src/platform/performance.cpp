#include "platform/performance.h"

#include <algorithm>

namespace vantorels::platform {
namespace {

// These bound the work that any score can ask for.
constexpr std::size_t mostTones = 96;
constexpr double shortestLoop = 0.02;

constexpr float secondsToFade = 0.03F;

}  // namespace

Performance::Performance(const movie::Sound& sound, double volume, Audio::Repeat repeat) : notes_(sound.notes) {
    if (repeat == Audio::Repeat::Loop) loopLength_ = std::max(shortestLoop, sound.length);
    std::erase_if(notes_, [this](const movie::Note& note) { return loopLength_ > 0 && note.start > loopLength_; });
    std::ranges::stable_sort(notes_, {}, &movie::Note::start);
    tones_.reserve(mostTones);
    setVolume(volume);
    volume_ = wantedVolume_;
}

void Performance::setVolume(double volume) {
    if (!stopping_) wantedVolume_ = volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

void Performance::stop() {
    setVolume(0);
    stopping_ = true;
}

bool Performance::ended() const {
    if (stopping_ && volume_ == 0) return true;
    return loopLength_ == 0 && nextNote_ == notes_.size() && tones_.empty();
}

void Performance::strikeDueNotes() {
    for (; nextNote_ < notes_.size() && notes_[nextNote_].start <= position_; ++nextNote_) {
        if (tones_.size() < mostTones) tones_.emplace_back(notes_[nextNote_]);
    }
}

void Performance::addNextBlock(SoundBlock& block) {
    strikeDueNotes();
    if (loopLength_ > 0 && position_ >= loopLength_) {
        position_ -= loopLength_;
        nextNote_ = 0;
        strikeDueNotes();
    }
    position_ += secondsPerBlock;

    SoundBlock own{};
    for (Tone& tone : tones_) tone.addNextBlock(own);
    std::erase_if(tones_, [](const Tone& tone) { return tone.ended(); });

    constexpr float mostChange = secondsPerBlock / secondsToFade;
    const float next = std::clamp(wantedVolume_, volume_ - mostChange, volume_ + mostChange);
    const float rise = (next - volume_) / samplesPerBlock;
    for (int i = 0; i < samplesPerBlock; ++i) block[i] += (volume_ + rise * i) * own[i];
    volume_ = next;
}

}  // namespace vantorels::platform

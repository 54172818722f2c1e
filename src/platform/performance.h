// One playing of a sound. Its notes are synthesised as they fall due, so starting even a long loop costs nothing, and
// those that ring past the end of a loop simply ring on.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/tone.h"

namespace vantorels::platform {

class Performance {
public:
    Performance(const movie::Sound& sound, double volume, Audio::Repeat repeat);

    // Both take a moment, since a sudden change would click.
    void setVolume(double volume);
    void stop();

    bool ended() const;
    void addNextBlock(SoundBlock& block);

private:
    void strikeDueNotes();

    std::vector<movie::Note> notes_;  // by their start
    double loopLength_ = 0;           // seconds; 0 if it is played once
    std::size_t nextNote_ = 0;
    double position_ = 0;  // seconds
    std::vector<Tone> tones_;
    float volume_ = 0;
    float wantedVolume_ = 0;
    bool stopping_ = false;
};

}  // namespace vantorels::platform

// A level's music and effects, and the panel that controls them.
#pragma once

#include <string_view>

#include "levels/common/level_container.h"
#include "stage/scope.h"

namespace vantorels::levels {

class SoundController {
public:
    // Takes over the panel `_soundmc` and starts the music.
    explicit SoundController(const LevelContext& context);

    void playsound(std::string_view name);  // an empty name is silence
    void Soundinit();                       // starts the music, or starts it again
    void showPanel() const { panel_.show(); }
    void close() { scope_.close(); }

private:
    static constexpr int loudest = 5;

    void play(std::string_view name, platform::Audio::Repeat repeat);
    void changeVolume(int by);
    void showSettings() const;
    double volumse() const { return static_cast<double>(volume_) / loudest; }

    const LevelContext& context_;
    stage::Clip panel_;
    stage::Scope scope_;
    platform::Audio::Voice music_ = 0;
    bool bgsoundon_ = true;
    bool effctsound_ = true;
    int volume_ = loudest;
};

}  // namespace vantorels::levels

// A level's music and effects, and the panel that controls them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "levels/common/level_container.h"
#include "stage/scope.h"

namespace vantorels::levels {

class SoundController {
public:
    // Takes over the panel `_soundmc` and starts the music.
    explicit SoundController(const LevelContext& context);

    void playsound(std::string_view name);  // an empty name is silence
    int played() const { return played_; }  // how many sounds have been asked for so far
    void Soundinit();                       // starts the music, or starts it again, and stops the loops
    // Starts a loop of the level's own, such as the sound of water, unless it already plays. It goes with the music:
    // silent while that is off, and stopped whenever the music starts again, until the level calls for it anew.
    void loop(std::string_view name);
    void showPanel() const { panel_.show(); }
    void close() { scope_.close(); }

private:
    static constexpr int loudest = 5;

    platform::Audio::Voice play(std::string_view name, platform::Audio::Repeat repeat);
    void changeVolume(int by);
    void showSettings() const;
    double volumse() const { return static_cast<double>(volume_) / loudest; }

    const LevelContext& context_;
    stage::Clip panel_;
    stage::Scope scope_;
    platform::Audio::Voice music_ = 0;
    std::map<std::string, platform::Audio::Voice, std::less<>> loops_;
    bool bgsoundon_ = true;
    bool effctsound_ = true;
    int volume_ = loudest;
    int played_ = 0;
};

}  // namespace vantorels::levels

#include "levels/common/sound_controller.h"

#include <algorithm>
#include <utility>

namespace vantorels::levels {

using Repeat = platform::Audio::Repeat;

SoundController::SoundController(const LevelContext& context)
    : context_(context), panel_(context.gameMc["_soundmc"]), scope_(context.stage) {
    scope_.onClick(panel_["btnMusic"], [this] {
        bgsoundon_ = !bgsoundon_;
        Soundinit();
        showSettings();
    });
    scope_.onClick(panel_["btnEffects"], [this] {
        effctsound_ = !effctsound_;
        showSettings();
    });
    scope_.onClick(panel_["btnQuieter"], [this] { changeVolume(-1); });
    scope_.onClick(panel_["btnLouder"], [this] { changeVolume(+1); });
    scope_.onClick(panel_["btnClose"], [this] { panel_.hide(); });
    showSettings();
    Soundinit();
}

void SoundController::playsound(std::string_view name) {
    if (name.empty()) return;
    ++played_;
    if (effctsound_) play(name, Repeat::Once);
}

void SoundController::Soundinit() {
    context_.audio.stop(music_);
    for (const auto& [name, voice] : std::exchange(loops_, {})) context_.audio.stop(voice);
    if (bgsoundon_) music_ = play("music", Repeat::Loop);
}

void SoundController::loop(std::string_view name) {
    if (!bgsoundon_ || name.empty() || loops_.contains(name)) return;
    if (const platform::Audio::Voice voice = play(name, Repeat::Loop)) loops_.emplace(name, voice);
}

platform::Audio::Voice SoundController::play(std::string_view name, Repeat repeat) {
    const auto found = context_.sndAD->sounds.find(name);
    if (found == context_.sndAD->sounds.end()) {
        context_.stage.fault("no sound is named " + std::string(name));
        return 0;
    }
    return context_.audio.play(found->second, volumse(), repeat);
}

void SoundController::changeVolume(int by) {
    volume_ = std::clamp(volume_ + by, 1, loudest);
    context_.audio.setVolume(music_, volumse());
    for (const auto& [name, voice] : loops_) context_.audio.setVolume(voice, volumse());
    showSettings();
}

void SoundController::showSettings() const {
    panel_["btnMusic"].gotoAndStop(bgsoundon_ ? 1 : 2);
    panel_["btnEffects"].gotoAndStop(effctsound_ ? 1 : 2);
    panel_["mcVolume"].gotoAndStop(volume_);
}

}  // namespace vantorels::levels

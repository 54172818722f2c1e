#include "levels/common/sound_controller.h"

#include <algorithm>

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
    if (effctsound_ && !name.empty()) play(name, Repeat::Once);
}

void SoundController::Soundinit() {
    context_.audio.stop(music_);
    if (bgsoundon_) play("music", Repeat::Loop);
}

void SoundController::play(std::string_view name, Repeat repeat) {
    const auto found = context_.sndAD->sounds.find(name);
    if (found == context_.sndAD->sounds.end()) return context_.stage.fault("no sound is named " + std::string(name));
    const auto voice = context_.audio.play(found->second, volumse(), repeat);
    if (repeat == Repeat::Loop) music_ = voice;
}

void SoundController::changeVolume(int by) {
    volume_ = std::clamp(volume_ + by, 1, loudest);
    context_.audio.setVolume(music_, volumse());
    showSettings();
}

void SoundController::showSettings() const {
    panel_["btnMusic"].gotoAndStop(bgsoundon_ ? 1 : 2);
    panel_["btnEffects"].gotoAndStop(effctsound_ ? 1 : 2);
    panel_["mcVolume"].gotoAndStop(volume_);
}

}  // namespace vantorels::levels

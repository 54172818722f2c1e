// What every piece of the hub is handed. Everything referred to lives as long as the hub.
#pragma once

#include "hub/hub_record.h"
#include "platform/services.h"
#include "stage/stage.h"

namespace vantorels::hub {

// The frames of the hub's timeline. Frame 11 is empty and never shown.
enum class Frame {
    Logo = 1,
    Declaration,
    Purchase,
    Ganalytics,
    Admob,
    Promote,
    Coremob,
    Preloader,
    Title,
    Levels,
    LanguagePanel = 12,
};

struct HubContext {
    stage::Stage& stage;
    platform::Services services;
    movie::MoviePtr mainMovie;
    stage::Clip clip;
    HubRecord& record;

    Frame frame() const { return static_cast<Frame>(clip.frame()); }
    void goTo(Frame frame) const { clip.gotoAndStop(static_cast<int>(frame)); }
    void setScript(Frame frame, stage::Script script) const {
        clip.setScript(static_cast<int>(frame), std::move(script));
    }
};

}  // namespace vantorels::hub

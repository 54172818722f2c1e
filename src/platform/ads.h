// The ads service. No advertiser stands behind it: its one rewarded video is a short placeholder, played on the stage.
#pragma once

#include <functional>
#include <string_view>

#include "stage/scope.h"

namespace vantorels::platform {

// A video watched to its end gives Opened, Began, Ended, Rewarded and Closed; one closed early leaves out Ended and
// Rewarded.
enum class AdNotice { Loaded, Failed, Opened, Began, Ended, Rewarded, Closed };

class Ads {
public:
    // It is never told from inside one of the calls below.
    using Listener = std::function<void(AdNotice)>;

    // `screen` is the placeholder: a hidden clip that plays from its second frame and has a button `btnClose`.
    Ads(stage::Stage& stage, stage::Clip screen, std::string_view applicationId, Listener listener);

    // Ends in Loaded, or in Failed if either identifier is empty. Ignored while a video is loading, ready or showing.
    void load(std::string_view unitId);
    bool ready() const { return state_ == State::Ready; }
    // Does nothing unless a video is ready. Each is shown once.
    void show();

private:
    enum class State { NotLoaded, Loading, Ready, Showing };

    void play();
    void close();

    stage::Clip screen_;
    bool knowsApplication_;
    Listener listener_;
    State state_ = State::NotLoaded;
    stage::Scope pending_;
};

}  // namespace vantorels::platform

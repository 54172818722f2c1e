// Videos that pay a few coins: one is kept loaded, shown on request, and paid for when the ads service says so.
#pragma once

#include <optional>

#include "hub/economy/purse.h"
#include "hub/lifecycle.h"
#include "hub/services/event_log.h"
#include "platform/ads.h"

namespace vantorels::hub {

// On a device without the ads service, nothing here does anything.
class RewardedVideos {
public:
    static constexpr int WATCH_VIDEO_COINS = 5;

    RewardedVideos(const HubContext& hub, const Purse& purse, Lifecycle& lifecycle, const EventLog& events)
        : hub_(hub), purse_(purse), lifecycle_(lifecycle), events_(events) {}

    void a_startFun();
    void PreloadRewardVideo();
    // The player wants a video. `waiting` is the animation that plays until it opens or fails.
    void displayIncentivizedAd(const stage::Clip& waiting);

    // Sends a video button to its second frame, which says so, if there can be no videos.
    void showAvailability(const stage::Clip& button) const { button.gotoAndStop(ads_ ? 1 : 2); }

private:
    void onNotice(platform::AdNotice notice);
    void stopWaiting();

    const HubContext& hub_;
    const Purse& purse_;
    Lifecycle& lifecycle_;
    const EventLog& events_;
    std::optional<platform::Ads> ads_;
    bool IWantToSeeVideoNow_ = false;
    stage::Clip waiting_;
};

}  // namespace vantorels::hub

#include "hub/economy/rewarded_videos.h"

#include <utility>

namespace vantorels::hub {

using platform::AdNotice;

void RewardedVideos::a_startFun() {
    const platform::Settings& settings = hub_.services.settings;
    if (!settings.supportedDevice) return;
    ads_.emplace(hub_.stage, hub_.clip["adScreen"], settings.adsApplicationId,
                 [this](AdNotice notice) { onNotice(notice); });
}

void RewardedVideos::PreloadRewardVideo() {
    if (ads_) ads_->load(hub_.services.settings.rewardedVideoUnitId);
}

void RewardedVideos::displayIncentivizedAd(const stage::Clip& waiting) {
    if (!ads_) return;
    stopWaiting();
    waiting_ = waiting;
    waiting_.show();
    waiting_.gotoAndPlay(2);

    if (ads_->ready()) return ads_->show();
    IWantToSeeVideoNow_ = true;
    PreloadRewardVideo();
}

void RewardedVideos::onNotice(AdNotice notice) {
    switch (notice) {
        case AdNotice::Loaded:
            if (std::exchange(IWantToSeeVideoNow_, false)) ads_->show();
            break;
        case AdNotice::Failed: stopWaiting(); break;
        case AdNotice::Opened:
            IWantToSeeVideoNow_ = false;  // a second tap while it was opening asked for this same video
            stopWaiting();
            events_.logRewardVideoSuccessEvent();  // the event counts the videos that open, watched or not
            lifecycle_.deActivate();
            break;
        case AdNotice::Rewarded:
            hub_.record.addCoins(WATCH_VIDEO_COINS);
            purse_.checkYouHaveEnoughCoins();
            break;
        case AdNotice::Closed:
            lifecycle_.continueFun();
            PreloadRewardVideo();
            break;
        case AdNotice::Began:
        case AdNotice::Ended: break;
    }
}

void RewardedVideos::stopWaiting() {
    waiting_.hide();
    waiting_.gotoAndStop(1);
}

}  // namespace vantorels::hub

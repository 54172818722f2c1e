#include "platform/ads.h"

namespace vantorels::platform {
namespace {

constexpr stage::Millis loadingTime{800};

}  // namespace

Ads::Ads(stage::Stage& stage, stage::Clip screen, std::string_view applicationId, Listener listener)
    : screen_(std::move(screen)),
      knowsApplication_(!applicationId.empty()),
      listener_(std::move(listener)),
      pending_(stage) {}

void Ads::load(std::string_view unitId) {
    if (state_ != State::NotLoaded) return;
    state_ = State::Loading;
    pending_.after(loadingTime, [this, found = knowsApplication_ && !unitId.empty()] {
        state_ = found ? State::Ready : State::NotLoaded;
        listener_(found ? AdNotice::Loaded : AdNotice::Failed);
    });
}

void Ads::show() {
    if (!ready()) return;
    state_ = State::Showing;
    pending_.after(stage::Millis{0}, [this] { play(); });
}

void Ads::play() {
    screen_.setScript(screen_.frameCount(), [this] {
        listener_(AdNotice::Ended);
        listener_(AdNotice::Rewarded);
        close();
    });
    screen_.show();
    screen_.gotoAndPlay(2);
    screen_["btnClose"].onClick([this] { close(); });
    listener_(AdNotice::Opened);
    listener_(AdNotice::Began);
}

void Ads::close() {
    screen_.hide();
    screen_.gotoAndStop(1);
    state_ = State::NotLoaded;
    listener_(AdNotice::Closed);
}

}  // namespace vantorels::platform

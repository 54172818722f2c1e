#include "hub/economy/gift_schedule.h"

#include <algorithm>

namespace vantorels::hub {

GiftSchedule::GiftSchedule(const HubContext& hub, Listeners listeners)
    : record_(hub.record), device_(hub.services.device), listeners_(std::move(listeners)), interval_(hub.stage) {}

void GiftSchedule::Gifttimer() {
    if (ticking_ || ready() || !record_.get(keys::GofferTimeFinish)) return;

    const auto now = static_cast<double>(device_.epochMillis());
    if (const bool started = record_.get(keys::GsaveTime) > 0; !started) {
        record_.set(keys::GsaveTime, now);
        record_.storeData1();
    }
    // A clock that has been set back counts as no time gone by.
    const double elapsed = std::clamp<double>((now - record_.get(keys::GsaveTime)) / 1000, 0, GTotalWaitingT);
    secondsLeft_ = GTotalWaitingT - static_cast<int>(elapsed);
    if (secondsLeft_ == 0) return reachZero();
    startTicking();
    tick();
}

int GiftSchedule::claim() {
    const int reward = RandomBonus();
    record_.set(keys::isGiftBoxAvaiable, false);
    record_.set(keys::GofferTimeFinish, true);
    record_.set(keys::GsaveTime, static_cast<double>(device_.epochMillis()));
    record_.set(keys::RewardStance, day() % static_cast<int>(BonusRewards.size()) + 1);
    secondsLeft_ = GTotalWaitingT;
    startTicking();
    return reward;
}

void GiftSchedule::startTicking() {
    ticking_ = true;
    interval_.cancel();
    interval_.every(std::chrono::seconds{1}, [this] { tick(); });
}

void GiftSchedule::tick() {
    record_.set(keys::GtaotalRtime, --secondsLeft_);
    listeners_.ticked();
    if (secondsLeft_ == 0) reachZero();
}

void GiftSchedule::reachZero() {
    ticking_ = false;
    interval_.cancel();
    record_.set(keys::isGiftBoxAvaiable, true);
    record_.set(keys::GofferTimeFinish, false);
    record_.storeData1();
    listeners_.becameReady();
}

}  // namespace vantorels::hub

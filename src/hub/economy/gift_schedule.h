// When the daily gift is due and what it pays. It keeps all that in the hub record, and knows no clips.
#pragma once

#include <array>

#include "hub/hub_context.h"
#include "stage/scope.h"

namespace vantorels::hub {

// The rewards of seven claims in a row; the eighth starts again.
inline constexpr std::array BonusRewards{10, 10, 15, 20, 30, 40, 50};

class GiftSchedule {
public:
    static constexpr int GTotalWaitingT = 86401;  // seconds from a claim to the next gift

    struct Listeners {
        stage::Script ticked;
        stage::Script becameReady;
    };

    GiftSchedule(const HubContext& hub, Listeners listeners);

    bool ready() const { return record_.get(keys::isGiftBoxAvaiable); }
    int day() const { return record_.get(keys::RewardStance); }  // 1 to 7
    int RandomBonus() const { return BonusRewards.at(day() - 1); }
    int secondsLeft() const { return secondsLeft_; }

    // Takes up the countdown by the device's clock, unless it is running or over. From then on only its own ticks
    // count, so changing the clock has no effect until the next start.
    void Gifttimer();
    // Moves on to the next gift and returns the reward of this one. The caller pays it, and so writes the record.
    [[nodiscard]] int claim();

private:
    void startTicking();
    void tick();
    void reachZero();

    HubRecord& record_;
    const platform::Device& device_;
    Listeners listeners_;
    int secondsLeft_ = GTotalWaitingT;
    bool ticking_ = false;
    stage::Scope interval_;
};

}  // namespace vantorels::hub

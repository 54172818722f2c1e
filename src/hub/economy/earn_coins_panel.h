// The panel that gathers the ways to earn coins: the daily gift and a video. It also offers to share the game.
#pragma once

#include "hub/economy/daily_gift.h"
#include "hub/services/outside_links.h"

namespace vantorels::hub {

class EarnCoinsPanel {
public:
    EarnCoinsPanel(const HubContext& hub, const Purse& purse, DailyGift& gift, RewardedVideos& videos,
                   const OutsideLinks& links)
        : hub_(hub), purse_(purse), gift_(gift), videos_(videos), links_(links) {}

    // Opens the panel, and over it the gift box if the gift is ready.
    void earnCoins() const;

private:
    void addEarnCoinPanel(const stage::Clip& panel) const;

    const HubContext& hub_;
    const Purse& purse_;
    DailyGift& gift_;
    RewardedVideos& videos_;
    const OutsideLinks& links_;
};

}  // namespace vantorels::hub

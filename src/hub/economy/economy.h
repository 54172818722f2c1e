// Everything of the hub that pays coins or gives help, put together.
#pragma once

#include "hub/economy/earn_coins_panel.h"
#include "hub/economy/help.h"
#include "hub/economy/level_bonus.h"
#include "hub/economy/update_reward.h"

namespace vantorels::hub {

class Economy {
public:
    Economy(const HubContext& hub, const CaseSelection& cases, Lifecycle& lifecycle, OutwardServices& outward);
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    const Purse& purse() const { return purse_; }
    RewardedVideos& videos() { return videos_; }
    DailyGift& gift() { return gift_; }
    const EarnCoinsPanel& earnCoinsPanel() const { return earnCoinsPanel_; }
    const LevelBonus& levelBonus() const { return levelBonus_; }
    Help& help() { return help_; }

    // After the case menus have been made.
    void enterLevels();

private:
    const HubContext& hub_;
    Purse purse_;
    RewardedVideos videos_;
    DailyGift gift_;
    EarnCoinsPanel earnCoinsPanel_;
    LevelBonus levelBonus_;
    UpdateReward updateReward_;
    Help help_;
};

}  // namespace vantorels::hub

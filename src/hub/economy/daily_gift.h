// The daily gift as the player meets it: its button, its countdowns, and the box that opens when it is due.
#pragma once

#include <string_view>

#include "hub/economy/gift_schedule.h"
#include "hub/economy/rewarded_videos.h"

namespace vantorels::hub {

class DailyGift {
public:
    DailyGift(const HubContext& hub, const CaseSelection& cases, const Purse& purse, RewardedVideos& videos,
              const EventLog& events);

    bool ready() const { return schedule_.ready(); }

    // The hub has arrived at "Levels".
    void InitDailyBonus();
    // Opens the box if the gift is ready, and otherwise sees that the countdown runs.
    void CheckGiftAvailability();
    // Opens the box if the gift is ready, and otherwise shows that notice.
    void askFor(const stage::Clip& mcGiftNotFound);
    void openGift();

private:
    void showSchedule() const;
    void becameReady();
    bool playerIsIdle() const;

    void FinboxFun();
    void ClaimYourGift();
    void AddBonusCoins();
    void Playsound(std::string_view name) const;
    stage::Clip box() const { return hub_.clip["BonusBox"]; }

    const HubContext& hub_;
    const CaseSelection& cases_;
    const Purse& purse_;
    RewardedVideos& videos_;
    const EventLog& events_;
    GiftSchedule schedule_;
    stage::Scope opening_;  // what belongs to one opening of the box
};

}  // namespace vantorels::hub

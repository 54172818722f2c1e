// The bonus that every second level of a case pays, once.
#pragma once

#include <string_view>

#include "hub/economy/purse.h"
#include "hub/services/event_log.h"

namespace vantorels::hub {

class LevelBonus {
public:
    LevelBonus(const HubContext& hub, const Purse& purse, const EventLog& events)
        : hub_(hub), purse_(purse), events_(events) {}

    // That level, counted within its case, has been finished. If a bonus is due, its panel stays until it is claimed,
    // and then `claimed` runs. Whether it is due.
    bool GivelevelBonus(std::string_view LevelCate, int CurrentLvl, stage::Script claimed = {}) const;

private:
    void ClaimBonus(std::string_view LevelCate, int CurrentLvl, const stage::Script& claimed) const;

    const HubContext& hub_;
    const Purse& purse_;
    const EventLog& events_;
};

}  // namespace vantorels::hub

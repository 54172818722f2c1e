// Telling the player of a newer version, and paying a reward once that version runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hub/economy/purse.h"
#include "hub/services/outside_links.h"

namespace vantorels::hub {

// Versions are whole numbers between dots, compared one by one, so 1.9 is older than 1.10 and 1.2.3 than 2. False if
// either is anything else.
bool isOlderVersion(std::string_view version, std::string_view other);

class UpdateReward {
public:
    UpdateReward(const HubContext& hub, const Purse& purse, const OutsideLinks& links)
        : hub_(hub), purse_(purse), links_(links) {}

    // The version check has answered, on whatever frame.
    void processUpdateXML(const std::string& latestVersion);
    // Shows the reward's panel if it is due, and otherwise hides it. Off "Levels" it does nothing.
    void offerReward() const;

private:
    void showPopup() const;
    void ClaimBonus() const;

    const HubContext& hub_;
    const Purse& purse_;
    const OutsideLinks& links_;
    std::optional<std::string> version1_;  // the latest, if this run has heard of it
};

}  // namespace vantorels::hub

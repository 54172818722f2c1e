#include "hub/economy/update_reward.h"

#include "hub/decimal.h"
#include "hub/languages.h"

namespace vantorels::hub {
namespace {

constexpr int rewardCoins = 50;

}  // namespace

bool isOlderVersion(std::string_view version, std::string_view other) {
    const auto first = decimal(version);
    const auto second = decimal(other);
    return first && second && *first < *second;
}

void UpdateReward::processUpdateXML(const std::string& latestVersion) {
    version1_ = latestVersion;
    if (isOlderVersion(hub_.services.package.version(), latestVersion)) {
        showPopup();
        hub_.record.set(keys::IsUpdateClicked, true);
        hub_.record.storeData1();
    }
    offerReward();
}

void UpdateReward::offerReward() const {
    if (hub_.frame() != Frame::Levels) return;
    const stage::Clip panel = hub_.clip["rewardPanel"];
    panel["amount"].setText(std::to_string(rewardCoins));
    panel["claim"].onClick([this] { ClaimBonus(); });
    panel.setVisible(hub_.record.get(keys::IsUpdateClicked) && version1_ == hub_.services.package.version());
}

void UpdateReward::showPopup() const {
    const stage::Clip popup = hub_.clip["updatePop"];
    showLanguage(popup, hub_.record.languge());
    popup["goStoreBtn"].onClick([this] { links_.openStorePage(); });
    popup["closeBtn"].onClick([popup] { popup.hide(); });
    popup.show();
}

void UpdateReward::ClaimBonus() const {
    hub_.record.set(keys::IsUpdateClicked, false);
    purse_.pay(rewardCoins);
    hub_.clip["rewardPanel"].hide();
}

}  // namespace vantorels::hub

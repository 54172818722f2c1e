#include "hub/economy/update_reward.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "hub/languages.h"

namespace vantorels::hub {
namespace {

constexpr int rewardCoins = 50;

// The whole numbers between the dots, or nothing if any of them is not one.
std::optional<std::vector<unsigned long long>> versionParts(std::string_view version) {
    std::vector<unsigned long long> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = std::min(version.find('.', start), version.size());
        const std::string_view part = version.substr(start, dot - start);
        unsigned long long number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(number);
        if (dot == version.size()) return parts;
        start = dot + 1;
    }
}

}  // namespace

bool isOlderVersion(std::string_view version, std::string_view other) {
    auto first = versionParts(version);
    auto second = versionParts(other);
    if (!first || !second) return false;
    // Missing parts are naughts, so 2 and 2.0 are the same version.
    const std::size_t length = std::max(first->size(), second->size());
    first->resize(length);
    second->resize(length);
    return *first < *second;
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

#include "hub/economy/earn_coins_panel.h"

namespace vantorels::hub {

void EarnCoinsPanel::earnCoins() const {
    const stage::Clip panel = hub_.clip["mcEarnCoins"];
    addEarnCoinPanel(panel);
    videos_.showAvailability(panel["mcWatchVideo"]);
    panel.show();
    purse_.updateCoins();
    if (gift_.ready()) gift_.openGift();
}

void EarnCoinsPanel::addEarnCoinPanel(const stage::Clip& panel) const {
    panel["mcGiftBox.btnGiftBox"].onPress([this, panel] { gift_.askFor(panel["mcGiftNotFound"]); });
    panel["mcWatchVideo"].onPress([this, panel] { videos_.displayIncentivizedAd(panel["pros1"]); });
    panel["mcFBShare.btnFBShare"].onPress([this] { links_.postFun(); });
    panel["btnClose"].onPress([this, panel] {
        panel.hide();
        purse_.checkYouHaveEnoughCoins();
    });
}

}  // namespace vantorels::hub

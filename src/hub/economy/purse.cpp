#include "hub/economy/purse.h"

namespace vantorels::hub {

void Purse::pay(int coins) const {
    hub_.record.addCoins(coins);
    updateCoins();
}

void Purse::updateCoins() const {
    hub_.record.storeData1();
    if (hub_.frame() != Frame::Levels) return;

    cases_.CoinFun();
    cases_.giftcoinupdate();
    const std::string total = std::to_string(hub_.record.totalCoins());
    hub_.clip["mcEarnCoins.txtCoins"].setText(total);
    hub_.clip.find("BonusBox.txtCoins").setText(total);  // a closed box is empty
}

void Purse::checkYouHaveEnoughCoins() const {
    updateCoins();
    casemenus::CaseMenu* menu = cases_.selectedMenu();
    if (menu && menu->screen() == casemenus::CaseMenu::Screen::List) menu->updateCoins();
}

}  // namespace vantorels::hub

#include "hub/economy/level_bonus.h"

namespace vantorels::hub {
namespace {

constexpr int bonusCoins = 10;

}  // namespace

void LevelBonus::GivelevelBonus(std::string_view LevelCate, int CurrentLvl) const {
    if (CurrentLvl % 2 != 0 || hub_.record.levelBonusClaimed(LevelCate, CurrentLvl)) return;
    const stage::Clip panel = hub_.clip["levelBonus"];
    panel["amount"].setText(std::to_string(bonusCoins));
    panel["claim"].onClick([this, code = std::string(LevelCate), CurrentLvl] { ClaimBonus(code, CurrentLvl); });
    panel.show();
}

void LevelBonus::ClaimBonus(std::string_view LevelCate, int CurrentLvl) const {
    hub_.record.claimLevelBonus(LevelCate, CurrentLvl);
    purse_.pay(bonusCoins);
    hub_.clip["levelBonus"].hide();
    events_.logLevelBonusEvent();
}

}  // namespace vantorels::hub

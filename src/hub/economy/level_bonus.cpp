#include "hub/economy/level_bonus.h"

namespace vantorels::hub {
namespace {

constexpr int bonusCoins = 10;

}  // namespace

bool LevelBonus::GivelevelBonus(std::string_view LevelCate, int CurrentLvl, stage::Script claimed) const {
    if (CurrentLvl % 2 != 0 || hub_.record.levelBonusClaimed(LevelCate, CurrentLvl)) return false;
    const stage::Clip panel = hub_.clip["levelBonus"];
    panel["amount"].setText(std::to_string(bonusCoins));
    panel["claim"].onClick([this, code = std::string(LevelCate), CurrentLvl, claimed = std::move(claimed)] {
        ClaimBonus(code, CurrentLvl, claimed);
    });
    panel.show();
    return true;
}

void LevelBonus::ClaimBonus(std::string_view LevelCate, int CurrentLvl, const stage::Script& claimed) const {
    hub_.record.claimLevelBonus(LevelCate, CurrentLvl);
    purse_.pay(bonusCoins);
    hub_.clip["levelBonus"].hide();
    events_.logLevelBonusEvent();
    if (claimed) claimed();
}

}  // namespace vantorels::hub

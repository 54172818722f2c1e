#include "hub/economy/economy.h"

namespace vantorels::hub {

Economy::Economy(const HubContext& hub, const CaseSelection& cases, Lifecycle& lifecycle, OutwardServices& outward)
    : hub_(hub),
      purse_(hub, cases),
      videos_(hub, purse_, lifecycle, outward.events()),
      gift_(hub, cases, purse_, videos_, outward.events()),
      earnCoinsPanel_(hub, purse_, gift_, videos_, outward.links()),
      levelBonus_(hub, purse_, outward.events()),
      updateReward_(hub, purse_, outward.links()),
      help_(hub, cases, outward) {
    outward.versionCheck().onReply([this](const std::string& latest) { updateReward_.processUpdateXML(latest); });
}

void Economy::enterLevels() {
    gift_.InitDailyBonus();
    hub_.clip["earnbtn"].onPress([this] { earnCoinsPanel_.earnCoins(); });
    updateReward_.offerReward();
}

}  // namespace vantorels::hub

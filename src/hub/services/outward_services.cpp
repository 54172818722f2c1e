#include "hub/services/outward_services.h"

#include "hub/services/contact_panel.h"
#include "hub/services/more_games.h"

namespace vantorels::hub {

void OutwardServices::enterDeclaration() {
    events_.MainAnalytics();
    promotion_.start();
}

void OutwardServices::enterTitle() {
    events_.logPlayerEntryEvent();
    promotion_.showArea();
}

void OutwardServices::enterLevels() {
    wireMoreGames(hub_, links_);
    wireContactPanel(hub_, links_, mail_);
    hub_.clip["settMC.contact"].onClick([this] { ContactFun(); });
}

void OutwardServices::ContactFun() const {
    mail_.compose(hub_.services.settings.settingsPanelCopies);
}

}  // namespace vantorels::hub

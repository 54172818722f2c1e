#include "hub/services/more_games.h"

#include "hub/languages.h"

namespace vantorels::hub {

void wireMoreGames(const HubContext& hub, const OutsideLinks& links) {
    const stage::Clip panel = hub.clip["moreGamees"];
    hub.clip["moreMc1"].onPress([panel, &hub] {
        showLanguage(panel, hub.record.languge());
        panel.show();
    });
    panel["btnClose"].onPress([panel] { panel.hide(); });

    const auto offer = [&](std::string_view tile, const std::string& page) {
        panel[tile].onClick([&links, page] { links.offer(page); });
    };
    using enum OtherApp;
    // `v6` is a game that is not out yet, and has no page.
    offer("v1", links.pageOf(A));
    offer("v2", links.pageOf(B));
    offer("v3", links.pageOf(C));
    offer("v4", links.pageOf(D));
    offer("v5", links.pageOf(E));

    offer("promotion1", links.pageOf(F));
    offer("promotion2", links.pageOf(H));
    offer("promotion3", links.pageOf(I));
    offer("promotion4", links.pageOf(G));
    offer("promotion5", hub.services.settings.developerPage);
    offer("promotion6", links.pageOf(J));
}

}  // namespace vantorels::hub

#include "hub/services/contact_panel.h"

#include "hub/languages.h"

namespace vantorels::hub {

void wireContactPanel(const HubContext& hub, const OutsideLinks& links, const SupportMail& mail) {
    const platform::Settings& settings = hub.services.settings;
    const stage::Clip panel = hub.clip["contactPanel"];
    hub.clip["contactBtn"].onPress([panel, &hub] {
        showLanguage(panel, hub.record.languge());
        panel.show();
    });
    panel["btnClose"].onClick([panel] { panel.hide(); });
    panel["via.mailus"].onClick([&mail, &settings] { mail.compose(settings.contactPanelCopies); });

    const auto link = [&](std::string_view button, const std::string& page) {
        panel[button].onClick([&links, page] { links.open(page); });
    };
    link("via.fbus", settings.facebookPage);
    link("via.instaus", settings.instagramPage);
    link("via.tweetus", settings.twitterPage);
    link("via.watsappus", settings.whatsAppPage);

    using enum OtherApp;
    link("direct1", links.pageOf(K));
    link("direct2", links.pageOf(I));
    link("direct3", links.pageOf(C));
    link("direct4", links.pageOf(H));
}

}  // namespace vantorels::hub

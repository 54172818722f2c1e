// Everything of the hub that looks outside the app, and what it does on each of the hub's frames.
#pragma once

#include "hub/services/outside_links.h"
#include "hub/services/promotion.h"
#include "hub/services/support_mail.h"
#include "hub/services/version_check.h"

namespace vantorels::hub {

class OutwardServices {
public:
    explicit OutwardServices(const HubContext& hub) : hub_(hub) {}
    OutwardServices(const OutwardServices&) = delete;
    OutwardServices& operator=(const OutwardServices&) = delete;

    const EventLog& events() const { return events_; }
    const ConfirmDialog& dialog() const { return dialog_; }
    const OutsideLinks& links() const { return links_; }
    VersionCheck& versionCheck() { return versionCheck_; }

    void enterDeclaration();  // after the record has been read
    void enterGanalytics() { promotion_.showArea(); }
    void enterPromote() { versionCheck_.LoadExternalOffers(); }
    void enterCoremob() { ContactDetails(); }
    void enterTitle();
    void enterLevels();

    // Brings the support mail into the current language.
    void ContactDetails() { mail_.ContactDetails(); }

private:
    void ContactFun() const;

    const HubContext& hub_;
    EventLog events_{hub_.services};
    ConfirmDialog dialog_{hub_};
    OutsideLinks links_{hub_, dialog_, events_};
    Promotion promotion_{hub_, links_};
    VersionCheck versionCheck_{hub_};
    SupportMail mail_{hub_};
};

}  // namespace vantorels::hub

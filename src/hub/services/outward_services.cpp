#include "hub/services/outward_services.h"

namespace vantorels::hub {

void OutwardServices::enterDeclaration() {
    events_.MainAnalytics();
}

void OutwardServices::enterGanalytics() {}

void OutwardServices::enterPromote() {
    versionCheck_.LoadExternalOffers();
}

void OutwardServices::enterCoremob() {}

void OutwardServices::enterTitle() {
    events_.logPlayerEntryEvent();
}

void OutwardServices::enterLevels() {}

void OutwardServices::ContactDetails() {}

}  // namespace vantorels::hub

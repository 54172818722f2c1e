#include "hub/services/version_check.h"

#include "hub/services/descriptions.h"
#include "hub/services/promotion_host.h"
#include "hub/version.h"

namespace vantorels::hub {

void VersionCheck::LoadExternalOffers() {
    if (!hub_.record.get(keys::offerVar)) return;
    transfer_ = fetchFromPromotionHost(hub_, latestVersionPath, mostDescriptionBytes,
                                       [this](const std::string& xml) { processXML(xml); });
}

void VersionCheck::processXML(const std::string& xml) const {
    const std::optional<std::string> latest = readLatestVersion(xml, bit);
    if (latest && listener_) listener_(*latest);
}

}  // namespace vantorels::hub

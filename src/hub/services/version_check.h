// Asks the promotion host which version of this build is the latest.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "hub/hub_context.h"

namespace vantorels::hub {

class VersionCheck {
public:
    using Listener = std::function<void(const std::string& latestVersion)>;

    explicit VersionCheck(const HubContext& hub) : hub_(hub) {}

    // It may be told on any frame, and is not told of a failure.
    void onReply(Listener listener) { listener_ = std::move(listener); }

    // Does nothing for a player who has not reached the case selection yet.
    void LoadExternalOffers();

private:
    void processXML(const std::string& xml) const;

    const HubContext& hub_;
    Listener listener_;
    std::unique_ptr<platform::Web::Transfer> transfer_;
};

}  // namespace vantorels::hub

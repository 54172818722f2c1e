// The player's doings that the hub reports to the analytics service. No logger fails or waits.
#pragma once

#include <string_view>

#include "platform/analytics.h"

namespace vantorels::hub {

class EventLog {
public:
    explicit EventLog(const platform::Services& services) : settings_(services.settings), analytics_(services) {}

    // Starts the service, on a supported device only. Until then, and on any other device, nothing is logged.
    void MainAnalytics();

    void logPlayerEntryEvent() const;
    // `level` is counted within its case.
    void logLevelStartEvent(std::string_view level) const;
    void logLevelEndEvent(std::string_view level) const;
    // For the daily gift too.
    void logLevelBonusEvent() const;
    void logRatingEvent() const;
    void logRewardVideoSuccessEvent() const;

private:
    const platform::Settings& settings_;
    platform::Analytics analytics_;
};

}  // namespace vantorels::hub

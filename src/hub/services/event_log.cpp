#include "hub/services/event_log.h"

#include <cstdio>

namespace vantorels::hub {

void EventLog::MainAnalytics() {
    if (settings_.supportedDevice && !analytics_.start()) std::fputs("Config file is not found!\n", stderr);
}

void EventLog::logPlayerEntryEvent() const {
    analytics_.logEvent("APP_OPEN", {{"VALUE", "Player Entry"}});
}

void EventLog::logLevelStartEvent(std::string_view level) const {
    analytics_.logEvent("LEVEL_START", {{"LEVEL", level}, {"CONTENT_TYPE", "LEVEL STARTED"}});
}

void EventLog::logLevelEndEvent(std::string_view level) const {
    analytics_.logEvent("LEVEL_END", {{"LEVEL", level}, {"CONTENT_TYPE", "LEVEL ENDED"}});
}

void EventLog::logLevelBonusEvent() const {
    analytics_.logEvent("SELECT_CONTENT", {{"CONTENT_TYPE", "LVL BONUS CLAIM"}});
}

void EventLog::logRatingEvent() const {
    analytics_.logEvent("SELECT_CONTENT", {{"CONTENT", "RATE"}, {"CONTENT_TYPE", "RATING EVENT"}});
}

void EventLog::logRewardVideoSuccessEvent() const {
    analytics_.logEvent("EARN_VIRTUAL_CURRENCY", {{"CONTENT", "REWARD_AD"}, {"CONTENT_TYPE", "REWARD_AD SUCCESS"}});
}

}  // namespace vantorels::hub

// The analytics service. It sends nothing anywhere: each event becomes one line of JSON in the storage folder.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace vantorels::platform {

// What the package's services configuration file holds.
struct AnalyticsConfiguration {
    std::string projectId;
    std::string appId;

    std::string json() const;
};

class Analytics {
public:
    static constexpr std::string_view eventFile = "analytics.jsonl";

    struct Parameter {
        std::string_view name;
        std::string_view value;
    };

    explicit Analytics(const Services& services) : services_(services) {}

    // False, and the service stays off, if the package holds no usable configuration file.
    bool start();
    // An event is dropped while the service is off, and when it cannot be written.
    void logEvent(std::string_view name, std::initializer_list<Parameter> parameters) const;

private:
    Services services_;
    std::optional<AnalyticsConfiguration> configuration_;
};

}  // namespace vantorels::platform

#include "platform/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace vantorels::platform {
namespace {

using Json = nlohmann::ordered_json;

std::optional<AnalyticsConfiguration> parseConfiguration(const std::string& text) try {
    const Json json = Json::parse(text);
    return AnalyticsConfiguration{.projectId = json.at("projectId"), .appId = json.at("appId")};
} catch (const Json::exception&) {
    return std::nullopt;
}

}  // namespace

std::string AnalyticsConfiguration::json() const {
    return Json{{"projectId", projectId}, {"appId", appId}}.dump(2) + '\n';
}

bool Analytics::start() {
    configuration_ = parseConfiguration(services_.package.readFile(servicesConfigurationFile).value_or(""));
    return configuration_.has_value();
}

void Analytics::logEvent(std::string_view name, std::initializer_list<Parameter> parameters) const {
    if (!configuration_) return;
    Json event{{"time", services_.device.epochMillis()},
               {"project", configuration_->projectId},
               {"app", configuration_->appId},
               {"event", name},
               {"parameters", Json::object()}};
    for (const Parameter& parameter : parameters) event["parameters"][std::string(parameter.name)] = parameter.value;
    std::ofstream(services_.saves.path() / eventFile, std::ios::app) << event.dump() + '\n';
}

}  // namespace vantorels::platform

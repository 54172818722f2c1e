#include "playtest/report.h"

#include <nlohmann/json.hpp>

namespace vantorels::playtest {

std::string Report::json() const {
    using Json = nlohmann::ordered_json;
    Json names = Json::object();
    for (const auto& [id, name] : items) names[std::to_string(id)] = name;

    Json all{{"finished", finished}, {"save_file", saveFile}, {"flags", flags},
             {"items", names},       {"locks", locks},        {"skips", skips}};
    if (!failure.empty()) all["failure"] = failure;
    if (!disturbances.empty()) all["disturbances"] = disturbances;
    return all.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vantorels::playtest

#include "art/icons.h"

#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "art/sources.h"

namespace vantorels::art {
namespace {

using IconSet = std::map<std::string, std::string, std::less<>>;

IconSet readIcons() {
    const auto file = nlohmann::json::parse(readSource(ICON_FILE));
    IconSet icons;
    for (const auto& [name, icon] : file.at("icons").items()) icons[name] = icon.at("body");
    return icons;
}

}  // namespace

Path iconPath(std::string_view name) {
    static const IconSet icons = readIcons();
    const auto found = icons.find(name);
    if (found == icons.end()) throw std::invalid_argument("no icon is named \"" + std::string(name) + '"');

    constexpr std::string_view attribute = " d=\"";
    const std::string_view body = found->second;
    Path path;
    for (auto at = body.find(attribute); at != body.npos; at = body.find(attribute, at)) {
        at += attribute.size();
        path.append(svg(body.substr(at, body.find('"', at) - at)));
    }
    return path;
}

}  // namespace vantorels::art

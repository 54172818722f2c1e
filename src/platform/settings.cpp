#include "platform/settings.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "movie/language.h"
#include "storage/files.h"

namespace vantorels::platform {
namespace {

using nlohmann::json;

constexpr std::size_t mostSettingsBytes = 1 << 20;

// The kinds of setting. Each `read` throws std::invalid_argument with what the value should have been.
struct Server {
    std::string* address;
};
using Titles = decltype(Settings::productTitles);
using Field = std::variant<bool*, std::string*, Server, std::span<std::string>, Titles*>;

void read(const json& value, bool* flag) {
    if (!value.is_boolean()) throw std::invalid_argument("must be true or false");
    *flag = value;
}

void read(const json& value, std::string* text) {
    if (!value.is_string()) throw std::invalid_argument("must be a text");
    *text = value;
}

void read(const json& value, Server server) {
    std::string& address = *server.address;
    read(value, &address);
    if (!address.starts_with("http://") && !address.starts_with("https://") && !address.starts_with("file://"))
        throw std::invalid_argument("must start with http://, https:// or file://");
    if (address.ends_with('/')) address.pop_back();
}

void read(const json& value, std::span<std::string> list) {
    if (!value.is_array() || value.size() != list.size() || !std::ranges::all_of(value, &json::is_string))
        throw std::invalid_argument("must be a list of " + std::to_string(list.size()) + " texts");
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = value[i];
}

void read(const json& value, Titles* titles) {
    if (!value.is_object() || !std::ranges::all_of(value, &json::is_string))
        throw std::invalid_argument("must map language codes to texts");
    for (const auto& [code, title] : value.items()) {
        if (std::ranges::count(movie::languages, code, &movie::Language::code) == 0)
            throw std::invalid_argument("names the unknown language \"" + code + '"');
        (*titles)[code] = title;
    }
}

std::map<std::string_view, Field> fieldsOf(Settings& settings) {
    return {
        {"supportedDevice", &settings.supportedDevice},
        {"assetServer", Server{&settings.assetServer}},
        {"promotionServer", Server{&settings.promotionServer}},
        {"adsApplicationId", &settings.adsApplicationId},
        {"rewardedVideoUnitId", &settings.rewardedVideoUnitId},
        {"storePage", &settings.storePage},
        {"developerPage", &settings.developerPage},
        {"webGamePage", &settings.webGamePage},
        {"homePage", &settings.homePage},
        {"sharerPage", &settings.sharerPage},
        {"otherAppPages", settings.otherAppPages},
        {"helpPageBase", &settings.helpPageBase},
        {"walkthroughNames", settings.walkthroughNames},
        {"videoNames", settings.videoNames},
        {"supportRecipient", &settings.supportRecipient},
        {"settingsPanelCopies", settings.settingsPanelCopies},
        {"contactPanelCopies", settings.contactPanelCopies},
        {"facebookPage", &settings.facebookPage},
        {"instagramPage", &settings.instagramPage},
        {"twitterPage", &settings.twitterPage},
        {"whatsAppPage", &settings.whatsAppPage},
        {"productTitles", &settings.productTitles},
    };
}

json parse(const std::string& text) {
    std::string lastKey;
    const auto noteKey = [&lastKey](int depth, json::parse_event_t event, const json& parsed) {
        if (depth == 1 && event == json::parse_event_t::key) lastKey = parsed;
        return true;
    };
    try {
        return json::parse(text, noteKey);
    } catch (const json::exception& error) {
        const std::string_view reason = error.what();  // after the library's own tag, in brackets
        const std::string where = lastKey.empty() ? "" : " at or after \"" + lastKey + '"';
        throw std::invalid_argument("not valid JSON" + where + ':' + std::string(reason.substr(reason.find(']') + 1)));
    }
}

Settings settingsFrom(const json& document) {
    if (!document.is_object()) throw std::invalid_argument("must hold one JSON object");
    Settings settings;
    const auto fields = fieldsOf(settings);
    for (const auto& [key, value] : document.items()) {
        try {
            const auto field = fields.find(key);
            if (field == fields.end()) throw std::invalid_argument("is not a setting");
            std::visit([&given = value](auto target) { read(given, target); }, field->second);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument('"' + key + "\" " + error.what());
        }
    }
    if (!document.contains("promotionServer")) settings.promotionServer = settings.assetServer;
    return settings;
}

}  // namespace

std::string Settings::productTitle(std::string_view languageCode) const {
    const auto found = productTitles.find(languageCode);
    return found == productTitles.end() ? "Vantorels" : found->second;
}

Settings readSettings(const std::filesystem::path& file) {
    const auto text = storage::readFile(file, mostSettingsBytes);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return settingsFrom(parse(*text));
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Settings readDefaultSettings() {
    const auto file = defaultSettingsFile();
    return std::filesystem::exists(file) ? readSettings(file) : Settings{};
}

}  // namespace vantorels::platform

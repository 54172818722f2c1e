#include "promotion_files.h"

#include <sstream>

#include <pugixml.hpp>

#include "art/hub/services/promotion.h"
#include "platform/settings.h"

namespace vantorels::pack {
namespace {

std::string textOf(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace

std::string newReleaseDescription() {
    const platform::Settings defaults;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("NewReleases");
    root.append_child("Changed").append_attribute("id") = art::promotionChangeId;
    pugi::xml_node links = root.append_child("NewLink");
    pugi::xml_node apps = root.append_child("PromoID");
    int slot = 0;
    for (const char game : art::promotedGames) {
        const std::string id = "id" + std::to_string(++slot);
        links.append_attribute(id.c_str()) = defaults.otherAppPages.at(game - 'A').c_str();
        apps.append_attribute(id.c_str()) = (std::string("org.example.app") + game).c_str();
    }
    return textOf(document);
}

std::string versionDescription(std::string_view version) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Offers");
    for (const char* build : {"vantorelv7", "vantorelv8"})
        root.append_child(build).append_attribute("id") = std::string(version).c_str();
    return textOf(document);
}

}  // namespace vantorels::pack

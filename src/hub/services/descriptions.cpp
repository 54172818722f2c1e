#include "hub/services/descriptions.h"

#include <pugixml.hpp>

namespace vantorels::hub {
namespace {

std::string attribute(const pugi::xml_document& document, const char* element, const std::string& name) {
    return document.document_element().child(element).attribute(name.c_str()).value();
}

}  // namespace

std::optional<NewReleases> readNewReleases(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;

    NewReleases releases{.changeId = attribute(document, "Changed", "id")};
    for (int slot = 1; slot <= promotionSlots; ++slot) {
        const std::string id = "id" + std::to_string(slot);
        releases.slots[slot - 1] = {.link = attribute(document, "NewLink", id),
                                    .appId = attribute(document, "PromoID", id)};
    }
    return releases;
}

std::optional<std::string> readLatestVersion(std::string_view xml, std::string_view buildTag) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    if (buildTag == "-(64)") return attribute(document, "vantorelv8", "id");
    if (buildTag == "-(32)") return attribute(document, "vantorelv7", "id");
    return std::nullopt;
}

}  // namespace vantorels::hub

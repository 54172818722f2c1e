// The two XML files on the promotion host, which describe the new releases and the latest version of this app.
// Whatever a file lacks reads as an empty text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantorels::hub {

// What follows the host's address.
inline constexpr std::string_view newReleasePath = "/promotion_assets/assets/NewReleaseAlert.xml";
inline constexpr std::string_view promotionMoviePath = "/promotion_assets/assets/NewlyReleased-Land";
inline constexpr std::string_view latestVersionPath = "/promotion_assets/multipleoffers/SeasonalOfferXML.xml";

inline constexpr std::size_t mostDescriptionBytes = 256 << 10;
inline constexpr int promotionSlots = 4;

struct NewReleases {
    struct Slot {
        std::string link;
        std::string appId;
    };

    std::array<Slot, promotionSlots> slots;
    std::string changeId;  // it rises whenever a new promotion movie is published

    const Slot& slot(int number) const { return slots.at(number - 1); }
};

// These two give nothing unless the text is XML.
std::optional<NewReleases> readNewReleases(std::string_view xml);
std::optional<std::string> readLatestVersion(std::string_view xml, std::string_view buildTag);

}  // namespace vantorels::hub

// Every address and identifier that a publisher may want to change. docs/settings.md describes the file.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/locations.h"

namespace vantorels::platform {

struct Settings {
    // Whether the ads and analytics services count as available.
    bool supportedDevice = false;

    // Base addresses, with no slash at the end.
    std::string assetServer = fileAddress(builtAssetsFolder());
    std::string promotionServer = assetServer;

    std::string adsApplicationId = "vantorels";
    std::string rewardedVideoUnitId = "vantorels-rewarded-video";

    std::string storePage = "https://example.org/store/vantorels";
    std::string developerPage = "https://example.org/store/developer";
    std::string webGamePage = "https://example.org/games";
    std::string homePage = "https://example.org/";
    std::string sharerPage = "https://example.org/share";
    // The store pages of the other apps A to K.
    std::array<std::string, 11> otherAppPages{
        "https://example.org/store/app-a", "https://example.org/store/app-b", "https://example.org/store/app-c",
        "https://example.org/store/app-d", "https://example.org/store/app-e", "https://example.org/store/app-f",
        "https://example.org/store/app-g", "https://example.org/store/app-h", "https://example.org/store/app-i",
        "https://example.org/store/app-j", "https://example.org/store/app-k"};

    // A help page's address starts with the base and its case's name; the names are in the order of the case ids.
    std::string helpPageBase = "https://example.org/help/";
    std::array<std::string, 4> walkthroughNames{"holvane-walkthrough", "prandel-walkthrough", "zik-walkthrough",
                                                "qo-walkthrough"};
    std::array<std::string, 4> videoNames{"holvane-video", "prandel-video", "zik-video", "qo-video"};

    std::string supportRecipient = "support@example.org";
    std::array<std::string, 3> settingsPanelCopies{"feedback@example.org", "team@example.org", "quality@example.org"};
    std::array<std::string, 3> contactPanelCopies{"contact@example.org", "team@example.org", "quality@example.org"};
    std::string facebookPage = "https://example.org/social/facebook";
    std::string instagramPage = "https://example.org/social/instagram";
    std::string twitterPage = "https://example.org/social/twitter";
    std::string whatsAppPage = "https://example.org/social/whatsapp";

    // The product's title by language code, where it is not "Vantorels".
    std::map<std::string, std::string, std::less<>> productTitles;

    std::string productTitle(std::string_view languageCode) const;
};

// The defaults, overridden by what the file holds. Throws std::runtime_error, naming the file and the key at fault,
// if the file cannot be read or is malformed.
Settings readSettings(const std::filesystem::path& file);

// From the default settings file; the defaults if there is none.
Settings readDefaultSettings();

}  // namespace vantorels::platform

#include "platform/settings.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "storage/files.h"
#include "support/temp_folder.h"

namespace vantorels::platform {
namespace {

using testing::HasSubstr;

// Sets an environment variable for its own lifetime.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

struct SettingsTest : testing::Test {
    test::TempFolder folder;

    Settings read(std::string_view json) const { return readSettings(folder.write("mine.json", json)); }
};

TEST_F(SettingsTest, TheFileOverridesOnlyWhatItNames) {
    const Settings settings = read(R"({"supportedDevice": true, "assetServer": "http://host:8000/",
        "videoNames": ["a", "b", "c", "d"], "productTitles": {"greek": "Βαντορελς"}})");
    EXPECT_TRUE(settings.supportedDevice);
    EXPECT_EQ(settings.assetServer, "http://host:8000");
    EXPECT_EQ(settings.promotionServer, "http://host:8000");
    EXPECT_EQ(settings.videoNames[3], "d");
    EXPECT_EQ(settings.productTitle("greek"), "Βαντορελς");
    EXPECT_EQ(settings.productTitle("dutch"), "Vantorels");
    EXPECT_EQ(settings.storePage, Settings{}.storePage);
    EXPECT_EQ(read(R"({"promotionServer": "https://ads"})").promotionServer, "https://ads");
}

TEST_F(SettingsTest, AnErrorNamesTheFileAndTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"storPage": "x"})", "storPage"},
        {R"({"storePage": 3})", "storePage"},
        {R"({"storePage": nonsense})", "storePage"},
        {R"({"supportedDevice": "yes"})", "supportedDevice"},
        {R"({"assetServer": "example.org"})", "assetServer"},
        {R"({"videoNames": ["a"]})", "videoNames"},
        {R"({"videoNames": ["a", "b", "c", 4]})", "videoNames"},
        {R"({"productTitles": {"klingon": "x"}})", "klingon"},
        {"[]", "object"},
        {"", "JSON"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { read(bad.first); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("mine.json"), HasSubstr(bad.second))));
    }
    EXPECT_THROW(readSettings(folder.path() / "missing.json"), std::runtime_error);
}

TEST_F(SettingsTest, EveryDocumentedKeyExists) {
    std::istringstream page(storage::readFile("docs/settings.md", 1 << 20).value());
    int keys = 0;
    for (std::string line; std::getline(page, line) && !line.starts_with("## ");) {
        if (!line.starts_with("| `")) continue;
        ++keys;
        const std::string json = "{\"" + line.substr(3, line.find('`', 3) - 3) + "\": null}";
        EXPECT_THAT([&] { read(json); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("must"))) << json;
    }
    EXPECT_GT(keys, 0);
}

TEST_F(SettingsTest, ThePlayersFilesFollowTheXdgConvention) {
    const Variable home("HOME", folder.path());
    const Variable config("XDG_CONFIG_HOME", "");
    const Variable relative("XDG_DATA_HOME", "relative");
    EXPECT_EQ(defaultStorageFolder(), folder.path() / ".local/share/vantorels");
    const Variable absolute("XDG_DATA_HOME", "/data");
    EXPECT_EQ(defaultStorageFolder(), "/data/vantorels");

    EXPECT_FALSE(readDefaultSettings().supportedDevice);
    folder.write(".config/vantorels/settings.json", R"({"supportedDevice": true})");
    EXPECT_TRUE(readDefaultSettings().supportedDevice);
}

}  // namespace
}  // namespace vantorels::platform

// What the build writes for the hub's services works with no settings and no server.
#include <gtest/gtest.h>

#include "app/app.h"
#include "hub/services/descriptions.h"
#include "hub/version.h"
#include "platform/analytics.h"
#include "storage/files.h"
#include "support/test_services.h"

namespace vantorels {
namespace {

TEST(BuiltFiles, ServeThePromotionTheVersionCheckAndAnalytics) {
    test::TestServices built(platform::Package::besideProgram());
    stage::Stage stage;
    const app::App app(stage, built.services, {});
    stage.advance(stage::Millis(7000));
    ASSERT_TRUE(test::pollUntilIdle(*built.web));
    EXPECT_TRUE(app.hubClip().find("OutMc.promotion.newRelease").showing());

    const auto versions = storage::readFile(platform::builtAssetsFolder() += hub::latestVersionPath, 1 << 20);
    EXPECT_EQ(hub::readLatestVersion(versions.value_or(""), hub::bit), built.package.version());

    EXPECT_TRUE(platform::Analytics(built.services).start());
}

}  // namespace
}  // namespace vantorels

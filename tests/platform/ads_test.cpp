#include "platform/ads.h"

#include <gtest/gtest.h>

namespace vantorels::platform {
namespace {

using namespace std::chrono_literals;
using enum AdNotice;

// One second long, with a close button that fills the stage.
movie::TimelinePtr placeholder() {
    const movie::Path whole = movie::Path().moveTo({0, 0}).lineTo({800, 0}).lineTo({0, 480}).close();
    const auto button =
        std::make_shared<const movie::Shape>(std::vector<movie::Mark>{movie::Fill{whole, movie::rgb(0)}});
    return std::make_shared<const movie::Timeline>(
        movie::Timeline{.frameCount = 32, .children = {{.symbol = button, .name = "btnClose", .lastFrame = 32}}});
}

TEST(Ads, NoticesComeInOrderAndOnlyAWholeVideoIsRewarded) {
    for (const bool closedEarly : {false, true}) {
        stage::Stage stage;
        std::vector<AdNotice> notices;
        Ads ads(stage, stage.root().add(placeholder(), "screen"), "app",
                [&](AdNotice notice) { notices.push_back(notice); });

        ads.show();  // nothing is loaded
        ads.load("unit");
        ads.load("unit");
        stage.advance(1s);
        ads.show();
        EXPECT_EQ(notices, std::vector{Loaded});

        stage.advance(500ms);
        if (closedEarly) {
            stage.pointerPress({10, 10});
            stage.pointerRelease({10, 10});
        }
        stage.advance(5s);
        EXPECT_EQ(notices, closedEarly ? (std::vector{Loaded, Opened, Began, Closed})
                                       : (std::vector{Loaded, Opened, Began, Ended, Rewarded, Closed}));
        EXPECT_FALSE(ads.ready());
    }
}

}  // namespace
}  // namespace vantorels::platform

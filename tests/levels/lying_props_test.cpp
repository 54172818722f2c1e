// A prop that lies flat in a scene is drawn foreshortened, but the place on it that wants an item keeps that item's
// silhouette, where the close-up shows it.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item key{.id = 1, .name = "key", .flag = "key_taken"};

// Where a clip lies within another, and its shape, as fractions of the other's box.
struct Placing {
    Point middle;
    double aspect = 0;
};

Placing placing(const stage::Clip& clip, const stage::Clip& within) {
    const Rect outer = within.bounds();
    const Rect inner = clip.bounds();
    return {{(inner.centre().x - outer.x) / outer.w, (inner.centre().y - outer.y) / outer.h}, inner.w / inner.h};
}

struct Case {
    const char* what;
    Statement closeUp;
    Fitting fitting;
    std::string place;  // the path from the prop to the clip that holds the hollow
};

Room lyingRoom(const Case& each) {
    return {.number = 1, .saveFile = "lying.conf", .screens = {scene("main1"), each.closeUp}, .otherItems = {key}};
}

movie::Movie lyingMovie(const Case& each) {
    LevelArt art(lyingRoom(each));
    art.item(key, art::icon("key", art::gold));
    art.scene("main1", art::study()).flat("zoom1", {360, 380}, 220, {art::trapdoor(), each.fitting});
    return art.finish(zik::look(), art.screen("main1").still());
}

TEST(LyingProps, AHollowKeepsItsItemsSilhouetteWhereTheCloseUpShowsIt) {
    // A hollow of its own, one in a socket's part that stands turned, and a tool's chalked work off its middle.
    const std::vector<Case> cases{
        {"an inlay", closeUp("zoom1", "main1", "box").drop(key, "key_hit"), inlay(), {}},
        {"a turned socket", closeUp("zoom1", "main1", "box").sockets({.places = {{.items = {key}, .part = "k1"}}}),
         hollows({}, 0, 105, {}, 30), "k1"},
        {"a tool's work",
         closeUp("zoom1", "main1", "box").lend(key, "key_hit"),
         tool(Motion::Reach, art::Picture().add(hollowFor(art::icon("key", art::gold)), {40, 30})),
         {}},
    };
    for (const Case& each : cases) {
        test::LevelRig rig(zik::makeLevel, lyingRoom(each), lyingMovie(each));
        const auto seen = [&] {
            const stage::Clip prop = rig["box"];
            const stage::Clip holder = each.place.empty() ? prop : prop.find(each.place);
            return std::pair(placing(holder.find(emptyPlaceName), prop), prop.bounds());
        };
        rig.resume("zoom1", {key.flag}, {key.id});
        const auto [close, closeBox] = seen();
        rig.resume("main1", {key.flag}, {key.id});
        const auto [far, farBox] = seen();

        EXPECT_LT(farBox.h / farBox.w, 0.7 * closeBox.h / closeBox.w) << each.what << ": the prop lies flat";
        EXPECT_NEAR(far.aspect, close.aspect, 0.03 * close.aspect) << each.what;
        EXPECT_NEAR(far.middle.x, close.middle.x, 0.02) << each.what;
        EXPECT_NEAR(far.middle.y, close.middle.y, 0.02) << each.what;
    }
}

}  // namespace
}  // namespace vantorels::levels

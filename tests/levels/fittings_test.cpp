// The plain looks that a phase gets when its prop has no fitting for it.
#include <gmock/gmock.h>

#include "art/props/props.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "stage/stage.h"

namespace vantorels::levels {
namespace {

constexpr Item key{.id = 1, .name = "key", .flag = "key_taken"};

TEST(PlainFittings, PlacesThatWantNoItemAreButtonsBesideTheHollows) {
    struct Case {
        const char* what;
        Statement statement;
    };
    const std::vector<Case> cases{
        {"buttons", closeUp("zoom1", "main1", "box").buttons({"pressed1", "pressed2"}, "k")},
        {"a button and a hollow", closeUp("zoom1", "main1", "box")
                                      .sockets({.places = {{.flag = "pressed1", .part = "k1"},
                                                           {.items = {key}, .flag = "placed", .part = "k2"}}})},
    };
    ItemPictures items;
    items.set(key, art::icon("key", art::gold));
    for (const Case& each : cases) {
        const Room room = resolved({.screens = {scene("main1"), each.statement}});
        const FixtureArt drawn =
            drawFixture(room.screens[1].fixtures.front(), Subject(art::wallSafe()), items, Screen::Kind::CloseUp);
        stage::Stage stage;
        const stage::Clip box = stage.root().add(drawn.clip.timeline(), "box");
        EXPECT_TRUE(box.find("k1") && box.find("k2")) << each.what;
    }
}

}  // namespace
}  // namespace vantorels::levels

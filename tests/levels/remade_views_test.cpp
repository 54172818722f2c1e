// An item made in its own view out of another: the one is seen to become the other.
#include <gmock/gmock.h>

#include "art/props/props.h"
#include "levels/common/art/fittings.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "render/painter.h"
#include "stage/stage.h"

namespace vantorels::levels {
namespace {

constexpr Item old{.id = 1, .name = "magnet", .flag = "magnet_taken"};
constexpr Item part{.id = 2, .name = "rope", .flag = "rope_taken"};
constexpr Item made{.id = 3, .name = "magnet on a rope", .flag = "made_taken"};

// A red magnet joined with a rope becomes a blue magnet on a rope, in the same place. While they are joined, the old
// thing faded out over the new one read as two things drawn on one another: at no frame are both seen at once.
TEST(RemadeViews, TheOldThingIsNeverSeenOverTheNewOne) {
    const Room room = resolved(
        {.screens = {scene("main1"),
                     innerView("iner1", old, "magnet").drop(part, "joined").gives(made).usesUp(old, made.flag)},
         .otherItems = {old, part, made}});
    ItemPictures items;
    const Rect square = around({}, 100);
    items.set(old, art::Picture().fill(art::box(square), art::rgb(0xF00000)));
    items.set(part, art::Picture().fill(art::box(around({}, 10, 100)), art::rgb(0x00F000)));
    items.set(made, art::Picture().fill(art::box(square), art::rgb(0x0000F0)));
    const FixtureArt drawn = drawFixture(room.screens[1].fixtures.front(), {art::remade(items[old]), inlay()}, items,
                                         Screen::Kind::InnerView);
    stage::Stage stage;
    stage::Clip view = stage.root().add(drawn.clip.timeline(), "view");
    view.setPosition({400, 240});
    render::Painter painter{800, 480};
    int reds = 0, blues = 0;
    for (int frame = 1; frame <= drawn.clip.frameCount(); ++frame) {
        view.gotoAndStop(frame);
        painter.paint(stage);
        // Away from the rope, in the left half of the square.
        const std::uint32_t pixel = painter.image().row(250)[300];
        const int red = pixel >> 16 & 255, green = pixel >> 8 & 255, blue = pixel & 255;
        reds += red > 200, blues += blue > 200;
        EXPECT_FALSE(red > 40 && blue > 40 && green < 60)
            << "frame " << frame << " shows both the old and the new thing";
    }
    EXPECT_GT(reds, 0) << "the old thing is never seen";
    EXPECT_GT(blues, 0) << "the new thing is never seen";
}

}  // namespace
}  // namespace vantorels::levels

// A view where there is nothing to do shows its prop open, with what it holds, from the first sight; one that opens at
// a tap waits shut for it.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"
#include "render/painter.h"

namespace vantorels::levels {
namespace {

constexpr Item scroll{.id = 1, .name = "scroll", .flag = "scroll_taken"};
constexpr Item letter{.id = 2, .name = "letter", .flag = "letter_taken"};
constexpr std::uint32_t clueColour = 0xFF00C0F0;

Room viewsRoom() {
    return {.number = 1,
            .saveFile = "views.conf",
            .screens = {scene("main1"), innerView("iner1", scroll).marks("clue_saw"),
                        innerView("iner2", letter, "lettermc").click("letter_read")},
            .otherItems = {scroll, letter}};
}

movie::Movie viewsMovie() {
    LevelArt art(viewsRoom());
    art.item(scroll, art::icon("tied-scroll", art::paper));
    art.item(letter, art::icon("envelope", art::paper));
    art.scene("main1", art::study());
    // A clue of one colour that nothing else on the screen has.
    const art::Picture clue = art::Picture().fill(art::box(around({}, 200, 100)), art::rgb(clueColour & 0xFFFFFF));
    art.view("iner1", art::props::scroll().showing(clue));
    art.view("iner2", art::props::scroll().showing(clue));
    return art.finish(zik::look(), art.screen("main1").still());
}

// The share of the stage painted in the clue's colour.
double clueShown(test::LevelRig& rig) {
    render::Painter painter(800, 480);
    painter.paint(rig.stage);
    const render::Image& image = painter.image();
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += image.row(y)[x] == clueColour;
    return double(count) / (image.width * image.height);
}

TEST(IdleViews, AViewThatOnlyShowsAClueShowsItOpenWhileOneThatOpensAtATapWaitsShut) {
    test::LevelRig rig(zik::makeLevel, viewsRoom(), viewsMovie());
    rig.resume("main1", {scroll.flag, letter.flag}, {scroll.id, letter.id});
    rig.tap(rig.slotOf(scroll.id));
    rig.wait();
    EXPECT_EQ(rig.screen(), "iner1");
    EXPECT_GT(clueShown(rig), 0.02) << "the scroll's clue is in sight";
    EXPECT_TRUE(rig.is("clue_saw"));

    rig.tap("closeBtn");
    rig.wait();
    rig.tap(rig.slotOf(letter.id));
    rig.wait();
    EXPECT_EQ(rig.screen(), "iner2");
    EXPECT_EQ(clueShown(rig), 0) << "the tied scroll hides its clue until it is tapped";
    rig.tap("lettermc");
    rig.wait();
    EXPECT_GT(clueShown(rig), 0.02);
}

}  // namespace
}  // namespace vantorels::levels

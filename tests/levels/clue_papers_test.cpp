// A paper that shows its clue only once it is tapped asks for that tap from the first, and so does every such thing
// that hangs beside it in the view; a tap that may uncover a find asks only once the player hesitates.
#include "art/kit.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item note{.id = 1, .name = "note", .flag = "note_taken"};
constexpr Item coin{.id = 2, .name = "coin", .flag = "coin_taken"};

// The note's view holds its page, a sealed letter and a photo beside it, each blank until tapped; the desk's close-up
// holds a loose tile whose tap gives a coin.
Room papersRoom() {
    return {.number = 1,
            .saveFile = "cluepapers.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "tilemc").click("tile_lifted").gives(coin, "coin"),
                        innerView("iner1", note, "pagemc")
                            .click("page_read")
                            .with("lettermc")
                            .click("letter_read")
                            .with("photomc")
                            .click("photo_seen")},
            .otherItems = {note, coin}};
}

movie::Movie papersMovie() {
    LevelArt art(papersRoom());
    art.item(note, art::icon("folded-paper", art::paper));
    art.item(coin, art::icon("two-coins", art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onFloor("zoom1", {400, 440}, 120, art::stoneTablet());
    const art::Picture clue = art::Picture().fill(art::box(around({}, 200, 100)), art::ruby.base);
    ScreenArt& view = art.view("iner1", art::props::note().showing(clue));
    view.onWall("lettermc", {628, 170}, 100, art::props::envelope().showing(clue));
    view.onWall("photomc", {628, 330}, 100, art::props::photoFrame().showing(clue));
    return art.finish(zik::look(), art.screen("main1").still());
}

// Whether a pointing hand stands on the clip, in sight.
bool cued(const stage::Clip& clip) {
    for (const stage::Clip& child : clip.children()) {
        if ((child.name() == tapCueName || child.name() == openingCueName) && child.showing()) return true;
        if (cued(child)) return true;
    }
    return false;
}

TEST(CluePapers, AskForTheirTapFromTheFirstAndAFindOnlyOnceThePlayerHesitates) {
    test::LevelRig rig(zik::makeLevel, papersRoom(), papersMovie());
    rig.resume("main1", {note.flag}, {note.id});
    rig.wait();
    rig.tap(rig.slotOf(note.id));
    rig.wait(50ms);
    ASSERT_EQ(rig.screen(), "iner1");
    for (const char* clip : {"pagemc", "lettermc", "photomc"}) EXPECT_TRUE(cued(rig.gameMc[clip])) << clip;

    rig.resume("zoom1");
    rig.wait(50ms);
    EXPECT_FALSE(cued(rig.gameMc["tilemc"])) << "a find is not given away";
    rig.wait(Options{}.cueAfter + 1s);
    EXPECT_TRUE(cued(rig.gameMc["tilemc"])) << "once the player hesitates";
}

}  // namespace
}  // namespace vantorels::levels

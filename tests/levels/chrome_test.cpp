#include <gmock/gmock.h>

#include "levels/common/strip_layout.h"
#include "levels/qo/framework/art.h"
#include "levels/zik/framework/art.h"
#include "stage/stage.h"
#include "support/cramped_texts.h"

namespace vantorels::levels {
namespace {

constexpr LevelFrames frames{.start = 1, .inst = 2, .firstPlay = 3, .lastPlay = 4, .cong = 5};

movie::Movie emptyLevel(const decltype(SeriesLook::drawTemplate)& drawTemplate,
                        StripLayout strip = StripLayout::Column) {
    const Options options{.dragCopy = "copy", .strip = strip, .fade = true};
    const art::Picture item = art::icon("key", art::gold);
    art::ClipArt gameMc(frames.cong);
    movie::Movie movie;
    drawTemplate(gameMc, movie, {.titleKey = "level", .number = 1, .items = {item}, .options = options}, frames);
    movie.root = gameMc.timeline();
    return movie;
}

TEST(Chrome, EveryTextFitsInEveryLanguage) {
    for (const auto& [drawTemplate, strip] : {std::pair{zik::look().drawTemplate, StripLayout::Column},
                                              std::pair{qo::look().drawTemplate, StripLayout::Column},
                                              std::pair{qo::look().drawTemplate, StripLayout::Row}}) {
        movie::Movie movie = emptyLevel(drawTemplate, strip);
        movie.library.insert({{"skip", skipButton().timeline()},
                              {"reset", resetButton().timeline()},
                              {"video", videoButton().timeline()}});
        EXPECT_THAT(test::crampedTexts(movie), testing::IsEmpty());
    }
}

// How to Play is shown before play, and again from the level's info button or its menu's info panel. Its words, too,
// must stay within the panel's frame and off the Play button, in every layout.
TEST(Chrome, HowToPlayStandsWithinItsPanelAndClearOfThePlayButton) {
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
               inner.bottom() <= outer.bottom();
    };
    constexpr Rect beforePlay = Rect{36, 64, 728, 372}.inset(8);
    constexpr Rect overPlay = Rect{7, 62, art::viewRect.w - 14, 336}.inset(8);
    for (const StripLayout strip : {StripLayout::Column, StripLayout::Row}) {
        for (const auto& [drawTemplate, info] :
             {std::pair{zik::look().drawTemplate, "infrm_btn"}, std::pair{qo::look().drawTemplate, "infrm"}}) {
            stage::Stage stage;
            const stage::Clip level = stage.root().add(emptyLevel(drawTemplate, strip).root, "level");
            level.gotoAndStop(frames.inst);
            const Rect before = level["howto"].bounds();
            EXPECT_FALSE(before.overlaps(level["backbtn"].bounds())) << info;
            EXPECT_TRUE(inside(before, beforePlay)) << info;

            level.gotoAndStop(frames.firstPlay);
            level[info].gotoAndStop(2);
            EXPECT_TRUE(inside(level[std::string(info) + ".howto"].bounds(), overPlay)) << info;
        }
    }
}

TEST(Chrome, TheScrollRangeBringsTheLastSlotUnderThePointer) {
    stage::Stage stage;
    const stage::Clip level = stage.root().add(emptyLevel(zik::look().drawTemplate).root, "level");
    level.gotoAndStop(frames.firstPlay);
    const stage::Clip container = level["mcContent.mcContainer"];
    container["i34"].show();
    container.setPosition({0, stripInColumn.shown - container.localBounds().h});

    // It comes to rest just above the tab at the foot of the strip.
    EXPECT_NEAR(container["i34"].bounds().bottom(), stageHeight - stripInColumn.margin, 0.01);
    EXPECT_EQ(stage.clipAt({755, 420}).name(), "i34");
}

TEST(Chrome, EveryButtonOfTheOpenMenuCanBeReached) {
    stage::Stage stage;
    const stage::Clip level = stage.root().add(emptyLevel(qo::look().drawTemplate).root, "level");
    level.gotoAndStop(frames.firstPlay);
    const stage::Clip menu = level["menuclip"];
    menu.gotoAndStop("s22");
    stage.advance(1s);

    for (const char* name : {"mc2", "Home_btn", "pausebut", "btnMute", "infrm_btn"})
        EXPECT_EQ(stage.clipAt(menu[name].bounds().centre()).name(), name);
}

}  // namespace
}  // namespace vantorels::levels

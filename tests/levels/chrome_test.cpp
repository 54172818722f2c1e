#include <gmock/gmock.h>

#include "levels/common/strip_layout.h"
#include "levels/qo/framework/art.h"
#include "levels/zik/framework/art.h"
#include "stage/stage.h"
#include "support/cramped_texts.h"

namespace vantorels::levels {
namespace {

constexpr LevelFrames frames{.start = 1, .inst = 2, .firstPlay = 3, .lastPlay = 4, .cong = 5};

movie::Movie emptyLevel(const decltype(SeriesLook::drawTemplate)& drawTemplate) {
    const Options options{.dragCopy = "copy", .fade = true};
    const art::Picture item = art::icon("key", art::gold);
    art::ClipArt gameMc(frames.cong);
    movie::Movie movie;
    drawTemplate(gameMc, movie, {.titleKey = "level", .number = 1, .items = {item}, .options = options}, frames);
    movie.root = gameMc.timeline();
    return movie;
}

TEST(Chrome, EveryTextFitsInEveryLanguage) {
    for (const auto& drawTemplate : {zik::look().drawTemplate, qo::look().drawTemplate}) {
        movie::Movie movie = emptyLevel(drawTemplate);
        movie.library.insert({{"skip", skipButton().timeline()},
                              {"reset", resetButton().timeline()},
                              {"video", videoButton().timeline()}});
        EXPECT_THAT(test::crampedTexts(movie), testing::IsEmpty());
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

#include "levels/common/art/chrome.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include <gmock/gmock.h>

#include "art/picture.h"
#include "art/texts.h"
#include "levels/common/art/fittings.h"
#include "levels/common/art/how_to_play.h"
#include "levels/common/strip_layout.h"
#include "levels/common/tasks.h"
#include "levels/qo/framework/art.h"
#include "levels/zik/framework/art.h"
#include "movie/language.h"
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

bool same(const movie::Shape& a, const movie::Shape& b);

bool same(const movie::Mark& a, const movie::Mark& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&]<typename Kind>(const Kind& mark) {
            const Kind& other = std::get<Kind>(b);
            if constexpr (std::is_same_v<Kind, movie::Fill>)
                return std::tie(mark.path, mark.paint, mark.evenOdd) ==
                       std::tie(other.path, other.paint, other.evenOdd);
            else if constexpr (std::is_same_v<Kind, movie::Stroke>)
                return std::tie(mark.path, mark.paint, mark.width) == std::tie(other.path, other.paint, other.width);
            else if constexpr (std::is_same_v<Kind, movie::Text>)
                return std::tie(mark.text, mark.box, mark.style) == std::tie(other.text, other.box, other.style);
            else
                return std::tie(mark.matrix, mark.alpha, mark.clip) ==
                           std::tie(other.matrix, other.alpha, other.clip) &&
                       same(*mark.shape, *other.shape);
        },
        a);
}

bool same(const movie::Shape& a, const movie::Shape& b) {
    return std::ranges::equal(a.marks(), b.marks(), [](const auto& x, const auto& y) { return same(x, y); });
}

// Whether `shape` draws `wanted` as it stands, at any depth and in any pose.
bool draws(const movie::Shape& shape, const movie::Shape& wanted) {
    return same(shape, wanted) || std::ranges::any_of(shape.marks(), [&](const movie::Mark& mark) {
               const auto* group = std::get_if<movie::Group>(&mark);
               return group && draws(*group->shape, wanted);
           });
}

bool holdsText(const movie::Shape& shape, const std::string& text) {
    return std::ranges::any_of(shape.marks(), [&](const movie::Mark& mark) {
        const auto* written = std::get_if<movie::Text>(&mark);
        return written && written->text == text;
    });
}

// The text clip, at any depth, that writes `text` on one of its frames.
const movie::Timeline* captioned(const movie::Timeline& timeline, const std::string& text) {
    for (const movie::Placement& child : timeline.children) {
        if (const auto* shape = std::get_if<movie::ShapePtr>(&child.symbol);
            shape && timeline.className == movie::languageTextClass && holdsText(**shape, text))
            return &timeline;
        if (const auto* clip = std::get_if<movie::TimelinePtr>(&child.symbol))
            if (const movie::Timeline* found = captioned(**clip, text)) return found;
    }
    return nullptr;
}

// Whether any picture that the clip puts on its timeline draws `wanted`.
bool draws(const movie::Timeline& timeline, const movie::Shape& wanted) {
    return std::ranges::any_of(timeline.children, [&](const movie::Placement& child) {
        const auto* shape = std::get_if<movie::ShapePtr>(&child.symbol);
        return shape && draws(**shape, wanted);
    });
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

// A tap made while the screen goes on by itself is answered by the turning dots, in every level: How to Play shows
// them as play draws them, over the words that say what they mean.
TEST(Chrome, HowToPlayShowsTheDotsOfATapThatWaits) {
    for (const StripLayout strip : {StripLayout::Column, StripLayout::Row}) {
        const movie::TimelinePtr howTo = howToPlay(strip).timeline();
        const movie::Timeline* tile = captioned(*howTo, art::translated("howto_wait", "english"));
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(draws(*tile, *endingSign().shape()));
        EXPECT_TRUE(draws(*tile, *endingSignMiddle().shape()));
        EXPECT_FALSE(draws(*captioned(*howTo, art::translated("howto_ring", "english")), *endingSign().shape()));
    }
}

// "This first" is said on a place as play says it there: the blue ring on the empty place, lit from within as the game
// lights a place, and the bubble that shows what comes first.
TEST(Chrome, HowToPlayShowsThisFirstOnAnEmptyPlace) {
    const movie::TimelinePtr howTo = howToPlay(StripLayout::Column).timeline();
    const movie::Timeline* tile = captioned(*howTo, art::translated("howto_first", "english"));
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(draws(*tile, *litHollowFor(art::icon("key", art::gold), placeLightColour).shape()));
    EXPECT_TRUE(draws(*tile, *firstSign().shape()));
    EXPECT_TRUE(draws(*tile, *firstBubble().shape()));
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

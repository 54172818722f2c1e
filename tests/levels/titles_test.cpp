// Every level's title, in every language, where the player reads it: on its case file in the level list and on the
// level's own title screen.
#include <gmock/gmock.h>

#include "art/menus/level_list.h"
#include "art/texts.h"
#include "levels/common/art/screens.h"
#include "movie/language.h"
#include "render/typeset.h"

namespace vantorels::levels {
namespace {

// A title is a heading: like a button's word, it may lose a fifth of its size to its box, and no more.
constexpr double leastShare = 0.8;

void collect(const movie::Timeline& timeline, std::vector<movie::Text>& texts);

void collect(const movie::Shape& shape, std::vector<movie::Text>& texts) {
    for (const movie::Mark& mark : shape.marks()) {
        if (const auto* text = std::get_if<movie::Text>(&mark)) texts.push_back(*text);
        if (const auto* group = std::get_if<movie::Group>(&mark)) collect(*group->shape, texts);
    }
}

void collect(const movie::Timeline& timeline, std::vector<movie::Text>& texts) {
    for (const movie::Placement& child : timeline.children) {
        if (const auto* shape = std::get_if<movie::ShapePtr>(&child.symbol)) collect(**shape, texts);
        if (const auto* clip = std::get_if<movie::TimelinePtr>(&child.symbol)) collect(**clip, texts);
    }
}

// One line for each language whose title is missing from the drawing or shrinks too far in it.
std::vector<std::string> crampedTitle(const art::ClipArt& drawing, const std::string& key, std::string_view where) {
    std::vector<movie::Text> texts;
    collect(*drawing.timeline(), texts);
    std::vector<std::string> complaints;
    for (const movie::Language& language : movie::languages) {
        const std::string& title = art::translated(key, language.code);
        const auto drawn = std::ranges::find_if(
            texts, [&](const movie::Text& text) { return text.text == title && text.locale == language.locale; });
        const std::string named = "[" + key + "] " + std::string(language.code) + " \"" + title + "\" ";
        if (drawn == texts.end()) {
            complaints.push_back(named + "is not on the " + std::string(where));
            continue;
        }
        const double share = render::fittedSize(*drawn) / drawn->style.size;
        if (share < leastShare)
            complaints.push_back(named + "keeps " + std::to_string(static_cast<int>(share * 100)) +
                                 "% of its size on the " + std::string(where));
    }
    return complaints;
}

TEST(Titles, KeepFourFifthsOfTheirSizeOnTheirCaseFileAndTitleScreen) {
    const Options options;
    int titles = 0;
    for (const art::menus::Look& look :
         {art::menus::holvaneLook(), art::menus::prandelLook(), art::menus::zikLook(), art::menus::qoLook()}) {
        const art::ClipArt card = art::menus::levelCard(look);
        const std::string byline = "byline_" + std::string(look.key);
        for (int level = 1; level <= look.levelCount(); ++level) {
            const std::string key = "title_" + std::string(look.key) + std::to_string(level);
            if (!art::hasText(key)) continue;
            ++titles;
            EXPECT_THAT(crampedTitle(card, key, "case file"), testing::IsEmpty());
            const art::ClipArt screen = titleScreen({.titleKey = key, .number = level, .options = options}, byline);
            EXPECT_THAT(crampedTitle(screen, key, "title screen"), testing::IsEmpty());
        }
    }
    EXPECT_GT(titles, 60);
}

}  // namespace
}  // namespace vantorels::levels

#include "art/texts.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "art/text_table.h"
#include "art/ui.h"
#include "support/cramped_texts.h"

namespace vantorels::art {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

std::string block(const std::string& key, std::string_view without = {}) {
    std::string lines = "[" + key + "]\n";
    for (const movie::Language& language : movie::languages)
        if (language.code != without)
            lines += std::string(language.code) + ": " + key + ":\\n" + std::string(language.locale) + "\n";
    return lines;
}

// The first lookup reads the whole table, which refuses any gap in any key.
TEST(Texts, TheGamesTableIsComplete) {
    EXPECT_EQ(translated("play", "german"), "Spielen");
}

// A language that writes the detectives' names in its own letters does so in every sentence.
TEST(Texts, NameTheDetectivesInOneScriptPerLanguage) {
    for (const std::string_view language : {"arabic", "japanese", "korean", "russian"})
        for (const std::string_view key : textKeys())
            for (const std::string_view latin : {"Zik", "Qo", "Prandel"})
                EXPECT_THAT(translated(key, language), Not(HasSubstr(latin))) << "[" << key << "] " << language;
}

// A sentence of a few words that reads the same as the English was never translated.
TEST(Texts, LeaveNoSentenceInEnglish) {
    for (const std::string_view key : textKeys()) {
        const std::string& english = translated(key, "english");
        if (std::ranges::count(english, ' ') < 2) continue;
        for (const movie::Language& language : movie::languages) {
            if (language.code == "english") continue;
            EXPECT_NE(translated(key, language.code), english) << "[" << key << "] " << language.code;
        }
    }
}

// Apostrophes are typographic, and French sets a no-break space before ? ! : and ; so that a line never starts with
// one.
TEST(Texts, KeepTheirTypography) {
    const std::string noBreakSpace = "\u00A0";
    for (const std::string_view key : textKeys())
        for (const movie::Language& language : movie::languages) {
            const std::string& text = translated(key, language.code);
            EXPECT_THAT(text, Not(HasSubstr("'"))) << "[" << key << "] " << language.code;
            if (language.code != "french") continue;
            for (std::size_t at = text.find_first_of("?!:;"); at != std::string::npos;
                 at = text.find_first_of("?!:;", at + 1))
                EXPECT_TRUE(text.substr(0, at).ends_with(noBreakSpace)) << "[" << key << "] french: " << text;
        }
}

TEST(Texts, AreFoundByKeyAndLanguage) {
    const TextTable table("# A remark.\n" + block("one") + "\n" + block("two"));
    EXPECT_EQ(table.text("two", "chineseT"), "two:\nzh-tw");
    EXPECT_THROW(table.text("three", "english"), std::invalid_argument);
    EXPECT_THROW(table.text("one", "latin"), std::invalid_argument);
}

TEST(Texts, AFaultyTableIsRefusedWithItsKeyAndLanguage) {
    const std::pair<std::string, std::string> cases[] = {
        {block("a", "greek") + block("b"), "[a] lacks greek"},
        {block("a") + block("b", "czech"), "[b] lacks czech"},
        {block("a") + block("a"), "[a] is in the table twice"},
        {block("a") + "dutch: again", "[a] has two lines for dutch"},
        {block("a") + "latin: ave", "[a] cannot be in the unknown language latin"},
        {block("a", "malay") + "malay: \n", "[a] has a line that is not \"code: text\": malay:"},
        {"english: stray\n" + block("a"), "before the first key"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_THAT([&source = source] { TextTable{source}; },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(message)));
}

TEST(Texts, OneThatOutgrowsItsButtonIsFound) {
    const auto crampedOnButton = [](double width) {
        return test::crampedTexts({.library = {{"button", ui::textButton("new_game", width).timeline()}}});
    };
    EXPECT_THAT(crampedOnButton(190), IsEmpty());
    // Beside a text on no face, which may lose nearly half its size, a button's word may lose a fifth at most.
    EXPECT_THAT(crampedOnButton(150), Contains(HasSubstr("Permainan Baharu")));
    EXPECT_THAT(
        test::crampedTexts(
            {.library = {{"label",
                          textClip("new_game", {0, 0, 150 - 2 * 42 * 0.27, 36}, {.size = 42 * 0.44}).timeline()}}}),
        IsEmpty());
}

}  // namespace
}  // namespace vantorels::art

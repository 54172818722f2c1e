// The 21 languages. A text clip has one frame for each, in this order, labelled with the code.
#pragma once

#include <array>
#include <string_view>

namespace vantorels::movie {

struct Language {
    std::string_view code;
    std::string_view locale;
    bool rightToLeft = false;  // then a row that is read in order runs from the right
};

inline constexpr std::array<Language, 21> languages{{
    {"english", "en"}, {"arabic", "ar", true}, {"danish", "da"},      {"french", "fr"},      {"german", "de"},
    {"greek", "el"},   {"italian", "it"},      {"japanese", "ja"},    {"korean", "ko"},      {"malay", "ms"},
    {"polish", "pl"},  {"portuguese", "pt"},   {"russian", "ru"},     {"spanish", "es"},     {"swedish", "sv"},
    {"turkish", "tr"}, {"vietnamese", "vi"},   {"chineses", "zh-cn"}, {"chineseT", "zh-tw"}, {"dutch", "nl"},
    {"czech", "cs"},
}};

inline bool readsRightToLeft(std::string_view code) {
    for (const Language& language : languages)
        if (language.code == code) return language.rightToLeft;
    return false;
}

// The class of a text clip that goes to the frame of the current language when it is built.
inline constexpr std::string_view languageTextClass = "LanguageText";
// The class of a clip whose named children are a row read in order: it is laid out for the current language when it
// is built.
inline constexpr std::string_view readingRowClass = "ReadingRow";

}  // namespace vantorels::movie

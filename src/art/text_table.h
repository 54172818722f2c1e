// A table of sentences by key and language, read from the format of texts.txt.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "movie/language.h"

namespace vantorels::art {

class TextTable {
public:
    // Throws unless every line is understood and every key has each language exactly once.
    explicit TextTable(std::string_view source);

    bool has(std::string_view key) const { return blocks_.contains(key); }
    std::vector<std::string_view> keys() const;
    // Throws if the table lacks the key or the language.
    const std::string& text(std::string_view key, std::string_view language) const;

private:
    using Translations = std::array<std::string, movie::languages.size()>;
    using Blocks = std::map<std::string, Translations, std::less<>>;

    Blocks::iterator openBlock(std::string_view heading);
    static void addTranslation(Blocks::value_type& block, std::string_view line);

    Blocks blocks_;
};

}  // namespace vantorels::art

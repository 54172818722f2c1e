#include "art/text_table.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace vantorels::art {
namespace {

[[noreturn]] void refuse(std::string_view key, std::string_view fault, std::string_view subject = {}) {
    throw std::invalid_argument("the text [" + std::string(key) + "] " + std::string(fault) + std::string(subject));
}

std::size_t columnOf(std::string_view key, std::string_view language) {
    const auto found = std::ranges::find(movie::languages, language, &movie::Language::code);
    if (found == movie::languages.end()) refuse(key, "cannot be in the unknown language ", language);
    return found - movie::languages.begin();
}

std::string withLineBreaks(std::string text) {
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

TextTable::TextTable(std::string_view source) {
    auto block = blocks_.end();
    for (const auto piece : std::views::split(source, '\n')) {
        std::string_view line(piece.begin(), piece.end());
        line = line.substr(0, line.find_last_not_of(" \r") + 1);
        if (line.empty() || line.starts_with('#')) continue;

        if (line.starts_with('[') && line.ends_with(']'))
            block = openBlock(line);
        else if (block != blocks_.end())
            addTranslation(*block, line);
        else
            throw std::invalid_argument("a text stands before the first key: " + std::string(line));
    }

    for (const auto& [key, translations] : blocks_)
        for (const movie::Language& language : movie::languages)
            if (translations[columnOf(key, language.code)].empty()) refuse(key, "lacks ", language.code);
}

const std::string& TextTable::text(std::string_view key, std::string_view language) const {
    const auto block = blocks_.find(key);
    if (block == blocks_.end()) refuse(key, "is not in the table");
    return block->second[columnOf(key, language)];
}

std::vector<std::string_view> TextTable::keys() const {
    std::vector<std::string_view> keys;
    for (const auto& [key, translations] : blocks_) keys.emplace_back(key);
    return keys;
}

TextTable::Blocks::iterator TextTable::openBlock(std::string_view heading) {
    const auto [block, isNew] = blocks_.try_emplace(std::string(heading.substr(1, heading.size() - 2)));
    if (!isNew) refuse(block->first, "is in the table twice");
    return block;
}

void TextTable::addTranslation(Blocks::value_type& block, std::string_view line) {
    auto& [key, translations] = block;
    constexpr std::string_view separator = ": ";
    const auto end = line.find(separator);
    if (end == line.npos) refuse(key, "has a line that is not \"code: text\": ", line);

    const std::string_view language = line.substr(0, end);
    std::string& text = translations[columnOf(key, language)];
    if (!text.empty()) refuse(key, "has two lines for ", language);
    text = withLineBreaks(std::string(line.substr(end + separator.size())));
}

}  // namespace vantorels::art

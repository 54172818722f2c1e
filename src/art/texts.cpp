#include "art/texts.h"

#include "art/sources.h"
#include "art/text_table.h"

namespace vantorels::art {
namespace {

const TextTable& table() {
    static const TextTable texts(readSource(TEXT_FILE));
    return texts;
}

}  // namespace

bool hasText(std::string_view key) {
    return table().has(key);
}

std::vector<std::string_view> textKeys() {
    return table().keys();
}

const std::string& translated(std::string_view key, std::string_view language) {
    return table().text(key, language);
}

ClipArt textClip(std::string_view key, const Rect& area, const TextStyle& style, const Picture& background) {
    ClipArt clip(static_cast<int>(movie::languages.size()));
    clip.className(std::string(movie::languageTextClass));
    if (!background.empty()) clip.put(background);

    int frame = 0;
    for (const movie::Language& language : movie::languages) {
        const movie::Text text{translated(key, language.code), area, style, std::string(language.locale)};
        clip.label(std::string(language.code), ++frame);
        clip.put(movie::Symbol{std::make_shared<const movie::Shape>(std::vector<movie::Mark>{text})}).on(frame);
    }
    return clip;
}

}  // namespace vantorels::art

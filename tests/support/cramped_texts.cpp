#include "support/cramped_texts.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "movie/language.h"
#include "render/typeset.h"

namespace vantorels::test {
namespace {

constexpr double smallestSize = 9;
constexpr double smallestShare = 0.55;
// A single line on a face of its own, such as a button's word, may lose this much at most: a shorter word must be
// found.
constexpr double smallestShareOnAFace = 0.8;

// A text clip whose first child stays behind all its frames: the texts stand on that face.
bool isAFace(const movie::Timeline& timeline) {
    if (timeline.className != movie::languageTextClass || timeline.children.size() < 2) return false;
    const movie::Placement& back = timeline.children.front();
    return std::holds_alternative<movie::ShapePtr>(back.symbol) && back.firstFrame == 1 &&
           back.lastFrame >= timeline.frameCount;
}

class Proofreader {
public:
    void read(const movie::TimelinePtr& timeline) {
        if (!isNew(timeline.get())) return;
        const bool onAFace = isAFace(*timeline);
        for (const movie::Placement& child : timeline->children) {
            onAFace_ = onAFace;
            std::visit([this](const auto& symbol) { read(symbol); }, child.symbol);
        }
    }

    std::vector<std::string> complaints() const { return {complaints_.begin(), complaints_.end()}; }

private:
    bool isNew(const void* symbol) { return symbol && seen_.insert(symbol).second; }

    void read(const movie::TextFieldPtr& field) { read(*field); }

    void read(const movie::ShapePtr& shape) {
        if (!isNew(shape.get())) return;
        for (const movie::Mark& mark : shape->marks()) {
            if (const auto* text = std::get_if<movie::Text>(&mark)) read(*text);
            if (const auto* group = std::get_if<movie::Group>(&mark)) read(group->shape);
        }
    }

    void read(const movie::Text& text) {
        if (text.text.empty()) return;
        const double wanted = text.style.size;
        const double fitted = render::fittedSize(text);
        // A text that is drawn small on purpose may stay so, and lose a little to its box.
        const bool aWordOnAFace = onAFace_ && !text.style.wraps && text.text.find('\n') == std::string::npos;
        const double least = aWordOnAFace ? wanted * smallestShareOnAFace
                                          : std::clamp(smallestSize, wanted * smallestShare, wanted * 0.9);
        if (fitted >= least) return;
        complaints_.insert('"' + text.text + "\" (" + text.locale + ") shrinks from " +
                           std::to_string(std::lround(wanted)) + " to " + std::to_string(static_cast<int>(fitted)));
    }

    bool onAFace_ = false;
    std::set<const void*> seen_;
    std::set<std::string> complaints_;
};

}  // namespace

std::vector<std::string> crampedTexts(const movie::Movie& movie) {
    Proofreader reader;
    reader.read(movie.root);
    for (const auto& [name, clip] : movie.library) reader.read(clip);
    return reader.complaints();
}

}  // namespace vantorels::test

#include "support/cramped_texts.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "render/typeset.h"

namespace vantorels::test {
namespace {

constexpr double smallestSize = 9;
constexpr double smallestShare = 0.55;

class Proofreader {
public:
    void read(const movie::TimelinePtr& timeline) {
        if (!isNew(timeline.get())) return;
        for (const movie::Placement& child : timeline->children)
            std::visit([this](const auto& symbol) { read(symbol); }, child.symbol);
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
        if (fitted >= std::clamp(smallestSize, wanted * smallestShare, wanted * 0.9)) return;
        complaints_.insert('"' + text.text + "\" (" + text.locale + ") shrinks from " +
                           std::to_string(std::lround(wanted)) + " to " + std::to_string(static_cast<int>(fitted)));
    }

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

#include "playtest/jump_watch.h"

#include <algorithm>
#include <cmath>

#include "playtest/failure.h"
#include "playtest/finger.h"

namespace vantorels::playtest {
namespace {

using levels::Screen;

// Whether the player could have gone from the one to the other by a way: into a close-up of the screen, back, or on.
bool wayBetween(const Screen& from, const Screen& to) {
    return to.back == from.label || from.back == to.label ||
           std::ranges::any_of(from.passages, [&](const levels::Passage& way) { return way.to == to.label; });
}

std::string named(const std::string& from, const std::string& to) {
    return "a deed on '" + from + "' took the player into '" + to + "', a close-up never seen";
}

// The close-up that ends the level, where the player does nothing but watch, is no place to find one's way in.
bool closing(const Screen& screen) {
    const auto watched = [](const levels::Phase& phase) { return std::holds_alternative<levels::Await>(phase.task); };
    const auto ends = [](const levels::Fixture& fixture) { return fixture.endsLevel.has_value(); };
    return std::ranges::any_of(screen.fixtures, ends) &&
           std::ranges::all_of(screen.fixtures, [&](const levels::Fixture& fixture) {
               return std::ranges::all_of(fixture.phases, watched);
           });
}

double area(const Rect& rect) {
    return std::max(0.0, rect.w) * std::max(0.0, rect.h);
}

}  // namespace

void JumpWatch::glance() {
    const Screen* shown = view_.screen();
    if (!shown || shown->label == last_) return;
    const Screen* was = last_.empty() ? nullptr : view_.room().find(last_);
    const bool unseen = seen_.insert(shown->label).second;
    last_ = shown->label;
    if (!acting_ || !was || !unseen || shown->kind != Screen::Kind::CloseUp || shown->broughtUp ||
        wayBetween(*was, *shown))
        return;
    if (closing(*shown)) return;
    // Another close-up of the same scene may be the same place opened further: that shows once the scene is seen.
    if (was->kind == Screen::Kind::CloseUp && was->back == shown->back)
        return pending_.push_back({was->label, shown->label});
    throw Failure(named(was->label, shown->label) + ", in another scene than the deed");
}

void JumpWatch::look() {
    const Screen* shown = view_.screen();
    if (!shown) return;
    const Clip level = game_.level();
    for (const Screen& other : view_.room().screens) {
        if (other.kind != Screen::Kind::CloseUp || other.back != shown->label) continue;
        const Clip hotspot = locate(level, other.label);
        if (!hotspot || !hotspot.showing() || area(hotspot.bounds()) == 0) continue;
        spots_[other.label] = hotspot.bounds();
    }
    std::vector<Jump> left;
    for (const Jump& jump : pending_) {
        if (!judged(jump, *shown)) left.push_back(jump);
    }
    pending_ = std::move(left);
}

bool JumpWatch::judged(const Jump& jump, const Screen& scene) const {
    const Screen* to = view_.room().find(jump.to);
    if (!to || to->back != scene.label) return false;
    // A close-up passed through on the way, which took the place of another, stands where that one stood.
    std::string from = jump.from;
    for (std::size_t steps = 0; !spots_.contains(from) && steps < pending_.size(); ++steps) {
        const auto before = std::ranges::find(pending_, from, &Jump::to);
        if (before == pending_.end()) break;
        from = before->from;
    }
    const auto was = spots_.find(from);
    const auto is = spots_.find(jump.to);
    if (was == spots_.end() || is == spots_.end()) return false;
    judge(jump, was->second, is->second);
    return true;
}

// The same place, if the new hotspot lies mostly where the old one did.
void JumpWatch::judge(const Jump& jump, const Rect& was, const Rect& is) const {
    const Rect shared = was.intersected(is);
    if (area(shared) >= 0.5 * std::min(area(was), area(is))) return;
    throw Failure(named(jump.from, jump.to) + ", which stands elsewhere in its scene: the deed should show the scene");
}

}  // namespace vantorels::playtest

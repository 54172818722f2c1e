#include "playtest/navigator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "playtest/failure.h"

namespace vantorels::playtest {
namespace {

using levels::Screen;

constexpr int mostMoves = 60;
constexpr long smallestHotspot = 40;

}  // namespace

void Navigator::goTo(const std::string& label, const std::function<bool()>& enough) {
    const Screen* goal = view_.room().find(label);
    if (!goal) throw Failure("the level has no screen '" + label + "'");

    // The level's own code may hide a way that the table shows as open; then another is looked for.
    std::vector<Way> barred;
    std::string obstacle = "no passage or hotspot leads there";
    const auto untried = [&](const Way& way) { return std::ranges::count(barred, way) == 0; };

    arrive();
    for (int moves = 0; game_.level().label() != label && !enough(); ++moves) {
        const std::string here = game_.level().label();
        if (moves == mostMoves)
            throw Unreachable("the way to '" + label + "' leads in a circle through '" + here + "'");
        if (!view_.screen()) throw Failure("the level shows '" + here + "', which is none of its screens");

        if (view_.screen()->kind == Screen::Kind::InnerView) {
            take({.from = here, .clip = "closeBtn"});
        } else if (!goal->openers.empty()) {
            std::vector<int> openers;
            for (const levels::Item& item : goal->openers) openers.push_back(item.id);
            finger_.tap(player_.reachItem(openers));
            arrive();
        } else {
            std::optional<Way> way = firstWay(label, [&](const Way& any) { return any.open && untried(any); });
            if (!way) way = firstWay(label, untried);
            if (!way) throw Unreachable("there is no way from '" + here + "' to '" + label + "': " + obstacle);
            try {
                take(*way);
            } catch (const Unreachable& unreachable) {
                if (barred.empty()) obstacle = "on '" + here + "', " + unreachable.what();
                barred.push_back(*way);
            }
        }
    }
}

void Navigator::stepAside() {
    const Screen* screen = view_.screen();
    if (!screen) return;
    if (screen->kind == Screen::Kind::InnerView) return take({.from = screen->label, .clip = "closeBtn"});
    for (const Way& way : waysFrom(*screen)) {
        const auto leadsBack = [&](const Way& back) { return back.open && back.to == screen->label; };
        if (!way.open || std::ranges::none_of(waysFrom(*view_.room().find(way.to)), leadsBack)) continue;
        if (finger_.pointOn(locate(game_.level(), way.clip))) return take(way);
    }
}

std::vector<Navigator::Way> Navigator::waysFrom(const Screen& screen) const {
    const levels::Room& room = view_.room();
    std::vector<Way> ways;
    if (!screen.back.empty()) ways.push_back({screen.label, "downbtn", screen.back});
    for (const levels::Passage& passage : screen.passages) {
        ways.push_back({screen.label, passage.clip(), passage.to, passage.offered(view_)});
    }
    for (const Screen& other : room.screens) {
        if (other.kind != Screen::Kind::CloseUp || other.back != screen.label) continue;
        ways.push_back({screen.label, other.label, other.label, other.enterable(view_)});
    }
    return ways;
}

std::optional<Navigator::Way> Navigator::firstWay(const std::string& goal,
                                                  const std::function<bool(const Way&)>& usable) const {
    struct Route {
        std::string end;
        std::optional<Way> first;
    };
    std::vector<Route> routes{{.end = game_.level().label()}};
    std::set<std::string> reached{routes.front().end};
    for (std::size_t next = 0; next < routes.size(); ++next) {
        const Route route = routes[next];
        for (const Way& way : waysFrom(*view_.room().find(route.end))) {
            if (!usable(way) || !reached.insert(way.to).second) continue;
            if (way.to == goal) return route.first.value_or(way);
            routes.push_back({way.to, route.first.value_or(way)});
        }
    }
    return std::nullopt;
}

void Navigator::take(const Way& way) {
    std::string name = way.clip;
    for (const auto& [alias, label] : view_.room().options.aliases) {
        if (label == name && !locate(game_.level(), name).showing() && locate(game_.level(), alias)) name = alias;
    }
    const Point point = finger_.reach(game_.level(), name, 1s);

    const Rect box = locate(game_.level(), name).bounds().intersected(stageRect);
    if (const long across = std::lround(std::min(box.w, box.h)); manner_.minds && across < smallestHotspot) {
        throw Failure("the hotspot '" + name + "' on '" + way.from + "' is only " + std::to_string(across) +
                      " units across; a finger needs " + std::to_string(smallestHotspot));
    }

    const Clip tapped = game_.stage().clipAt(point);
    const std::string tappedPath = tapped.path();
    finger_.tap(point);
    // A close-up may send the player straight back, but then the scene has been built anew.
    if (!game_.passUntil([&] { return !tapped || game_.level().label() != way.from; }, 10s)) {
        throw Unreachable("a tap on '" + tappedPath + "' leads nowhere");
    }
    arrive();
}

void Navigator::arrive() {
    player_.settle();
    if (manner_.arrived) manner_.arrived();
}

}  // namespace vantorels::playtest

#include "playtest/chaos.h"

#include <cmath>
#include <utility>

namespace vantorels::playtest {
namespace {

void collectShowing(const Clip& clip, std::vector<Clip>& all) {
    for (const Clip& child : clip.children()) {
        if (!child.visible()) continue;
        all.push_back(child);
        collectShowing(child, all);
    }
}

std::string describe(Point point) {
    return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

}  // namespace

Chaos::Chaos(Game& game, std::uint64_t seed) : game_(game), finger_(game), view_(game), menus_(game, {}), luck_(seed) {}

std::optional<std::size_t> Chaos::plan(std::size_t actions) {
    if (below(100) >= 40) return std::nullopt;
    // The animation that a step's last action starts is where most can go wrong.
    return below(2) == 0 ? actions : below(static_cast<int>(actions) + 1);
}

std::string Chaos::strike() {
    dawdle(1500ms);
    const int roll = below(100);
    // Kept rare, so that they are spread over the whole level; but few players wait for an ending.
    const int leaving = view_.ended() ? 30 : 6;
    if (roll < leaving && restartsLeft_ > 0) return restart();
    if (roll < leaving * 5 / 2 && homesLeft_ > 0) return goHome();
    switch (below(8)) {
        case 0: return pause();
        case 1:
        case 2: return leaveAtOnce();
        case 3:
        case 4: return strayDrag();
        default: return strayTaps();
    }
}

bool Chaos::takeKill() {
    return std::exchange(killed_, false);
}

std::string Chaos::strayTaps() {
    std::string told = "taps";
    Point point = somewhereTempting();
    for (int taps = 1 + below(6); taps > 0 && harmless(point); --taps) {
        told += " " + game_.stage().clipAt(point).name() + "@" + describe(point);
        finger_.tap(point);
        dawdle(400ms);
        if (below(3) != 0) point = somewhereTempting();
    }
    return told;
}

std::string Chaos::strayDrag() {
    // Mostly an item, since that is what players drag.
    const int held = static_cast<int>(view_.inventory().size());
    const Clip slot = game_.level().find("mcContent.mcContainer.i" + std::to_string(1 + below(held + 1)));
    const Point from = finger_.pointOn(slot).value_or(somewhereTempting());
    const Point to = somewhereTempting();
    if (!harmless(from)) return "nothing";

    const std::string told =
        "drags " + game_.stage().clipAt(from).name() + "@" + describe(from) + " to " + describe(to);
    finger_.pull(from, to, Millis{below(600)});
    switch (below(6)) {
        case 0: game_.stage().pointerLeave(); return told + " and out of the window";
        case 1:
            game_.app().background();
            game_.app().foreground();
            finger_.lift(to);
            return told + " while minimised";
        default: finger_.lift(to); return told;
    }
}

std::string Chaos::leaveAtOnce() {
    const Clip level = game_.level();
    const bool left = finger_.tapIfReachable(level.find("downbtn")) || finger_.tapIfReachable(level.find("closeBtn"));
    return left ? "leaves the close-up" : strayTaps();
}

std::string Chaos::pause() {
    std::string told = "pauses";
    if (below(4) == 0) {
        told = "presses the back key";
        game_.app().back();
    } else if (below(2) == 0 || !menus_.tapControl("pausebut")) {
        told = "minimises";
        game_.app().background();
        dawdle(2s);
        game_.app().foreground();
    }
    dawdle(40s);
    return told;
}

std::string Chaos::goHome() {
    if (!menus_.tapControl("Home_btn")) return strayTaps();
    --homesLeft_;
    dawdle(5s);
    return "goes Home";
}

std::string Chaos::restart() {
    --restartsLeft_;
    const bool kill = below(2) == 0;
    kill ? game_.kill() : game_.close();
    killed_ = killed_ || kill;
    game_.start();
    return kill ? "kills the app" : "closes the app";
}

int Chaos::below(int limit) {
    return static_cast<int>(luck_() % limit);
}

Point Chaos::anywhere() {
    const double across = below(1000) / 1000.0;
    return stageRect.at(across, below(1000) / 1000.0);
}

Point Chaos::somewhereTempting() {
    std::vector<Clip> clips;
    collectShowing(game_.level(), clips);
    // The controls along the top and the right outnumber what is in the scene.
    constexpr Rect scene{0, 56, 718, stageHeight - 56};
    if (below(3) != 0) std::erase_if(clips, [&](const Clip& clip) { return !scene.contains(clip.bounds().centre()); });
    if (clips.empty() || below(5) == 0) return anywhere();
    const Rect box = clips[below(static_cast<int>(clips.size()))].bounds().intersected(stageRect);
    return box.empty() ? anywhere() : box.centre();
}

// Off the play screens a tap could begin a new game or another level.
bool Chaos::harmless(Point point) const {
    return view_.screen() && !game_.hub().find("exit_panel").contains(game_.stage().clipAt(point));
}

// Often no time at all: the hastiest players find the most.
void Chaos::dawdle(Millis most) {
    if (below(3) != 0) game_.pass(Millis{below(static_cast<int>(most.count()))});
}

}  // namespace vantorels::playtest

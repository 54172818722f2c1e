#include "levels/common/showing.h"

#include <algorithm>

#include "levels/common/game.h"

namespace vantorels::levels {
namespace {

bool isWayBack(std::string_view child) {
    return std::ranges::find(waysBackNames, child) != waysBackNames.end();
}

}  // namespace

using stage::Clip;

void Showing::begin() {
    Play& play = open<Play>(game_.context().gameMc);
    for (const std::string& flag : screen_.marks) game_.record().set(flag);
    for (const Derived& mark : screen_.marksOnce) {
        if (game_.record().is(mark.from)) game_.record().set(mark.flag);
    }
    for (const Reward& lying : screen_.lying) play.offer(play.clip()[lying.child], lying.item);
    play.clip().find("downbtn").setHandCursor(true);
    play.clip().find("closeBtn").setHandCursor(true);
    wirePassages(play);
    wireHelp(play);

    for (const Screen& other : game_.room().screens) {
        if (other.kind == Screen::Kind::CloseUp && other.back == screen_.label) mirror(other, play);
    }
    for (const Fixture& fixture : screen_.fixtures) {
        if (!closed_)
            fixtures_.emplace_back(*this, fixture, play.clip()[fixture.clip], FixturePlay::Role::Live).begin();
    }
    play.follow([this] {
        holdIndicators();
        holdBulb();
    });
    if (screen_.script && !closed_) screen_.script(play);
}

void Showing::settleWaysOut() {
    if (closed_) return;
    constexpr Millis settling = 400ms;
    // A way out that lies where the last one was tapped waits longer, so that a quick second tap, or a tap made
    // twice to be sure, takes the player one screen and not two.
    constexpr Millis settlingUnderFinger = 900ms;
    Play& play = *plays_.front();
    std::vector<Clip> ways{play.clip().find("downbtn"), play.clip().find("closeBtn")};
    for (const Passage& passage : screen_.passages) ways.push_back(play.clip().find(passage.clip()));
    std::erase(ways, Clip{});
    const stage::Stage& stage = game_.context().stage;
    const Point tapped = stage.pointerPressedAt();
    // Only a tap that came down a moment ago can be made twice: one whose deed played on a while before it led here,
    // as a hatch that opens and closes its close-up onto the way through, has been let go long since.
    ledHere_ = game_.lastPress();
    const bool recent = stage.now() - ledHere_ < tapMadeTwice;
    // A way coming to life looks as it will: a tap on it meanwhile is made, but for that tap made twice, so it is
    // never drawn as one that would not answer.
    for (const Clip& way : ways) {
        const bool underFinger = recent && way.touchableAt(tapped);
        way.setInput(false);
        settling_.push_back({way, underFinger});
        // Held at full strength meanwhile, in a pose of the code's own, as the screen's timeline places it no more.
        play.scope().tween(way, {.alpha = 1, .time = underFinger ? settlingUnderFinger : settling},
                           [way] { way.setInput(true); });
    }
    play.scope().onEnd([ways] {
        for (const Clip& way : ways) {
            way.setInput(true);
            way.setAlpha(1);
        }
    });
}

Clip Showing::wayComingToLifeAt(Point point) const {
    if (closed_) return {};
    const bool soon = game_.context().stage.now() - ledHere_ < tapMadeTwice;
    for (const Settling& settling : settling_) {
        if (settling.way.input() || !settling.way.showing() || !settling.way.touchableAt(point)) continue;
        if (settling.underFinger && soon) return {};
        return settling.way;
    }
    return {};
}

void Showing::wake(const Clip& way) const {
    if (closed_) return;
    way.setInput(true);
    plays_.front()->scope().tween(way, {.alpha = 1, .time = 80ms});
}

void Showing::wirePassages(Play& play) const {
    for (const Passage& passage : screen_.passages) {
        const Clip clip = play.clip()[passage.clip()];
        clip.setHandCursor(true);
        if (!passage.by.empty()) play.scope().onPress(clip, [&] { play.goTo(passage.to); });
        play.follow([&, clip] { clip.setVisible(passage.offered(play)); });
    }
}

void Showing::wireHelp(Play& play) const {
    play.scope().onPress(play.clip()[std::string(noHintName)], [this] { game_.showNoHint(); });
    for (const Fixture& fixture : screen_.fixtures) {
        int wired = 0;
        for (const Phase& phase : fixture.phases) {
            if (const int hint = phase.hint; hint != 0 && hint != wired) {
                play.scope().onPress(play.clip()[hintButtonName(hint)], [this, hint] { game_.showHint(hint); });
                wired = hint;
            }
            if (const int video = phase.video(); video != 0) {
                play.scope().onPress(play.clip()[videoButtonName(video)],
                                     [this, video] { game_.context().host.skippuzzlefun(video); });
            }
        }
    }
}

// Not every close-up is in view from the screen that it returns to, so hotspot and copies are optional.
void Showing::mirror(const Screen& closeUp, Play& play) {
    const Clip hotspot = play.clip().find(closeUp.label);
    if (!hotspot) return;
    hotspot.setHandCursor(true);

    std::vector<Clip> copies;
    for (const Fixture& fixture : closeUp.fixtures) {
        const Clip copy = copies.emplace_back(play.clip().find(fixture.clip));
        if (copy) fixtures_.emplace_back(*this, fixture, copy, FixturePlay::Role::Copy).begin();
    }
    mirrored_.push_back({.closeUp = &closeUp, .hotspot = hotspot, .copies = copies});
    if (closeUp.lyingOnScene) {
        for (const Reward& lying : closeUp.lying) {
            if (const Clip child = play.clip().find(lying.child)) play.offer(child, lying.item);
        }
    }
    play.follow([&, hotspot, copies] {
        const bool shown = play.is(closeUp.shownWhen);
        hotspot.setVisible(closeUp.enterable(play));
        for (const Clip& copy : copies) copy.setVisible(shown);
        for (const Reward& lying : closeUp.lying)
            play.clip().find(lying.child).setVisible(shown && !game_.taken(lying.item));
    });
}

void Showing::holdBulb() const {
    if (closed_) return;
    const Play& play = *plays_.front();
    bool hinted = false;
    for (const Fixture& fixture : screen_.fixtures) {
        for (const Phase& phase : fixture.phases)
            hinted = hinted || (phase.hint != 0 && play.clip()[hintButtonName(phase.hint)].visible());
    }
    play.clip()[std::string(noHintName)].setVisible(!hinted);
}

// The children are optional, as a clip need not have them in all its phases.
void Showing::holdIndicators() const {
    if (closed_) return;
    const Play& play = *plays_.front();
    const auto hold = [this, &play](const Screen& screen) {
        for (const Indicator& indicator : screen.indicators) {
            if (waysBackGone_ && isWayBack(indicator.child)) continue;
            play.clip().find(indicator.child).setVisible(play.is(indicator.when) == indicator.shown);
        }
    };
    hold(screen_);
    for (const Mirrored& mirrored : mirrored_) hold(*mirrored.closeUp);
    for (const FixturePlay& fixture : fixtures_) fixture.holdBadge();
}

void Showing::holdWaysBack(bool shown) {
    if (closed_ || waysBackGone_ != shown) return;
    waysBackGone_ = !shown;
    if (shown) {
        for (const stage::Clip& way : std::exchange(waysHidden_, {})) way.show();
        return holdIndicators();
    }
    for (const std::string_view name : waysBackNames) {
        const stage::Clip way = plays_.front()->clip().find(name);
        if (way.visible()) waysHidden_.push_back(way);
        way.hide();
    }
}

void Showing::close() {
    closed_ = true;
    for (const auto& play : plays_) play->close();
}

// By index in both loops below: a callback may open another play.
void Showing::refresh() {
    for (std::size_t index = 0; index < plays_.size(); ++index) plays_[index]->refresh();
}

const Screen* Showing::closeUpAt(Point point) const {
    const Clip under = game_.context().stage.clipAt(point);
    for (const Mirrored& mirrored : mirrored_) {
        if (!mirrored.hotspot.showing()) continue;
        const bool onCopy =
            std::ranges::any_of(mirrored.copies, [&](const Clip& copy) { return copy.contains(under); });
        if (mirrored.hotspot.contains(under) || onCopy) return mirrored.closeUp;
    }
    // A place drawn on a copy may stand out of its hotspot, as a ladder's below a clock, and an open outline has
    // nothing to hit inside it: let go within a copy's box, the item is aimed at that copy. The smallest box wins, as
    // a small prop stands before a large one.
    const Screen* aimed = nullptr;
    double smallest = 0;
    for (const Mirrored& mirrored : mirrored_) {
        if (!mirrored.hotspot.showing()) continue;
        for (const Clip& copy : mirrored.copies) {
            const Rect box = copy.bounds();
            if (!copy.showing() || !box.contains(point) || (aimed && box.w * box.h >= smallest)) continue;
            aimed = mirrored.closeUp;
            smallest = box.w * box.h;
        }
    }
    return aimed;
}

const Screen* Showing::shutCloseUpAt(Point point) const {
    const Screen* aimed = nullptr;
    double smallest = 0;
    for (const Mirrored& mirrored : mirrored_) {
        if (mirrored.hotspot.showing()) continue;
        for (const Clip& copy : mirrored.copies) {
            if (!copy || !copy.showing()) continue;
            const Rect box = copy.bounds();
            if (!box.contains(point) || (aimed && box.w * box.h >= smallest)) continue;
            aimed = mirrored.closeUp;
            smallest = box.w * box.h;
        }
    }
    return aimed;
}

bool Showing::leadsOut(const Clip& clip) const {
    const Clip& gameMc = game_.context().gameMc;
    const auto within = [&](std::string_view name) { return gameMc.find(name).contains(clip); };
    return within("downbtn") || within("closeBtn") ||
           std::ranges::any_of(screen_.passages, [&](const Passage& passage) { return within(passage.clip()); });
}

bool Showing::shows(const Clip& clip) const {
    const Clip& gameMc = game_.context().gameMc;
    const auto within = [&](std::string_view name) { return gameMc.find(name).contains(clip); };
    const auto anyLying = [&](const Screen& screen) {
        return std::ranges::any_of(screen.lying, [&](const Reward& lying) { return within(lying.child); });
    };
    if (leadsOut(clip) || anyLying(screen_)) return true;
    for (const auto& play : plays_) {
        if (play->clip() != gameMc && play->clip().contains(clip)) return true;
    }
    return std::ranges::any_of(mirrored_, [&](const Mirrored& mirrored) {
        return mirrored.hotspot.contains(clip) || anyLying(*mirrored.closeUp) ||
               std::ranges::any_of(mirrored.copies, [&](const Clip& copy) { return copy.contains(clip); });
    });
}

Clip Showing::thingAt(Point point, stage::InputOff off) const {
    const Clip under = game_.context().stage.clipAt(point, off);
    for (const Mirrored& mirrored : mirrored_) {
        if (!mirrored.hotspot.showing()) continue;
        for (const Clip& copy : mirrored.copies) {
            if (copy.contains(under) || (mirrored.hotspot.contains(under) && copy.showing())) return copy;
        }
        if (mirrored.hotspot.contains(under)) return mirrored.hotspot;
    }
    // The outermost, as the place within a prop may be no more than the area that takes the item.
    Clip thing;
    for (const auto& play : plays_) {
        if (play->clip() != game_.context().gameMc && play->clip().contains(under) &&
            (!thing || play->clip().contains(thing)))
            thing = play->clip();
    }
    return thing;
}

namespace {

Clip placeWithin(const Clip& clip, Point point) {
    for (const Clip& child : clip.children()) {
        if (!child.showing()) continue;
        if (child.name() == emptyPlaceName) {
            if (child.touchableAt(point)) return child;
        } else if (const Clip found = placeWithin(child, point)) {
            return found;
        }
    }
    return {};
}

}  // namespace

Clip Showing::emptyPlaceAt(Point point) const {
    for (const auto& play : plays_) {
        if (play->clip() == game_.context().gameMc || !play->clip().showing()) continue;
        if (const Clip place = placeWithin(play->clip(), point)) return place;
    }
    return {};
}

bool Showing::drop(const Item& item, const Clip& carried) {
    for (std::size_t index = 0; index < plays_.size(); ++index) {
        if (plays_[index]->takes(item, carried)) return true;
    }
    return false;
}

}  // namespace vantorels::levels

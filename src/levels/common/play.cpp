#include "levels/common/play.h"

#include <algorithm>
#include <utility>

#include "levels/common/game.h"
#include "levels/common/tasks.h"

namespace vantorels::levels {

Play::Play(Game& game, stage::Clip clip, Role role)
    : game_(game), clip_(std::move(clip)), scope_(game.context().stage), idle_(game.context().stage), role_(role) {
    scope_.onEnd([this] { enabletrue(); });
    idle_.close();
}

const stage::Clip& Play::gameMc() const {
    return game_.context().gameMc;
}

const Options& Play::options() const {
    return game_.room().options;
}

bool Play::is(const Needs& needs) const {
    return game_.record().is(needs);
}

void Play::set(const std::string& flag) {
    if (watches() || is(flag) || game_.over()) return;
    game_.record().set(flag);
    if (!closed()) game_.refresh();
}

int Play::number(const std::string& key, int fallback) const {
    return game_.record().number(key, fallback);
}

void Play::setNumber(const std::string& key, int value) {
    if (!watches() && !game_.over()) game_.record().setNumber(key, value);
}

bool Play::paused() const {
    return game_.paused();
}

void Play::unset(const std::string& flag) {
    if (watches() || !is(flag)) return;
    game_.record().unset(flag);
    if (!closed()) game_.refresh();
}

void Play::follow(stage::Script update) {
    updates_.push_back(update);
    update();
}

void Play::offer(const stage::Clip& clip, const Item& item) {
    follow([this, clip, item] {
        if (game_.taken(item)) clip.hide();
    });
    scope().onClick(clip, [this, clip, item] {
        if (game_.collect(item, clip)) clip.hide();
    });
}

bool Play::holds(const Item& item) const {
    return game_.inventory().holds(item.id);
}

void Play::useUp(const Item& item) {
    if (!watches()) game_.useUp(item);
}

void Play::lend(const Item& item) {
    if (!watches()) game_.lend(item);
}

void Play::lentWorkedIn() {
    if (!watches()) game_.lentWorkedIn(clip_);
}

void Play::onDrop(DropRule rule) {
    if (!watches()) dropRules_.push_back(std::move(rule));
}

void Play::settle() {
    if (!closed() && !watches()) game_.settle();
}

std::optional<int> Play::dialFace(const std::string& dial) const {
    const auto& faces = game_.dialFaces();
    const auto found = faces.find(clip_.name() + "." + dial);
    return found == faces.end() ? std::nullopt : std::optional<int>(found->second);
}

void Play::turnedDial(const std::string& dial, int face) {
    if (!watches()) game_.dialFaces()[clip_.name() + "." + dial] = face;
}

std::optional<int> Play::socketFace(const std::string& part) const {
    const auto& faces = game_.socketFaces();
    const auto found = faces.find(clip_.name() + "." + part);
    return found == faces.end() ? std::nullopt : std::optional<int>(found->second);
}

void Play::filledSocket(const std::string& part, int face) {
    if (!watches()) game_.socketFaces()[clip_.name() + "." + part] = face;
}

int& Play::lasting(const std::string& name) {
    return game_.lasting()[clip_.name() + "." + name];
}

void Play::hintStep(int hint, int step) {
    if (!watches()) game_.hintStep(hint, step);
}

void Play::playsound(std::string_view name) const {
    if (!watches()) game_.sound().playsound(name);
}

void Play::playLoop(std::string_view name) const {
    if (!watches()) game_.sound().loop(name);
}

void Play::answerPlace(const stage::Clip& place) {
    if (!watches()) game_.answerTappedPlace(place);
}

void Play::answerPlace(const stage::Clip& place, movie::Color color) {
    if (!watches()) game_.answerPlace(place, color);
}

void Play::answerNotReady(const stage::Clip& thing, const Needs& needs) {
    if (!watches()) game_.answerNotReady(thing, needs);
}

void Play::answerNotReady(const Fixture& fixture, const Phase& now, const stage::Clip& thing) {
    if (!watches()) game_.answerNotReady(fixture, now, thing);
}

void Play::lightPlace(const stage::Clip& place) {
    if (!watches()) game_.answerPlace(place, wantColour, false);
}

void Play::showWanted() {
    if (watches()) return;
    if (const stage::Clip outline = clip_.find(wantedName)) game_.showWanted(outline);
}

void Play::refuse(const stage::Clip& place, Millis holds) {
    playsound(sounds().refused);
    pulse(scope(), place, refusalColour, holds);
}

void Play::enablefalse() {
    if (!closed() && !watches()) game_.gate().block(this);
}

void Play::enabletrue() {
    game_.gate().lift(this);
}

void Play::keepsPlaces(std::vector<Rect> places) {
    if (!watches()) places_ = std::move(places);
}

std::optional<Rect> Play::placeAt(Point at) const {
    const auto place = std::ranges::find_if(places_, [at](const Rect& place) { return place.contains(at); });
    if (closed() || place == places_.end()) return std::nullopt;
    return *place;
}

void Play::playTo(const stage::Clip& clip, int from, int to, stage::Script arrived) {
    const auto arrive = [this, clip, to, arrived = std::move(arrived)] {
        clip.stop();
        clip.setScript(to, {});
        if (arrived && !closed()) arrived();
    };
    if (from >= to) {
        clip.gotoAndStop(to);
        return arrive();
    }
    clip.gotoAndPlay(from);
    clip.setScript(to, arrive);
}

void Play::goTo(const std::string& label) {
    if (!closed() && !watches()) gameMc().gotoAndStop(label);
}

void Play::showAgain(const std::string& bounce) {
    if (closed() || watches()) return;
    const std::string label = gameMc().label();
    gameMc().gotoAndStop(bounce);
    gameMc().gotoAndStop(label);
}

void Play::endLevel(Millis wait, bool playsOn, bool moved) {
    if (!closed() && !watches()) game_.removel(wait, playsOn, moved);
}

// By index and by copy in both loops below: a callback may add another.
void Play::refresh() {
    for (std::size_t index = 0; index < updates_.size() && !closed(); ++index) stage::Script{updates_[index]}();
}

bool Play::takes(const Item& item, const stage::Clip& carried) {
    for (std::size_t index = 0; index < dropRules_.size() && !closed(); ++index) {
        if (DropRule{dropRules_[index]}(item, carried)) return true;
    }
    return false;
}

void Board::refuse(const stage::Clip& place, Millis holds) {
    // Without its power nothing done on the board is wrong, as it may well be right: it is not ready.
    if (clueFound() && !powered()) return answerEarly(place);
    const stage::Clip badge = clueFound() ? stage::Clip{} : clip().find(Lock::clueBadge);
    if (!badge || !badge.showing()) return Play::refuse(place, holds);
    if (!badgeHome_) badgeHome_ = badge.position();
    answerByBadge(scope(), badge, *badgeHome_);
}

void Board::refuseTry(const stage::Clip& handle, Point home, const std::vector<stage::Clip>& tried) {
    handle.setPosition(home);
    if (clueFound() && !powered()) return answerEarly(handle);
    jiggle(scope(), handle, home);
    if (answeredByBadge()) return;
    playsound(sounds().refused);
    for (const stage::Clip& part : tried) pulse(scope(), part, refusalColour, refusalShows);
}

// Without its power the board is not ready, and no try is wrong: what was tried answers as a thing not ready does, and
// what comes first lights. A try of the whole board, as its goal reached, lights the board in chalk.
void Board::answerEarly(const stage::Clip& tried) {
    if (!clueFound()) {
        answeredByBadge();
    } else if (!powered()) {
        if (!tried) pulse(scope(), clip(), wantColour, wantShows);
        if (!fixture_) return answerNotReady(tried, power_);
        Phase waiting;
        waiting.needs = power_;
        answerNotReady(*fixture_, waiting, tried);
    }
}

// Before its clue nothing done on the board is told wrong, as it may well be right, nor let pass in silence, as a goal
// reached then would be: the badge, or else the card that asks for the clue, says what is missing.
bool Board::answeredByBadge() {
    if (clueFound()) return false;
    if (const stage::Clip badge = clip().find(Lock::clueBadge); badge && badge.showing()) {
        refuse(badge);
    } else if (const stage::Clip asked = clip().find(Solve::askedCard); asked && asked.showing()) {
        pulse(scope(), asked, wantColour, wantShows);
    } else {
        // A board that wears neither lights in chalk, and what shows the clue lights as what comes first.
        pulse(scope(), clip(), wantColour, wantShows);
        answerNotReady(stage::Clip{}, clue_);
    }
    return true;
}

void Board::goalReached() {
    if (watches() || answeredByBadge()) return;
    if (!powered()) return answerEarly({});
    if (std::exchange(goalReached_, true)) return;
    // A board that is solved has set them already.
    scope().onEnd([this] {
        for (const std::string& flag : done_.flags) set(flag);
    });
}

bool Board::solveAtGoal(const stage::Clip& tried, std::function<bool()> stands) {
    if (solve()) return true;
    if (closed() || watches()) return false;
    answerEarly(tried);
    if (stands) solveOnceReady(std::move(stands));
    return false;
}

void Board::solveOnceReady(std::function<bool()> stands) {
    if (closed() || watches()) return;
    const bool following = static_cast<bool>(goalStands_);
    goalStands_ = std::move(stands);
    if (following) return;
    follow([this] {
        if (closed() || !clueFound() || !powered()) return;
        scope().after(0ms, [this] {
            if (goalStands_ && goalStands_()) solve();
        });
    });
}

bool Board::solve(std::optional<Millis> delay) {
    if (closed() || watches() || !is(clue_) || !is(power_)) return false;
    delay_ = delay;
    solved_();
    return true;
}

}  // namespace vantorels::levels

#include "casemenus/running_level.h"

#include <algorithm>

#include "casemenus/prandel.h"

namespace vantorels::casemenus {
namespace {

constexpr Point pausePopupPlace{395.35, 246.85};

const movie::Placement* findChild(const movie::Timeline& timeline, std::string_view path) {
    const std::size_t dot = path.find('.');
    const auto child = std::ranges::find(timeline.children, path.substr(0, dot), &movie::Placement::name);
    if (child == timeline.children.end()) return nullptr;
    const auto* inner = std::get_if<movie::TimelinePtr>(&child->symbol);
    if (!inner) return nullptr;
    return dot == std::string_view::npos ? &*child : findChild(**inner, path.substr(dot + 1));
}

}  // namespace

const movie::Placement* findLevelClip(const movie::Movie& movie, std::string_view path) {
    return movie.root ? findChild(*movie.root, path) : nullptr;
}

RunningLevel::RunningLevel(const MenuContext& context, const Case& theCase, int number,
                           std::unique_ptr<levels::LevelContainer> container, Outcomes outcomes)
    : context_(context),
      case_(theCase),
      number_(number),
      outcomes_(std::move(outcomes)),
      container_(std::move(container)) {}

void RunningLevel::initLevel(const stage::Clip& menu, movie::MoviePtr movie, const movie::Placement& levelClip) {
    movie_ = std::move(movie);

    covered_ = menu.children();
    std::erase_if(covered_, [](const stage::Clip& child) { return !child.visible() || child.name() == "mcHider"; });
    for (const stage::Clip& child : covered_) child.hide();

    clip_ = menu.add(levelClip.symbol, levelClip.name);
    Pose pose = levelClip.poseAt(1);
    pose.scaleY = case_.levelScaleY.value_or(pose.scaleY);
    clip_.setPose(pose);

    const stage::Clip popup = context_.hub.popupmc();
    popupOwner_ = popup.parent();
    popup.reparent(menu);
    popup.setPosition(pausePopupPlace);

    container_->init({.stage = context_.stage,
                      .gameMc = clip_,
                      .sndAD = movie_,
                      .host = *this,
                      .audio = context_.services.audio,
                      .saves = context_.services.saves});
    clip_.gotoAndStop("add");
}

void RunningLevel::removeLevel() {
    container_->removeLevel();
    context_.services.audio.stopAll();
    clip_.remove();

    const stage::Clip popup = context_.hub.popupmc();
    popup.hide();
    popup.reparent(popupOwner_);

    for (const stage::Clip& child : covered_) child.show();
}

void RunningLevel::More_object(stage::Clip mccs) {
    if (!atCompletion()) return;
    const auto& library = context_.mainMovie->library;
    if (const auto panel = library.find("MoreGames"); panel != library.end() && mccs && !mccs.find("More")) {
        const stage::Clip more = mccs.add(panel->second, "More");
        more["achivetxt2"].gotoAndStop(languge());
        more["achivetxt3"].gotoAndStop(languge());
        more["achivetxt3"].setTouch(stage::Touch::None);
    }
    completion_ = mccs.parent();
    outcomes_.finished();
}

void RunningLevel::rootcallfunction() {
    if (!clip_) return;
    container_->saveData();
    outcomes_.leaving();
}

void RunningLevel::add_promo1() {
    tempfun(prandel::openingLabel(number_));
}

void RunningLevel::add_promo() {
    tempfun("cong");
}

void RunningLevel::tempfun(std::string_view label) {
    if (case_.extra == Extra::Policeman) clip_.gotoAndStop(label);
}

}  // namespace vantorels::casemenus

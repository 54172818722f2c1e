#include "playtest/level_view.h"

#include <algorithm>
#include <functional>

#include "levels/common/level.h"
#include "playtest/failure.h"

namespace vantorels::playtest {
namespace {

bool isSetFlag(const storage::Object::value_type& entry) {
    return entry.second.boolean().value_or(false);
}

}  // namespace

const levels::Level* LevelView::level() const {
    return dynamic_cast<const levels::Level*>(game_.app().level());
}

const levels::Room& LevelView::room() const {
    if (!level()) throw Failure("no level is running");
    return level()->room();
}

const levels::Screen* LevelView::screen() const {
    return level() ? room().find(game_.level().label()) : nullptr;
}

bool LevelView::inPlay() const {
    return level() && level()->inPlay();
}

bool LevelView::ended() const {
    if (!level() || inPlay()) return false;
    const std::string label = game_.level().label();
    return screen() || label == "cong" || label == room().options.afterEnding;
}

bool LevelView::leadsOnlyToTheEnd() const {
    return level() && level()->leadsOnlyToTheEnd();
}

bool LevelView::is(const levels::Needs& needs) const {
    return level() && level()->record().is(needs);
}

std::size_t LevelView::flagPrint() const {
    std::size_t print = 0;
    if (!level()) return print;
    for (const auto& entry : level()->record().data()) {
        if (isSetFlag(entry)) print += std::hash<std::string>{}(entry.first) | 1;
    }
    return print;
}

std::set<std::string> LevelView::flags() const {
    std::set<std::string> set;
    if (!level()) return set;
    for (const auto& entry : level()->record().data()) {
        if (isSetFlag(entry)) set.insert(set.end(), entry.first);
    }
    return set;
}

std::vector<int> LevelView::inventory() const {
    return level() ? level()->record().inventory() : std::vector<int>{};
}

}  // namespace vantorels::playtest

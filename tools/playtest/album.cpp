#include "playtest/album.h"

#include "levels/common/room.h"
#include "playtest/level_view.h"
#include "playtest/words.h"

namespace vantorels::playtest {
namespace {

constexpr std::size_t digits = 3;

bool isNumberedShot(const std::filesystem::path& file) {
    const std::string name = file.filename();
    return file.extension() == ".png" && name.find('-') == digits && asNumber<int>(name.substr(0, digits));
}

}  // namespace

Album::Album(Game& game, std::filesystem::path folder, double scale)
    : game_(game), finger_(game), camera_(scale), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (isNumberedShot(entry.path())) std::filesystem::remove(entry.path());
    }
}

void Album::add(const std::string& name) {
    std::string number = std::to_string(++count_);
    if (number.size() < digits) number.insert(0, digits - number.size(), '0');
    camera_.shoot(game_.stage(), folder_ / (number + "-" + name + ".png"));
}

void Album::lookAround() {
    if (!LevelView(game_).inPlay()) return;
    const Clip level = game_.level();
    if (seen_.insert(level.label()).second) add(level.label());

    for (const Clip& button : level.children()) {
        const std::string name = button.name();
        if (!name.starts_with("mcHint_") || seen_.contains(name) || !finger_.tapIfReachable(button)) continue;
        seen_.insert(name);
        add(level.label() + "-hint" + name.substr(name.find('_') + 1));
        finger_.tap(level, "mcHintContainer");
    }
    // Where no hint waits, the bulb shows the way to the nearest screen where one does: one picture of that answer
    // is enough for a walk.
    const Clip noHint = level.find(std::string(levels::noHintName));
    if (noHint.showing() && !seen_.contains("noHint") && finger_.tapIfReachable(noHint)) {
        seen_.insert("noHint");
        add(level.label() + "-nohint");
        finger_.tap(level, "mcHintContainer");
    }
}

}  // namespace vantorels::playtest

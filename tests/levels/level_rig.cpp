#include "levels/level_rig.h"

#include <sstream>

namespace vantorels::test {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> all;
    for (std::string word; in >> word;) all.push_back(word);
    return all;
}

LevelRig::LevelRig(Make make, levels::Room room, movie::Movie movie)
    : make_(make), room_(std::move(room)), movie_(std::make_shared<movie::Movie>(std::move(movie))) {}

LevelRig::~LevelRig() {
    EXPECT_THAT(stage.faults(), testing::IsEmpty());
}

void LevelRig::start() {
    level_ = make_(room_);
    root_.remove();
    root_ = stage.root().add(movie_->root, "movie");
    const stage::Clip container = root_.find("gamecontainer");
    gameMc = (container ? container : root_)["gameMc"];
    // As a case menu stretches it.
    root_.setPose({.scaleY = 1 / gameMc.toStage({0, 1}).y});
    level_->init({.stage = stage, .gameMc = gameMc, .sndAD = movie_, .host = *this, .audio = audio, .saves = saves});
    gameMc.gotoAndStop("add");
}

void LevelRig::resume(const std::string& label, const levels::Needs& flags, const std::vector<int>& items) {
    levels::Record record({}, room_.derived);
    record.setLabelname(label);
    record.setInventory(items);
    for (const std::string& flag : flags.flags) record.set(flag);
    saves.writeRecord(room_.saveFile, record.data());
    start();
    tap("btnContinue");
}

std::optional<Point> LevelRig::reachable(std::string_view path) const {
    const stage::Clip clip = gameMc[path];
    const Rect bounds = clip.bounds();
    constexpr int grid = 15;
    if (stage.clipAt(bounds.centre()) == clip) return bounds.centre();
    for (int cell = 0; cell < grid * grid; ++cell) {
        const Point point = bounds.cell(cell, grid, grid).centre();
        if (stage.clipAt(point) == clip) return point;
    }
    return std::nullopt;
}

Point LevelRig::pointOn(std::string_view path) const {
    if (const std::optional<Point> point = reachable(path)) return *point;
    ADD_FAILURE() << path << " cannot be reached on " << screen();
    return gameMc[path].bounds().centre();
}

void LevelRig::tap(std::string_view path) {
    const stage::Clip clip = gameMc[path];
    for (int tries = 0; tries < 10 && clip.showing() && !clip.input(); ++tries) stage.advance(50ms);
    tap(pointOn(path));
}

Point LevelRig::slotOf(int item) const {
    const std::vector<int> held = inventory();
    const auto slot = std::ranges::find(held, item) - held.begin() + 1;
    return pointOn("mcContent.mcContainer.i" + std::to_string(slot));
}

void LevelRig::tap(Point point) {
    stage.pointerMove(point);
    stage.pointerPress(point);
    stage.pointerRelease(point);
}

void LevelRig::use(int item, std::string_view path) {
    const Point target = gameMc[path].bounds().centre();
    stage.pointerPress(slotOf(item));
    stage.pointerMove(target);
    stage.pointerRelease(target);
}

void LevelRig::turnDials(const std::string& prefix, const std::vector<int>& values) {
    int number = 0;
    for (const int value : values) {
        const std::string path = prefix + std::to_string(++number);
        const stage::Clip dial = gameMc[path];
        for (int turns = dial.frameCount(); turns > 0 && dial.frame() != value; --turns) tap(path);
    }
}

void LevelRig::popMcFun() {
    calls.emplace_back("popMcFun");
    audio.stopAll();
    level_->pause();
}

void LevelRig::rootcallfunction() {
    calls.emplace_back("rootcallfunction");
    level_->saveData();
    level_->removeLevel();
    root_.remove();
}

}  // namespace vantorels::test

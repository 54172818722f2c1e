#include "hub_fixture.h"

#include "art/clip_art.h"
#include "art/hub/main_movie.h"
#include "levels/common/series.h"

namespace vantorels::test {
namespace {

constexpr std::array standIns{1, 2};

class StandInLevel final : public levels::LevelContainer {
public:
    explicit StandInLevel(LevelLog& log) : log_(log) {}

    void init(const levels::LevelContext& context) override { log_ = {.host = &context.host}; }
    void saveData() override { ++log_.saves; }
    void pause() override { log_.paused = true; }
    void soundreset() override { log_.paused = false; }
    void updateCoins() override { log_.coinsShown = log_.host->totalCoins(); }
    bool removegame() const override { return true; }
    void removeLevel() override {}

private:
    LevelLog& log_;
};

// It holds its level clip in both of the places where a case looks for one.
movie::Movie standInMovie(std::string name) {
    art::ClipArt gameMc;
    for (const char* label : {"add", "start", "cong"}) gameMc.addFrame(label);
    gameMc.put(art::Picture().fill(art::box(stageRect), art::black));
    art::ClipArt container;
    container.put(gameMc, "gameMc");
    art::ClipArt root = container;
    root.put(container, "gamecontainer");
    return {.name = std::move(name), .root = root.timeline()};
}

}  // namespace

HubTest::HubTest() {
    static const movie::Movie mainMovie = art::mainMovie();
    platform.addToPackage(mainMovie);
    for (const levels::Series& series : levels::allSeries)
        for (const int number : standIns) platform.addToPackage(standInMovie(series.movieName(number)));
}

HubTest::~HubTest() {
    end();
}

void HubTest::launch() {
    end();
    casemenus::LevelTables tables;
    for (casemenus::LevelTable& table : tables)
        for (const int number : standIns) table[number] = [this] { return std::make_unique<StandInLevel>(level); };
    stage = std::make_unique<stage::Stage>();
    app = std::make_unique<app::App>(*stage, platform.services, std::move(tables));
}

void HubTest::start() {
    launch();
    wait(15'000);
}

void HubTest::reachLevels() {
    start();
    tap(screen() == "Title" ? "Titlecontinue" : "Titlecontinue6");
    if (clip("BonusBox").visible()) claimGift();
}

void HubTest::claimGift() {
    wait(2000);
    tap("BonusBox.clm");
    wait(1100);
}

void HubTest::openList(int caseId) {
    const std::string id = std::to_string(caseId);
    tap("mcGame" + id);
    tap("game" + id + (caseId == 2 ? ".Titlecontinue2" : ".Titlecontinue"));
}

void HubTest::openLevel(int caseId, int number) {
    openList(caseId);
    tap("game" + std::to_string(caseId) + ".icon_clip1.a" + std::to_string(number));
    tap("game" + std::to_string(caseId) + ".icon_clip2");
    wait(2000);
    ASSERT_NE(app->level(), nullptr);
}

void HubTest::tap(const stage::Clip& target) {
    const Point middle = target.bounds().centre();
    EXPECT_TRUE(target.contains(stage->clipAt(middle)))
        << target.path() << " lies under " << stage->clipAt(middle).path();
    stage->pointerPress(middle);
    stage->pointerRelease(middle);
}

storage::Value HubTest::stored(std::string_view key) const {
    return storage::member(platform.saves.readRecord("vantorels.conf").value(), key);
}

void HubTest::store(const storage::Object& record) {
    platform.saves.writeRecord("vantorels.conf", record);
}

void HubTest::end() {
    if (stage) {
        EXPECT_EQ(stage->faults(), std::vector<std::string>{});
    }
    app.reset();
    stage.reset();
}

}  // namespace vantorels::test

#include "menu_fixture.h"

namespace vantorels::casemenus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LevelLoaderTest : public MenuFixture {
protected:
    void press(int level) {
        choose(level);
        tap(clip["icon_clip2"]);
    }

    Notes showing() const {
        Notes names;
        for (const stage::Clip& child : hub.panel.children())
            if (child.showing()) names.push_back(child.name());
        return names;
    }

    void expectFailure() {
        EXPECT_THAT(showing(), testing::IsSupersetOf({"txtInfo1", "refresBtn", "home_btn2"}));
        EXPECT_FALSE(hub.panel["txtInfo2"].visible());
        EXPECT_EQ(menu->runningLevel(), nullptr);
        EXPECT_THAT(hub.notes, testing::Not(testing::Contains(testing::StartsWith("start"))));
    }
};

TEST_F(LevelLoaderTest, LevelsPastThePackagedOnesAreDownloadedAtEveryStart) {
    for (const auto& [caseId, lastPackaged] : {std::pair{1, 2}, {2, 2}, {3, 3}, {4, 3}}) {
        open(caseId);
        for (const int level : {lastPackaged, lastPackaged + 1}) tap(start(level).clip["home"]);
    }
    start(4);
    EXPECT_THAT(server.requests(), ElementsAre("/movies/Holvane%203", "/movies/Prandel-3", "/movies/zik4",
                                               "/movies/QO_4", "/movies/QO_4"));
}

TEST_F(LevelLoaderTest, APackagedLevelWaitsForItsAnimationWhileTheListIsBlocked) {
    open(3);
    machine.addToPackage(levelMovie(1));
    press(1);
    wait(1500);
    EXPECT_THAT(showing(), UnorderedElementsAre("txtInfo2", "LoaderBar1"));
    EXPECT_TRUE(clip["loadimg"].visible());
    EXPECT_EQ(menu->runningLevel(), nullptr);

    wait(200);
    EXPECT_NE(menu->runningLevel(), nullptr);
    EXPECT_EQ(stage.clipAt({400, 300}), clip["mcHider"]);
    wait(30'000);
    EXPECT_THAT(showing(), IsEmpty());
}

TEST_F(LevelLoaderTest, AStalledDownloadShowsItsProgressThenTheWeakSignAndStillArrives) {
    open(3);
    server.stall(pathOf(4), movieFile(4));
    press(4);
    ASSERT_TRUE(test::pollUntil(*machine.web, [this] { return hub.panel["txtInfo"].text() == "50%"; }));
    EXPECT_EQ(hub.panel["LoaderBar"].frame(), 50);

    wait(24'999);
    EXPECT_THAT(showing(), UnorderedElementsAre("txtInfo2", "txtInfo", "LoaderBar"));
    wait(1);
    EXPECT_TRUE(hub.panel["weak"].showing());

    server.release();
    finishDownload();
    EXPECT_NE(menu->runningLevel(), nullptr);
    EXPECT_THAT(showing(), IsEmpty());
}

TEST_F(LevelLoaderTest, EveryBadDownloadFailsAndCanBeRetried) {
    open(2);
    const std::string path = pathOf(5);
    std::string changed = movieFile(5);
    changed[changed.size() / 2] ^= 1;
    const movie::Movie clipless{.name = "Prandel-5", .root = art::ClipArt().timeline()};

    const std::vector<std::pair<const char*, stage::Script>> mishaps{
        {"not found", [&] { server.fail(path); }},
        {"cut half-way", [&] { server.cutHalfWay(path, movieFile(5)); }},
        {"a changed byte", [&] { server.serve(path, changed); }},
        {"another level's movie", [&] { server.serve(path, movieFile(6)); }},
        {"no level clip", [&] { server.serve(path, machine.signedMovie(clipless)); }},
    };
    for (const auto& [name, arrange] : mishaps) {
        SCOPED_TRACE(name);
        arrange();
        if (hub.panel.visible())
            tap(hub.panel["refresBtn"]);
        else
            press(5);
        EXPECT_FALSE(hub.panel["refresBtn"].visible());
        finishDownload();
        expectFailure();
    }

    server.serve(path, movieFile(5));
    tap(hub.panel["refresBtn"]);
    finishDownload();
    EXPECT_NE(menu->runningLevel(), nullptr);
    EXPECT_THAT(showing(), IsEmpty());
    EXPECT_EQ(server.requests(), Notes(mishaps.size() + 1, path));
}

TEST_F(LevelLoaderTest, HomeAfterAFailureGivesTheListBackAndLeavesNoTrace) {
    tables[2].erase(2);
    open(3);
    machine.addToPackage(levelMovie(2));
    server.cutHalfWay(pathOf(4), movieFile(4));

    // No movie in the package, no level class, and a broken download.
    for (const int level : {1, 2, 4}) {
        SCOPED_TRACE(level);
        press(level);
        wait(2000);
        finishDownload();
        expectFailure();
        tap(hub.panel["home_btn2"]);
        wait(30'000);
        EXPECT_THAT(showing(), IsEmpty());
        EXPECT_FALSE(clip["loadimg"].visible());
    }

    press(5);
    EXPECT_THAT(showing(), UnorderedElementsAre("txtInfo2", "txtInfo", "LoaderBar"));
    EXPECT_EQ(hub.panel["txtInfo"].text(), "0%");
}

}  // namespace
}  // namespace vantorels::casemenus

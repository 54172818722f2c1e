#include "menu_fixture.h"

#include "art/menus/menus.h"

namespace vantorels::casemenus {

void TinyLevel::init(const levels::LevelContext& context) {
    clip = context.gameMc;
    host = &context.host;
    movie = context.sndAD;
    clip["home"].onPress([this] {
        wantsToGo = true;
        host->rootcallfunction();
    });
}

void TinyLevel::finish() {
    clip.gotoAndStop("cong");
    host->More_object(clip["mccs"]);
}

MenuFixture::MenuFixture() {
    hub.address = server.address() + "/movies/";
    hub.panel = stage.root().add(art::menus::loadingPanel().timeline(), "mcLoadMC");
    hub.panel.hide();
    hub.panel["LoaderBar1"].setScript(50, [this] { menu->loadFun(); });
    hub.popup = stage.root().add(art::ClipArt().timeline(), "popupmc");
    for (const levels::Series& series : levels::allSeries)
        for (int level = 1; level <= series.levelCount; ++level)
            tables[series.caseId - 1][level] = [this] { return std::make_unique<TinyLevel>(hub.notes); };
}

void MenuFixture::open(int caseId) {
    menu.reset();
    clip.remove();
    theCase = &caseOf(caseId);
    clip = stage.root().add(art::menus::caseMenu(caseId).timeline(), "game");
    hub.panel.raise();

    const movie::Movie main{.library = {{"MoreGames", art::menus::moreGames().timeline()}}};
    menu = std::make_unique<CaseMenu>(caseId, clip,
                                      MenuContext{.stage = stage,
                                                  .services = machine.services,
                                                  .mainMovie = std::make_shared<movie::Movie>(main),
                                                  .levelTables = tables,
                                                  .hub = hub});
    menu->show(CaseMenu::Screen::Title);
    tap(clip[theCase->titleButton]);
}

void MenuFixture::tap(const stage::Clip& target) {
    const Point at = target.bounds().centre();
    ASSERT_TRUE(stageRect.contains(at) && target.contains(stage.clipAt(at))) << target.path() << " is out of reach";
    stage.pointerPress(at);
    stage.pointerRelease(at);
}

void MenuFixture::choose(int level) {
    const std::string button = "icon_clip1.a" + std::to_string(level);
    while (clip["L1"].visible() && !HasFatalFailure()) tap(clip["L1"]);
    while (!clip.find(button) && !HasFatalFailure()) tap(clip["L2"]);
    tap(clip[button]);
}

TinyLevel& MenuFixture::start(int level) {
    if (theCase->series.packaged(level))
        machine.addToPackage(levelMovie(level));
    else
        server.serve(pathOf(level), movieFile(level));
    choose(level);
    tap(clip["icon_clip2"]);
    wait(2000);
    finishDownload();
    if (!menu->runningLevel()) throw std::runtime_error("level " + std::to_string(level) + " did not start");
    return static_cast<TinyLevel&>(*menu->runningLevel());
}

movie::Movie MenuFixture::levelMovie(int level) const {
    art::ClipArt gameMc;
    for (const char* label : {"add", "start", "main1", "main2", "main3", "main10", "cong"}) gameMc.addFrame(label);
    gameMc.put(art::flipbook({art::Picture().hitArea(art::box({0, 0, 40, 40}))}), "home");
    gameMc.put(art::ClipArt(), "mccs").at(Point{400, 200});

    art::ClipArt holder;
    holder.put(gameMc, "gameMc").at(Pose{.scaleY = 0.9});
    art::ClipArt nested;
    nested.put(holder, "gamecontainer");
    const bool isNested = theCase->series.key == "hv" || theCase->series.key == "zik";
    return {.name = theCase->series.movieName(level), .root = (isNested ? nested : holder).timeline()};
}

}  // namespace vantorels::casemenus

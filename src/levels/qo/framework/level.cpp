#include "levels/qo/framework/level.h"

#include "levels/common/level.h"
#include "levels/common/series.h"

namespace vantorels::levels::qo {
namespace {

using stage::Clip;

// A Qo level tells its story in comics, and keeps its buttons in a menu that slides out.
class QoLevel final : public Level {
public:
    using Level::Level;

private:
    void bindLabels() override {
        bindStory(
            "promo1", "startPromo", [this] { gameMc().gotoAndStop("game"); }, room().options.storySkipDelay);
        bindStory("promo2", "endPromo", [this] { gameMc().gotoAndStop("cong"); });
    }

    // The menu's buttons are built anew each time it opens or closes.
    void wireButtons() override {
        const Clip menu = gameMc()["menuclip"];
        const Options& options = room().options;
        // The panel starts put away on every entry, and a tap on it puts it away again.
        const Clip info = options.infoPanel ? gameMc()["infrm"] : Clip{};
        if (options.infoPanel) {
            info.gotoAndStop(1);
            scope().onClick(info, [info] { info.gotoAndStop(1); });
        }
        menu.setScript("s1", [menu] { menu["mc1"].onPress([menu] { menu.gotoAndStop("s22"); }); });
        menu.setScript("s22", [this, menu, info, &options] {
            const auto shut = [menu] { menu.gotoAndStop("s1"); };
            menu["mc2"].onPress(shut);
            // A level that gives the info button nothing leaves it dead, the menu open.
            if (options.infoButton) {
                menu["infrm_btn"].onClick([shut, info, &options] {
                    shut();
                    if (options.infoPanel) info.gotoAndStop(2);
                });
            }
            menu["Home_btn"].onPress([this] { Homeclickfun(); });
            menu["btnMute"].onClick([this, shut, &options] {
                if (options.soundShutsMenu) shut();
                soundActions();
            });
            menu["pausebut"].onPress([this, shut] {
                shut();
                pauseGame();
            });
        });
        scope().onEnd([menu] { menu.setInput(false); });
    }
};

}  // namespace

Options standardOptions(Sounds sounds, std::string dragCopy) {
    return {.sounds = std::move(sounds),
            .dragCopy = std::move(dragCopy),
            .hoverNames = HoverNames::Never,
            .rewardsOnScenes = false,
            .puzzleButtonsOnClick = true,
            .coinsOnInstructions = true,
            .closeSoundsTwice = false,
            .recordsHints = false,
            .afterInstructions = "promo1",
            .afterEnding = "promo2"};
}

Options infoPanelOptions(Sounds sounds, std::string dragCopy) {
    Options options = standardOptions(std::move(sounds), std::move(dragCopy));
    options.names = {.reward = "oc"};
    options.puzzleButtons = BeforeTheClue::None;
    options.infoPanel = true;
    // A thing that shines on a scene's copy is taken there, as a tap on an item is everywhere else.
    options.rewardsOnScenes = true;
    options.lyingOnScenes = true;
    options.soundShutsMenu = true;
    return options;
}

Options numberedOptions(int number, std::string_view cupboard) {
    const std::string qo = "qo" + std::to_string(number);
    return infoPanelOptions({.click = qo + "click",
                             .collect = qo + "itemcollect",
                             .move = qo + "arrowsnd",
                             .slide = qo + "slide",
                             .cupboard = qo + std::string(cupboard),
                             .drawer = qo + "drawer"},
                            qo + "_tweenMc1");
}

std::unique_ptr<LevelContainer> makeLevel(Room room) {
    const int globalLevel = findSeries("qo")->globalLevel(room.number);
    return std::make_unique<QoLevel>(std::move(room), globalLevel);
}

}  // namespace vantorels::levels::qo

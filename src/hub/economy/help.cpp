#include "hub/economy/help.h"

#include "hub/economy/help_addresses.h"

namespace vantorels::hub {

void Help::WalkThroughfun(int globalLevel) const {
    outward_.dialog().promoyesfun(ConfirmDialog::Question::Walkthrough,
                                  [this, globalLevel] { gotoWalkthroughPage(globalLevel); });
}

void Help::skippuzzlefun(int puzzle) const {
    const PuzzleVideo video{.caseId = cases_.selectedGameId(), .level = GameIDS_, .puzzle = puzzle};
    hub_.record.enablePuzzleVideo(video);
    hub_.record.storeData1();
    cases_.giftcoinupdate();
    if (const auto page = skipvideoUrl(hub_.services.settings, video)) outward_.links().open(*page);
}

void Help::HelpFun() const {
    const stage::Clip playpanel = hub_.clip["playpanel"];
    playpanel.setScript(playpanel.frameCount(), [this] { HelpFun1(); });
    playpanel.show();
    playpanel.gotoAndPlay(2);

    const stage::Clip skipbtn = hub_.clip["skipbtn"];
    skipbtn.onPress([this] { HelpFun1(); });
    skipbtn.show();
}

void Help::gotoWalkthroughPage(int globalLevel) const {
    hub_.record.enableWalkthrough(globalLevel);
    hub_.record.storeData1();
    if (const auto page = walkthroughUrl(hub_.services.settings, globalLevel)) outward_.links().open(*page);
}

void Help::HelpFun1() const {
    hub_.clip["skipbtn"].hide();
    hub_.clip["playpanel"].hide();
    hub_.clip["playpanel"].gotoAndStop(1);
}

}  // namespace vantorels::hub

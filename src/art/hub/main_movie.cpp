#include "art/hub/main_movie.h"

#include "art/hub/economy/economy.h"
#include "art/hub/screens.h"
#include "art/hub/services/services.h"
#include "art/menus/menus.h"
#include "art/sounds.h"

namespace vantorels::art {

movie::Movie mainMovie() {
    using namespace hub;

    ClipArt root;
    for (const char* label : {"declaration", "purchase", "ganalytics", "admob", "promote", "coremob", "preloader",
                              "Title", "Levels", "", "languagePanel"})
        root.addFrame(label);

    putLogo(root);
    putStartUpAndTitle(root);
    putPromotionArea(root);

    putCaseSelection(root);
    putServiceButtons(root);
    putDeskButtons(root);
    putCaseMenus(root);
    putLanguagePanels(root);
    root.put(settingsPanel(), "settMC").on(levelsFrame).hidden();
    root.put(moreGamesPanel(), "moreGamees").on(levelsFrame).hidden();
    root.put(contactPanel(), "contactPanel").on(levelsFrame).hidden();
    root.put(caseCompleteMessage(), "mcSuccess_msg").on(levelsFrame).hidden();
    putEconomyPanels(root);

    root.put(confirmDialog(), "promoyes").from(firstChainFrame).hidden();
    root.put(exitPanel(), "exit_panel").from(lastChainFrame).hidden();

    return {
        .name = "main",
        .root = root.timeline(),
        .library = {{"popupMc1", pausePopup().timeline()}, {"MoreGames", menus::moreGames().timeline()}},
        .sounds = {{"click_51", sounds::click()}, {"clapping_51", sounds::clapping()}, {"finish_51", sounds::coins()}}};
}

}  // namespace vantorels::art

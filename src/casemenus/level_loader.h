// One start of one level: its movie is read or downloaded and verified, while the loading panel shows how it goes.
#pragma once

#include "casemenus/loading_panel.h"
#include "casemenus/menu_context.h"
#include "levels/common/series.h"

namespace vantorels::casemenus {

// Destroying it abandons the load. It must not be destroyed from inside one of its outcomes.
class LevelLoader {
public:
    struct Outcomes {
        // Gets the verified movie, and says whether a level could be started from it. If not, the load has failed.
        std::function<bool(const movie::MoviePtr&)> loaded;
        // The player has gone home after a failure.
        stage::Script abandoned;
    };

    // A download starts at once; a packaged movie waits for `loadFun`.
    LevelLoader(const MenuContext& context, const levels::Series& series, int level, Outcomes outcomes);

    void loadFun();

private:
    void load();
    void loaderOnProgress(std::size_t loaded, std::size_t total);
    void finish(const movie::MoviePtr& movie);

    const MenuContext& context_;
    std::string movieName_;
    bool packaged_;
    Outcomes outcomes_;
    LoadingPanel panel_;
    stage::Scope weakTimer_;
    std::unique_ptr<platform::Web::Transfer> transfer_;
};

}  // namespace vantorels::casemenus

// The contract between a level and the case menu that runs it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "movie/movie.h"
#include "platform/services.h"
#include "stage/stage.h"

namespace vantorels::levels {

// What a level may ask of its case menu and, through it, of the hub.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    virtual int totalCoins() const = 0;
    virtual std::string languge() const = 0;
    virtual bool android() const = 0;

    virtual void gameURL() = 0;
    virtual void makersHomePage() = 0;
    virtual void WalkThroughfun(int globalLevel) = 0;
    virtual void rateusFun(int globalLevel) = 0;
    virtual void skippuzzlefun(int puzzle) = 0;

    // Pauses through the hub, which calls back `saveData` and `pause`.
    virtual void popMcFun() = 0;
    // The level stands on "cong": it is finished. The menu puts its own panel into `mccs`.
    virtual void More_object(stage::Clip mccs) = 0;
    // Saves the level and, if its `removegame` is set, removes it. The level object lives until the call returns.
    virtual void rootcallfunction() = 0;

    // A Prandel level's opening or closing cut-scene has ended.
    virtual void add_promo1() = 0;
    virtual void add_promo() = 0;
};

struct LevelContext {
    stage::Stage& stage;
    stage::Clip gameMc;     // the level clip, already in the menu and still on its first frame
    movie::MoviePtr sndAD;  // the level's movie, for sounds and library clips
    LevelHost& host;
    platform::Audio& audio;
    storage::SaveFolder& saves;
};

// The logic of one level. It drives the level clip, which the menu sends to "add" after `init`.
class LevelContainer {
public:
    virtual ~LevelContainer() = default;

    virtual void init(const LevelContext& context) = 0;
    virtual void saveData() = 0;

    // The hub has paused: the play timer stops.
    virtual void pause() = 0;
    // The hub has resumed: timer and music go on, unless the level's own pause panel is open or play is over.
    virtual void soundreset() = 0;
    // The coin total has changed.
    virtual void updateCoins() = 0;

    // The level has asked to be left.
    virtual bool removegame() const = 0;
    // The menu is about to remove the clip: the play timer and every pending step end.
    virtual void removeLevel() = 0;
};

using LevelClass = std::function<std::unique_ptr<LevelContainer>()>;

}  // namespace vantorels::levels

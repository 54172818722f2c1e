// A patient player inside a level: waits for things to settle, and carries out a walkthrough's actions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/puzzles/coupled_dials.h"
#include "playtest/finger.h"
#include "playtest/level_view.h"
#include "playtest/report.h"
#include "playtest/walkthrough.h"

namespace vantorels::playtest {

class Player {
public:
    Player(Game& game, Report& report) : game_(game), finger_(game), view_(game), report_(report) {}

    // Waits until input is on and nothing moves. Throws Failure if input stays off, or if the place that the item
    // last let go filled was still drawn, or lit, on the frame after the drop was taken.
    void settle();
    // Something other than the player has acted since the last drop: what went from the screen may not be its doing.
    void forgetDrop() { dropped_.reset(); }
    void perform(const Action& action, const Step& step);
    // Presses the skip button that this screen shows, if any, and gives its puzzle.
    const levels::Solve* skipPuzzle();
    // A point on the slot of the first of these items that is held, scrolled into view.
    Point reachItem(const std::vector<int>& items);

private:
    void use(const Use& use);
    void turn(const Dials& dials, const Step& step);
    void drag(const Drag& drag);
    void trace(const Trace& trace);
    void await(const AwaitFrame& await);
    void tap(const std::string& path);

    Clip showing(const std::string& path);
    Clip slotOf(const std::vector<int>& items) const;
    void scrollTo(const Clip& slot);
    const levels::Lock* shutLock(const Dials& dials) const;
    const levels::CoupledDials* coupledBoard(const Dials& dials) const;
    void setCoupled(const levels::CoupledDials& board, const Dials& dials, const Step& step);
    void noteOpenedLock();

    // The places drawn on the screen, empty ones and the outlines of what a place wants, as they stood: a timeline
    // may build a place anew, and so they are known by where they are drawn.
    struct Place {
        std::string path;
        Rect drawn;
        bool lit = false;
    };
    struct Places {
        std::string screen;
        std::vector<Place> shown;
    };
    Places places() const;
    void checkDrop();

    // The dials last turned, until their lock opens.
    struct Watched {
        std::string flag;
        std::vector<Clip> dials;
        std::vector<int> frames;
    };

    Game& game_;
    Finger finger_;
    LevelView view_;
    Report& report_;
    Watched watched_;
    // The places before the last drop, and on the frame after it.
    struct Dropped {
        std::string target;
        Places before;
        Places next;
    };
    std::optional<Dropped> dropped_;
    bool onCue_ = false;  // the last action awaited a frame, so the next must not wait
};

}  // namespace vantorels::playtest

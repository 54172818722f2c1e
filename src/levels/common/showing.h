// One showing of one screen. Everything that the screen starts belongs to it and ends with it.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "levels/common/fixture_play.h"

namespace vantorels::levels {

// A second tap as quick as this on the spot of the first is that tap made twice, to be sure, and not a new one.
inline constexpr stage::Millis tapMadeTwice{600};

class Showing {
public:
    Showing(Game& game, const Screen& screen) : game_(game), screen_(screen) {}

    Game& game() const { return game_; }
    const Screen& screen() const { return screen_; }

    // Wires the screen. That may already lead to another, and so close this showing.
    void begin();
    // The ways out come to life a moment after the screen, so that a second tap on the way in does not lead on out.
    void settleWaysOut();
    // The level plays into its end from this screen, and nothing leads back from it any more: the ways back go.
    void dropWaysBack() { holdWaysBack(false); }
    // The ways back go, or come back as they were, where the level gives the player input back before its end.
    void holdWaysBack(bool shown);
    bool waysBackGone() const { return waysBackGone_; }
    // A way out at that point that is still coming to life, and that a tap there now would mean: any but the one
    // under the tap that led here, and that one too once a tap can no longer be that tap made twice. Absent else.
    stage::Clip wayComingToLifeAt(Point point) const;
    // Brings the way to life at once, so that the tap on it can be made.
    void wake(const stage::Clip& way) const;
    void close();
    bool closed() const { return closed_; }
    // Whether something on it is part way through, that leaving would undo (`FixturePlay::unsettled`).
    bool unsettled() const {
        return std::ranges::any_of(fixtures_, [](const FixturePlay& fixture) { return fixture.unsettled(); });
    }

    bool deedPlaysAt(Point at) const {
        return std::ranges::any_of(fixtures_, [at](const FixturePlay& fixture) { return fixture.playsAt(at); });
    }
    // Whether a tap there, on that, is on a find that a deed playing now shows as it gives it
    // (`FixturePlay::showsFind`).
    bool deedShowsFind(Point at, const stage::Clip& under) const {
        return std::ranges::any_of(fixtures_,
                                   [at, &under](const FixturePlay& fixture) { return fixture.showsFind(at, under); });
    }

    // Whether a board's place lies there (`Play::keepsPlaces`).
    std::optional<Rect> placeAt(Point at) const {
        for (const std::unique_ptr<Play>& play : plays_)
            if (const std::optional<Rect> place = play->placeAt(at)) return place;
        return std::nullopt;
    }

    template <typename Kind, typename... Arguments>
    Kind& open(Arguments&&... arguments) {
        auto play = std::make_unique<Kind>(game_, std::forward<Arguments>(arguments)...);
        Kind& opened = *play;
        plays_.push_back(std::move(play));
        if (closed_) opened.close();
        return opened;
    }

    void refresh();
    // Shows or hides the children that come and go with progress, on this screen and on the copies of its close-ups.
    // A prop that changes frame may build such a child anew, so its play holds them again whenever it does.
    void holdIndicators() const;
    // One bulb stands for help on a screen: the one that says no hint waits here goes while a hint button shows.
    void holdBulb() const;
    bool drop(const Item& item, const stage::Clip& carried);  // true if a play took the item
    // The close-up whose hotspot or copy on this scene is at that point, or else whose copy's box holds it, if it is
    // open to the player.
    const Screen* closeUpAt(Point point) const;
    // The close-up whose copy stands at the point while its hotspot is still shut, as it opens only once something
    // else is done; the smallest, as a small prop stands before a large one.
    const Screen* shutCloseUpAt(Point point) const;
    // True if the clip is part of what this screen shows and wires: its props, hotspots, passages and way back, and
    // not the controls that every screen shares.
    bool shows(const stage::Clip& clip) const;
    // True if the clip leads off this screen: the way back, the close button or a passage.
    bool leadsOut(const stage::Clip& clip) const;
    // The empty place that is drawn at that point, on a prop of this screen or on a scene's copy of a close-up's prop,
    // while it waits for its item; absent where none is.
    stage::Clip emptyPlaceAt(Point point) const;
    // The thing that is seen at that point: a prop, a fixture or a scene's copy of one; absent over the set.
    stage::Clip thingAt(Point point, stage::InputOff off = stage::InputOff::Hides) const;

private:
    void wirePassages(Play& play) const;
    void wireHelp(Play& play) const;
    void mirror(const Screen& closeUp, Play& play);

    Game& game_;
    const Screen& screen_;
    std::vector<std::unique_ptr<Play>> plays_;
    std::deque<FixturePlay> fixtures_;
    struct Mirrored {
        const Screen* closeUp;
        stage::Clip hotspot;
        std::vector<stage::Clip> copies;
    };
    std::vector<Mirrored> mirrored_;
    struct Settling {
        stage::Clip way;
        bool underFinger;
    };
    std::vector<Settling> settling_;
    stage::Millis ledHere_{};  // when the finger came down for the tap that led here
    bool closed_ = false;
    bool waysBackGone_ = false;
    std::vector<stage::Clip> waysHidden_;  // the ways back that were in sight as they went
};

}  // namespace vantorels::levels

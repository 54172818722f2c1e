// Draws a level from its table. Whatever the table declares must be drawn, or packing fails and says what is missing.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "art/code.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fittings.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/art/screen_art.h"

namespace vantorels::levels {

// What a series adds to the screens of its levels.
struct SeriesLook {
    std::string key;
    double stretch = 1;        // how much its menu stretches a level vertically
    bool inContainer = false;  // the level clip is a child of `gamecontainer`
    std::function<void(art::ClipArt& gameMc, movie::Movie&, const LevelLook&, const LevelFrames&)> drawTemplate;
};

class LevelArt {
public:
    explicit LevelArt(Room room);
    LevelArt(const LevelArt&) = delete;
    LevelArt& operator=(const LevelArt&) = delete;

    // ---- Items come first: the screens are drawn with them.

    void item(const Item& item, const art::Picture& picture) { items_.set(item, picture); }
    void items(std::initializer_list<Item> alike, const art::Picture& picture);
    const art::Picture& picture(const Item& item) const { return items_[item]; }
    const Pose& pictureFit(const Item& item) const { return items_.fitted(item); }
    // How the item looks once its later look of the room has come.
    void laterLook(const Item& item, const art::Picture& picture) { laterLooks_[item.id] = picture; }

    // The answer of that screen's lock in these symbols. `nth` counts its locks, if it has several. The motif is its
    // clue's badge, which the lock wears veiled until the clue is found; a lock that waits for no clue has none, and
    // is given an empty motif.
    art::Code code(const std::string& label, const art::Symbols& symbols, art::Picture motif, int nth = 1) const;
    art::Code code(const std::string& label, std::vector<art::Symbols> dials, art::Picture motif, int nth = 1) const;
    // The same for a lock whose code is shown in plain view from the start, with nothing to find first: it waits for no
    // clue, and wears the badge of what shows its code lit from the start, so that the two are seen to belong together.
    art::Code codeInPlainView(const std::string& label, const art::Symbols& symbols, art::Picture motif,
                              int nth = 1) const;
    // The same for a puzzle whose own rules hold its answer, such as wheels that open on the right turn. Its badge is
    // the one that the puzzle's prop wears veiled until the puzzle's clue is found: the puzzle must wait for a clue.
    art::Code code(const std::string& label, std::vector<art::Symbols> dials, std::vector<int> answer,
                   art::Picture motif) const;

    // The goal of that screen's puzzle, for its clue. The screen must have been drawn.
    const art::Picture& goal(const std::string& label) const;

    // That screen's puzzle, for art that depends on its layout.
    template <typename Kind>
    const Kind& puzzle(const std::string& label) const {
        return dynamic_cast<const Kind&>(anyPuzzle(label));
    }

    // ---- Screens

    ScreenArt& scene(const std::string& label, art::Place place);
    // An inner view, or a close-up that has no hotspot. Without a backdrop it lies on dark cloth.
    ScreenArt& view(const std::string& label, const Subject& subject,
                    ScreenArt::Stance stance = ScreenArt::Stance::Lies);
    // One that has been drawn, to add to it.
    ScreenArt& screen(const std::string& label);
    // A screen outside play, such as a comic.
    void story(std::string label, const art::ClipArt& clip, std::string name);

    // In place of what the fittings give.
    void hint(int number, art::Picture picture) { ownHints_[number] = std::move(picture); }
    // A hint that says one of several steps, as its screen's play picks (`Play::hintStep`); the first until then.
    void hint(int number, std::vector<art::Picture> steps);

    // The cover fills viewRect. The title's text is `title_` followed by the series' key and the level's number.
    movie::Movie finish(const SeriesLook& series, const art::Picture& cover) const;

    // ---- For ScreenArt

    // How much the stage shrinks a scene: its controls and hotspots grow by as much to stay big enough for a finger.
    double sceneScale() const { return shapeOf(room_.options.strip).sceneScale; }
    const Screen& declared(const std::string& label) const;
    std::string wayBack(const Screen& screen) const { return room_.wayBack(screen); }
    const FixtureArt& fixture(const Screen& screen, const Fixture& fixture, const Subject& subject);
    // A fixture as it has been drawn so far, if it has been.
    const FixtureArt* drawnSoFar(const Fixture& fixture) const;
    // The close-ups of the same scene that hand over to this one: that lead on to it as soon as a deed there is done,
    // or that close as it comes.
    std::vector<const Screen*> handingOverTo(const Screen& screen) const;
    // Where a close-up's copy stands on its scene, once it has been put there.
    void standsAt(const std::string& label, const Rect& onScene) { standing_[label] = onScene; }
    std::optional<Rect> standing(const std::string& label) const;
    // Whether the flags are all set once the level is done, as far as its table tells: each is set by a deed, a look
    // or an item, or follows from such flags. The still at the end draws what comes and goes with them so.
    bool setAtTheEnd(const Needs& needs) const;

private:
    struct Story {
        std::string label;
        art::ClipArt clip;
        std::string name;
    };

    const Puzzle& anyPuzzle(const std::string& label) const;
    art::Code lockCode(const std::string& label, std::vector<art::Symbols> dials, art::Picture motif, int nth,
                       bool inPlainView) const;
    std::vector<art::Picture> itemPictures() const;
    std::vector<art::Picture> hintPictures() const;
    art::Picture wayToScreen(const std::string& label, const art::Picture& badge = {}) const;
    // For each screen that has a hint button of its own, in the room's order, the way to it with the bulb on it.
    std::vector<art::Picture> hintWays() const;
    // Each scene as the level opens.
    std::vector<art::Picture> roomStills() const;
    // Each screen whose things do a deed that another waits for, as the way to it is seen, in the room's order.
    std::vector<art::Picture> waysToDeeds() const;
    // Each scene as the level leaves it, on the stage as the cover is.
    std::vector<art::Picture> closingStills(double enlarged) const;

    Room room_;
    std::set<std::string, std::less<>> setAtTheEnd_;
    ItemPictures items_;
    std::map<std::string, ScreenArt, std::less<>> screens_;
    std::map<const Fixture*, FixtureArt> fixtures_;
    std::map<std::string, Rect, std::less<>> standing_;
    std::map<int, art::Picture> ownHints_;
    std::map<int, std::vector<art::Picture>> hintSteps_;
    std::map<int, art::Picture> laterLooks_;
    std::vector<Story> stories_;
};

// Where a tool acts, the chalk outline of that tool over its work, which goes as the tool does it. An icon chalked
// inside the outline says what it is where the outline alone would not (a round can, a coil of net).
Fitting chalkedTool(const LevelArt& art, Motion motion, const Item& item, art::Picture work = {},
                    std::string_view icon = {});

}  // namespace vantorels::levels

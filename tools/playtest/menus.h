// The way through everything around a level's play: start-up, hub, level list, title, comics, and what pops up.
#pragma once

#include <functional>
#include <string>

#include "playtest/finger.h"
#include "playtest/level_name.h"

namespace vantorels::playtest {

class Menus {
public:
    struct Manner {
        bool readsComics = false;                         // page by page; otherwise they are skipped
        std::function<void(const std::string&)> looksAt;  // told of each screen of a level before it is left
    };

    Menus(Game& game, Manner manner) : game_(game), finger_(game), manner_(std::move(manner)) {}

    // From anywhere to the level's title screen.
    void open(const LevelName& level);
    // From anywhere to the page of the level list that holds the level; true if it has its tick.
    bool showInList(const LevelName& level);
    // Goes past title, instructions and comics, if any is showing. A saved game is continued.
    void passFrontMatter();
    void dismissPopups();
    // Taps a button of the heads-up display, opening the menu that holds it if need be; false if it is out of reach.
    bool tapControl(std::string_view name);

private:
    void rest();
    void leaveLevel();
    Clip showList(const levels::Series& series);
    void tapAny(const Clip& base, std::string_view name, std::string_view otherName);
    void look(const std::string& what) const;

    Game& game_;
    Finger finger_;
    Manner manner_;
};

}  // namespace vantorels::playtest

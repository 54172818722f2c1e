// Holds every clue badge in sight to its clue: what waits for a clue wears the badge veiled, with its "?", exactly
// while that clue is unseen, and a scene's copy says what its close-up says. No keyed code in sight shows itself taken
// while its board is shut.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "playtest/level_view.h"

namespace vantorels::playtest {

class BadgeWatch {
public:
    explicit BadgeWatch(const Game& game) : game_(game), view_(game) {}

    // Throws Failure if a badge in sight on the screen now showing is veiled while its clue is found, or lit while it
    // is not. Cheap enough for every slice of time.
    void glance() const;
    // As that, and also if a badge says otherwise than it said on the screen looked at last, when that was its
    // close-up or its scene and only a way between them has been taken since. For a screen at rest.
    void look();
    // The player is about to do more than go from screen to screen.
    void forget() { last_.reset(); }

private:
    struct Look {
        std::string screen;
        std::map<std::string, bool> veiled;  // by close-up and clip
        std::map<std::string, bool> unseen;  // whether the clue that each badge stands for was unseen then
    };

    std::optional<Look> seen() const;
    void lookAt(const levels::Screen& owner, Look& now) const;
    void compare(const Look& now) const;

    const Game& game_;
    LevelView view_;
    std::optional<Look> last_;
};

}  // namespace vantorels::playtest

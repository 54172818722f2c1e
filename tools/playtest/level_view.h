// What a playtest may know of the running level. It looks and never acts.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "levels/common/room.h"
#include "playtest/game.h"

namespace vantorels::levels {
class Level;
}

namespace vantorels::playtest {

// With no level on screen everything is empty or false, and `room` throws Failure.
class LevelView {
public:
    explicit LevelView(const Game& game) : game_(game) {}

    const levels::Room& room() const;
    const levels::Screen* screen() const;  // null outside the scenes, close-ups and inner views
    bool inPlay() const;
    bool ended() const;              // the ending has played
    bool leadsOnlyToTheEnd() const;  // it plays into its end, and no way leads back

    bool is(const levels::Needs& needs) const;
    // Changes whenever a flag is set or cleared, also when one is cleared as another is set; cheap to ask often.
    std::size_t flagPrint() const;
    std::set<std::string> flags() const;
    std::vector<int> inventory() const;

private:
    const levels::Level* level() const;

    const Game& game_;
};

}  // namespace vantorels::playtest

// The numbered screenshots of one walk.
#pragma once

#include <set>
#include <string>

#include "playtest/camera.h"
#include "playtest/finger.h"

namespace vantorels::playtest {

class Album {
public:
    // Makes the folder, and clears it of the numbered shots of an earlier walk.
    Album(Game& game, std::filesystem::path folder, double scale);

    void add(const std::string& name);
    // Adds the level's screen if it is new, and opens, adds and closes each hint on it that is.
    void lookAround();

private:
    Game& game_;
    Finger finger_;
    Camera camera_;
    std::filesystem::path folder_;
    int count_ = 0;
    std::set<std::string> seen_;
};

}  // namespace vantorels::playtest

// What was observed on one walk through a level.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantorels::playtest {

struct Report {
    bool finished = false;
    std::string failure;  // level, step and cause, unless it was finished
    std::string saveFile;
    std::set<std::string> flags;                    // all that were ever set
    std::map<int, std::string> items;               // all that were ever held
    std::map<std::string, std::vector<int>> locks;  // by flag: the dials' frames when it opened
    int skips = 0;
    std::vector<std::string> disturbances;  // what chaos did, in order

    std::string json() const;
};

}  // namespace vantorels::playtest

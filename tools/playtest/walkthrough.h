// A level's walkthrough.txt: a list of steps, each `screen flag actions`. docs/playtest.md describes the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stage/stage.h"

namespace vantorels::playtest {

struct Tap {
    std::string path;
};

struct Use {
    std::vector<int> items;  // the first of them that is held
    std::string target;
};

struct Dials {
    std::string clip;
    std::string prefix;  // empty: as the level has it
    std::vector<int> frames;
    std::string by;  // empty: a dial is turned by a tap on itself; else by a tap on the clip's `by` + its number
};

struct Drag {
    std::string path;
    std::variant<std::string, Point> to;  // onto a clip, or by so much
};

// One stroke of the finger: pressed on the first clip, drawn over each of the others in turn, lifted on the last.
struct Trace {
    std::vector<std::string> paths;
};

struct Wait {
    stage::Millis time{0};
};

struct AwaitFrame {
    std::string path;
    int frame = 0;
};

using Action = std::variant<Tap, Use, Dials, Drag, Trace, Wait, AwaitFrame>;

struct Step {
    int line = 0;
    std::string screen;
    std::string flag;  // empty if nothing records that it is done
    std::vector<Action> actions;
};

using Walkthrough = std::vector<Step>;

// These throw Failure, naming the line at fault.
Walkthrough parseWalkthrough(std::string_view text);
Walkthrough readWalkthrough(const std::filesystem::path& file);

}  // namespace vantorels::playtest

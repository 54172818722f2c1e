// A movie as data: timelines of shapes and text fields, a library of clips, and sounds. It holds no code.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "movie/shape.h"
#include "movie/sound.h"

namespace vantorels::movie {

inline constexpr int framesPerSecond = 30;

struct Timeline;
using TimelinePtr = std::shared_ptr<const Timeline>;
using TextFieldPtr = std::shared_ptr<const Text>;  // text that code may replace

using Symbol = std::variant<ShapePtr, TextFieldPtr, TimelinePtr>;

// A child's pose at one frame, and how it moves there from the key before.
struct Key {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::Linear;
};

// One child of a timeline. Frames count from 1.
struct Placement {
    Symbol symbol;
    std::string name;  // an unnamed child is merely a part of its parent's picture
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<Key> keys;  // by rising frame; the nearest holds before the first and after the last
    int startFrame = 1;     // the frame that the child shows when it is built
    bool visible = true;
    bool takesInput = true;
    bool synced = false;  // the child always shows the same frame number as its parent

    Pose poseAt(int frame) const;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Timeline {
    int frameCount = 1;
    std::vector<Label> labels;        // by rising frame
    std::vector<Placement> children;  // back to front
    bool autoplay = false;            // it plays as soon as it is built; other clips wait to be told
    std::vector<int> stops;           // frames on which it stops by itself
    std::optional<Rect> window;       // nothing outside it is seen or touched
    double innerScaleY = 1;           // scales the clip's own coordinates, to undo a stretch from outside
    std::string className;            // behaviour that the app provides under this name
};

struct Movie {
    std::string name;
    TimelinePtr root;
    std::map<std::string, TimelinePtr, std::less<>> library;  // clips that code creates by class name
    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds;
};

using MoviePtr = std::shared_ptr<const Movie>;

}  // namespace vantorels::movie

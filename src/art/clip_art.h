// Builds a timeline: its frames, its labels, and the children that live and move on it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/picture.h"
#include "movie/movie.h"

namespace vantorels::art {

class ClipArt;

// Anything that can be put on a timeline.
class Figure {
public:
    Figure(const Picture& picture) : symbol_(picture.shape()) {}
    Figure(const ClipArt& clip);
    Figure(movie::Symbol symbol) : symbol_(std::move(symbol)) {}

    const movie::Symbol& symbol() const { return symbol_; }

private:
    movie::Symbol symbol_;
};

// Text that the game's code fills in.
Figure textField(const Rect& area, const TextStyle& style = {}, std::string text = {});

// One child just put on a timeline. It lives on every frame, at the origin, unless told otherwise.
// Use it at once: it is valid until the next child is put on the same timeline.
class Layer {
public:
    explicit Layer(movie::Placement& placement) : placement_(placement) {}

    // A template only so that it gives way to the next when both fit, as they do in at({x, y}).
    template <typename = void>
    Layer& at(const Pose& pose) {
        return posedAs(pose);
    }
    Layer& at(Point position, double scale = 1, double rotation = 0);

    Layer& during(int first, int last);
    Layer& on(int frame) { return during(frame, frame); }
    Layer& from(int frame);
    Layer& until(int frame);

    // It holds its pose until frame `first`, and has reached `to` by frame `last`. Moves are given in order.
    Layer& move(int first, int last, const Pose& to, Ease ease = Ease::QuadInOut);
    Layer& fadeIn(int first, int last);  // it is transparent until `first`
    Layer& fadeOut(int first, int last);

    Layer& startsOn(int frame);
    Layer& hidden();
    Layer& untouchable();
    Layer& synced();  // it shows the same frame number as the timeline it is on

private:
    Layer& posedAs(const Pose& pose);
    Pose lastPose() const;

    movie::Placement& placement_;
};

class ClipArt {
public:
    explicit ClipArt(int frames = 1);

    int frameCount() const { return timeline_.frameCount; }
    // Adds a frame at the end and returns its number.
    int addFrame(std::string label = {});
    ClipArt& label(std::string name, int frame);

    // In front of what is already there.
    Layer put(const Figure& figure, std::string name = {});
    bool has(std::string_view name) const;  // a child of its own
    // Each child of its own of that name that is there by `frame` lives no later than `frame`.
    ClipArt& endBy(std::string_view name, int frame);

    ClipArt& autoplay();
    ClipArt& stopAt(int frame);
    ClipArt& playsOnce() { return autoplay().stopAt(frameCount()); }
    ClipArt& window(const Rect& area);
    ClipArt& className(std::string name);
    // For a clip that is shown stretched vertically by this much: draw it as it should look.
    ClipArt& unstretch(double stretch);

    movie::TimelinePtr timeline() const;

private:
    movie::Timeline timeline_;
};

// One frame for each picture.
ClipArt flipbook(const std::vector<Picture>& frames);

// For a named child of a still, at any depth: the frame that it shows, or nothing to leave it out.
using StillFrame = std::function<std::optional<int>(const std::string& name, int asBuilt)>;

// What a clip draws on one of its frames, as a still: its children as they stand there, each of them on the frame that
// it shows then, or that `frameOf` gives. Hidden children and text fields, which code fills in as it plays, are left
// out.
Picture stillOf(const movie::Timeline& clip, int frame, const StillFrame& frameOf = {});

}  // namespace vantorels::art

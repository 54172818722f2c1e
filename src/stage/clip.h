// A weak handle to one element of the display tree: what game code holds and acts on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "movie/movie.h"

namespace vantorels::stage {

struct Node;
struct PointerEvent;

using Script = std::function<void()>;
using Handler = std::function<void(const PointerEvent&)>;

enum class Pointer {
    Press,
    Release,
    Click,  // after a release over the clip that was pressed
    Move,
    Over,   // the pointer has come onto the clip
    Out,    // and gone off it
    Leave,  // the pointer has left the window, or the press was taken away; it reaches the root whatever is blocked
    Wheel,
};

enum class Touch {
    Solid,      // its picture takes the pointer
    None,       // the pointer passes through it and all its children
    WiredOnly,  // the pointer passes through, except where it meets a child that has a handler
};

// Whether a clip whose input is off counts in a look at what lies under a point: a tap made meanwhile can be kept and
// made once input is back, and what it aims at is asked for before then.
enum class InputOff {
    Hides,
    Counts,
};

struct Glow {
    movie::Color color = movie::rgb(0xFFFFFF);
    double blur = 6;
    bool inner = false;
    bool operator==(const Glow&) const = default;
};

// Acting on an absent or removed clip does nothing, and asking it gives zero, false or empty.
//
// An unnamed child is merely a part of its parent: lookups see through it, and events name the clip around it.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const;
    bool operator==(const Clip& other) const;

    // ---- The tree

    std::string name() const;
    std::string path() const;                // the names from the root down, joined by dots
    Clip parent() const;                     // the nearest named ancestor, or the root
    std::vector<Clip> children() const;      // the named ones, back to front
    bool contains(const Clip& other) const;  // itself included

    // A child, or a dotted path of children, that must be there: if it is not, the stage records a fault.
    Clip operator[](std::string_view path) const;
    // A child that may be absent.
    Clip find(std::string_view path) const;

    // Builds a clip in front of the other children. It stays, whatever frame this clip shows, until removed.
    // Its first-frame scripts have run on return, or run after the running script.
    Clip add(const movie::Symbol& symbol, std::string name) const;
    void remove() const;
    void raise() const;
    // Moves it, with its pose and state, in front of another parent's children, where it stays until removed.
    void reparent(const Clip& parent) const;

    // ---- The timeline. Frames count from 1; an unknown label is a fault.

    int frame() const;
    int frameCount() const;
    std::string label() const;  // the nearest at or before the frame
    std::optional<int> frameOf(std::string_view label) const;
    bool playing() const;

    void gotoAndStop(int frame) const;
    void gotoAndStop(std::string_view label) const;
    void gotoAndPlay(int frame) const;
    void gotoAndPlay(std::string_view label) const;
    void play() const;
    void stop() const;
    // Builds the children of the frame shown anew, as the movie places them: whatever was done to them is undone, and
    // those that were removed come back. What code added stays as it is. The frame's own script does not run again.
    void rebuild() const;

    // Replaces the frame's script. Bound to the frame being shown by a running script, it runs once after that script.
    void setScript(int frame, Script script) const;
    void setScript(std::string_view label, Script script) const;
    // Runs once for every timeline frame of the stage while the clip lives; an empty script ends it.
    void onEveryFrame(Script script) const;

    // ---- Appearance. Once code has set a pose, the parent's timeline no longer moves the clip.

    Pose pose() const;
    void setPose(const Pose& pose) const;
    Point position() const;
    void setPosition(Point position) const;
    void setScale(double scale) const;
    void setRotation(double degrees) const;
    void setAlpha(double alpha) const;

    bool visible() const;
    bool showing() const;  // it and all its ancestors are visible
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }

    void setGlow(std::optional<Glow> glow) const;
    bool glowing() const;
    std::optional<Glow> glow() const;

    std::string text() const;
    void setText(std::string text) const;  // a fault unless it is a text field

    // Lines in the clip's own coordinates, beneath its children.
    void drawLine(Point from, Point to, movie::Color color, double width) const;
    void clearLines() const;

    // ---- Geometry

    Point toStage(Point local) const;
    Point fromStage(Point onStage) const;
    // Between stage coordinates and those that its position is given in.
    Point positionOnStage() const;
    Point positionFor(Point onStage) const;
    Rect bounds() const;                     // around what can be touched, on the stage; hidden children do not count
    Rect localBounds() const;                // the same in its own coordinates
    bool overlaps(const Clip& other) const;  // by bounding box
    // Whether a press at that point of the stage would land on it or its children, were nothing in front of it.
    bool touchableAt(Point onStage) const;

    // ---- The pointer

    // Events bubble from the innermost clip to the root. A clip has one handler for each event and key, so wiring
    // again replaces. A clip with a Press or Click handler under the empty key shows the hand cursor.
    void on(Pointer event, Handler handler, std::string key = {}) const;
    void off(Pointer event, std::string_view key = {}) const;
    void onPress(Script action) const;
    void onClick(Script action) const;

    void setHandCursor(bool hand) const;
    void setTouch(Touch touch) const;
    // Switched off, the subtree hears nothing, and hides what lies beneath it from the pointer all the same.
    void setInput(bool enabled) const;
    bool input() const;  // it and all its ancestors have input on

    // It follows the pointer, keeping its distance from it and its position inside `limits` (in its parent's
    // coordinates), until stopDrag or the pointer leaves. Meanwhile the pointer passes through it.
    void startDrag(std::optional<Rect> limits = {}) const;
    void stopDrag() const;

    // For the painter.
    std::shared_ptr<const Node> node() const;

private:
    friend class Scope;
    std::shared_ptr<Node> live() const;

    std::weak_ptr<Node> node_;
};

struct PointerEvent {
    Pointer kind = Pointer::Move;
    Clip target;       // the innermost named clip
    Point position;    // on the stage
    double wheel = 0;  // notches, positive away from the user
};

}  // namespace vantorels::stage

#include "art/clip_art.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vantorels::art {
namespace {

// A timeline may still grow after a child is put on it.
constexpr int toTheEnd = std::numeric_limits<int>::max();

}  // namespace

Figure::Figure(const ClipArt& clip) : symbol_(clip.timeline()) {}

Figure textField(const Rect& area, const TextStyle& style, std::string text) {
    return movie::Symbol{std::make_shared<const movie::Text>(movie::Text{std::move(text), area, style})};
}

Layer& Layer::posedAs(const Pose& pose) {
    placement_.keys = {{.pose = pose}};
    return *this;
}

Layer& Layer::at(Point position, double scale, double rotation) {
    return at(posed(position, scale, rotation));
}

Layer& Layer::during(int first, int last) {
    return from(first).until(last);
}

Layer& Layer::from(int frame) {
    placement_.firstFrame = frame;
    return *this;
}

Layer& Layer::until(int frame) {
    placement_.lastFrame = frame;
    return *this;
}

Layer& Layer::move(int first, int last, const Pose& to, Ease ease) {
    auto& keys = placement_.keys;
    if (keys.empty()) at(Pose{});
    if (first < keys.back().frame || last <= first)
        throw std::invalid_argument("the moves of \"" + placement_.name + "\" are out of order at frame " +
                                    std::to_string(first));
    if (first > keys.back().frame) keys.push_back({first, lastPose()});
    keys.push_back({last, to, ease});
    return *this;
}

Layer& Layer::fadeIn(int first, int last) {
    const Pose shown = lastPose();
    if (placement_.keys.empty()) at(shown);
    for (movie::Key& key : placement_.keys) key.pose.alpha = 0;
    return move(first, last, shown, Ease::Linear);
}

Layer& Layer::fadeOut(int first, int last) {
    Pose gone = lastPose();
    gone.alpha = 0;
    return move(first, last, gone, Ease::Linear);
}

Layer& Layer::startsOn(int frame) {
    placement_.startFrame = frame;
    return *this;
}

Layer& Layer::hidden() {
    placement_.visible = false;
    return *this;
}

Layer& Layer::untouchable() {
    placement_.takesInput = false;
    return *this;
}

Layer& Layer::synced() {
    placement_.synced = true;
    return *this;
}

Pose Layer::lastPose() const {
    return placement_.keys.empty() ? Pose{} : placement_.keys.back().pose;
}

ClipArt::ClipArt(int frames) : timeline_{.frameCount = frames} {}

int ClipArt::addFrame(std::string name) {
    ++timeline_.frameCount;
    if (!name.empty()) label(std::move(name), frameCount());
    return frameCount();
}

ClipArt& ClipArt::label(std::string name, int frame) {
    auto& labels = timeline_.labels;
    labels.insert(std::ranges::upper_bound(labels, frame, {}, &movie::Label::frame), {std::move(name), frame});
    return *this;
}

Layer ClipArt::put(const Figure& figure, std::string name) {
    timeline_.children.push_back({.symbol = figure.symbol(), .name = std::move(name), .lastFrame = toTheEnd});
    return Layer(timeline_.children.back());
}

bool ClipArt::has(std::string_view name) const {
    return std::ranges::find(timeline_.children, name, &movie::Placement::name) != timeline_.children.end();
}

ClipArt& ClipArt::endBy(std::string_view name, int frame) {
    for (movie::Placement& child : timeline_.children) {
        if (child.name == name && child.firstFrame <= frame) child.lastFrame = std::min(child.lastFrame, frame);
    }
    return *this;
}

ClipArt& ClipArt::autoplay() {
    timeline_.autoplay = true;
    return *this;
}

ClipArt& ClipArt::stopAt(int frame) {
    timeline_.stops.push_back(frame);
    return *this;
}

ClipArt& ClipArt::window(const Rect& area) {
    timeline_.window = area;
    return *this;
}

ClipArt& ClipArt::className(std::string name) {
    timeline_.className = std::move(name);
    return *this;
}

ClipArt& ClipArt::unstretch(double stretch) {
    timeline_.innerScaleY = 1 / stretch;
    return *this;
}

movie::TimelinePtr ClipArt::timeline() const {
    auto timeline = std::make_shared<movie::Timeline>(timeline_);
    for (movie::Placement& child : timeline->children) child.lastFrame = std::min(child.lastFrame, frameCount());
    std::erase_if(timeline->children, [](const movie::Placement& child) { return child.firstFrame > child.lastFrame; });
    return timeline;
}

Picture stillOf(const movie::Timeline& clip, int frame, const StillFrame& frameOf) {
    Picture still;
    for (const movie::Placement& child : clip.children) {
        if (!child.visible || frame < child.firstFrame || frame > child.lastFrame) continue;
        const Pose pose = child.poseAt(frame);
        if (pose.alpha <= 0) continue;
        int shown = child.synced ? frame : child.startFrame;
        if (frameOf && !child.name.empty()) {
            const std::optional<int> chosen = frameOf(child.name, shown);
            if (!chosen) continue;
            shown = *chosen;
        }
        if (const auto* shape = std::get_if<movie::ShapePtr>(&child.symbol))
            still.add(*shape, pose.matrix(), pose.alpha);
        else if (const auto* inner = std::get_if<movie::TimelinePtr>(&child.symbol))
            still.add(stillOf(**inner, shown, frameOf), pose);
    }
    if (!clip.window) return still;
    return Picture().within(box(*clip.window), still);
}

ClipArt flipbook(const std::vector<Picture>& frames) {
    ClipArt clip(std::max(1, static_cast<int>(frames.size())));
    int frame = 0;
    for (const Picture& picture : frames) {
        ++frame;
        if (!picture.empty()) clip.put(picture).on(frame);
    }
    return clip;
}

}  // namespace vantorels::art

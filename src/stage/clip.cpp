#include "stage/clip.h"

#include <algorithm>
#include <utility>

#include "stage/core.h"
#include "stage/hit_test.h"

namespace vantorels::stage {
namespace {

// Its own children first, then those of its unnamed parts, layer by layer.
Node* childNamed(const Node& parent, std::string_view name) {
    if (name.empty()) return nullptr;
    std::vector<const Node*> parts;
    for (std::size_t next = 0; next <= parts.size(); ++next) {
        for (const NodePtr& child : (next == 0 ? &parent : parts[next - 1])->children) {
            if (child->name == name) return child.get();
            if (child->name.empty() && !child->children.empty()) parts.push_back(child.get());
        }
    }
    return nullptr;
}

void collectNamed(const Node& parent, std::vector<Clip>& named) {
    for (const NodePtr& child : parent.children) {
        child->name.empty() ? collectNamed(*child, named) : named.push_back(Clip(child));
    }
}

void fault(Node& node, const std::string& complaint) {
    node.core->house.fault("'" + Clip(node.weak_from_this()).path() + "' " + complaint);
}

std::optional<int> requiredFrame(const NodePtr& node, std::string_view label) {
    if (!node) return std::nullopt;
    const std::optional<int> frame = Clip(node).frameOf(label);
    if (!frame) fault(*node, "has no label '" + std::string(label) + "'");
    return frame;
}

void redraw(Node& node) {
    node.shape = node.picture;
    if (!node.lines.empty()) {
        std::vector<movie::Mark> marks;
        if (node.picture) marks.emplace_back(movie::Group{.shape = node.picture});
        marks.insert(marks.end(), node.lines.begin(), node.lines.end());
        node.shape = std::make_shared<movie::Shape>(std::move(marks));
    }
    node.core->house.changed(node);
}

Matrix parentToStage(const Node& node) {
    return node.parent ? node.parent->matrixToStage() : Matrix{};
}

Handler ignoringEvent(Script action) {
    if (!action) return {};
    return [action = std::move(action)](const PointerEvent&) { action(); };
}

}  // namespace

NodePtr Clip::live() const {
    NodePtr node = node_.lock();
    return node && node->live() ? node : nullptr;
}

std::shared_ptr<const Node> Clip::node() const {
    return live();
}

Clip::operator bool() const {
    return live() != nullptr;
}

bool Clip::operator==(const Clip& other) const {
    return live() == other.live();
}

// ---- The tree

std::string Clip::name() const {
    const NodePtr node = live();
    return node ? node->name : "";
}

std::string Clip::path() const {
    const Clip above = parent();
    const std::string start = above ? above.path() : "";
    return start.empty() ? name() : start + "." + name();
}

Clip Clip::parent() const {
    const NodePtr node = live();
    return node && node->parent ? Clip(node->parent->named().weak_from_this()) : Clip();
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> named;
    if (const NodePtr node = live()) collectNamed(*node, named);
    return named;
}

bool Clip::contains(const Clip& other) const {
    const NodePtr node = live();
    const NodePtr inner = other.live();
    return node && inner && inner->within(*node);
}

Clip Clip::operator[](std::string_view path) const {
    const Clip found = find(path);
    if (const NodePtr node = live(); node && !found) {
        fault(*node, "has no child '" + std::string(path) + "' on frame " + std::to_string(node->frame));
    }
    return found;
}

Clip Clip::find(std::string_view path) const {
    for (Node* node = live().get(); node;) {
        const std::size_t dot = path.find('.');
        node = childNamed(*node, path.substr(0, dot));
        if (node && dot == std::string_view::npos) return Clip(node->weak_from_this());
        path.remove_prefix(dot + 1);
    }
    return {};
}

Clip Clip::add(const movie::Symbol& symbol, std::string name) const {
    const NodePtr node = live();
    if (!node) return {};
    if (std::visit([](const auto& content) { return !content; }, symbol)) {
        fault(*node, "was given nothing to add as '" + name + "'");
        return {};
    }
    return Clip(node->core->tree.add(*node, symbol, std::move(name)));
}

void Clip::remove() const {
    if (const NodePtr node = live(); node && node->parent) node->core->tree.remove(*node);
}

void Clip::raise() const {
    if (const NodePtr node = live()) node->core->tree.raise(*node);
}

void Clip::reparent(const Clip& parent) const {
    const NodePtr node = live();
    const NodePtr home = parent.live();
    if (!node || !home) return;
    if (home->within(*node)) return fault(*node, "cannot be put inside itself");
    node->core->tree.reparent(*node, *home);
}

// ---- The timeline

int Clip::frame() const {
    const NodePtr node = live();
    return node ? node->frame : 0;
}

int Clip::frameCount() const {
    const NodePtr node = live();
    return node ? node->frameCount() : 0;
}

std::string Clip::label() const {
    const NodePtr node = live();
    if (!node || !node->timeline) return {};
    const auto& labels = node->timeline->labels;
    const auto next = std::ranges::upper_bound(labels, node->frame, {}, &movie::Label::frame);
    return next == labels.begin() ? "" : std::prev(next)->name;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    const NodePtr node = live();
    if (!node || !node->timeline) return std::nullopt;
    const auto& labels = node->timeline->labels;
    const auto found = std::ranges::find(labels, label, &movie::Label::name);
    return found == labels.end() ? std::nullopt : std::optional(found->frame);
}

bool Clip::playing() const {
    const NodePtr node = live();
    return node && node->playing;
}

void Clip::gotoAndStop(int frame) const {
    if (const NodePtr node = live()) node->core->tree.jump(node, frame, false);
}

void Clip::gotoAndStop(std::string_view label) const {
    if (const auto frame = requiredFrame(live(), label)) gotoAndStop(*frame);
}

void Clip::gotoAndPlay(int frame) const {
    if (const NodePtr node = live()) node->core->tree.jump(node, frame, true);
}

void Clip::gotoAndPlay(std::string_view label) const {
    if (const auto frame = requiredFrame(live(), label)) gotoAndPlay(*frame);
}

void Clip::play() const {
    if (const NodePtr node = live()) node->core->tree.setPlaying(*node, true);
}

void Clip::stop() const {
    if (const NodePtr node = live()) node->core->tree.setPlaying(*node, false);
}

void Clip::rebuild() const {
    if (const NodePtr node = live()) node->core->tree.rebuild(*node);
}

void Clip::setScript(int frame, Script script) const {
    const NodePtr node = live();
    if (!node) return;
    if (frame < 1 || frame > node->frameCount()) return fault(*node, "has no frame " + std::to_string(frame));
    node->core->tree.setScript(*node, frame, std::move(script));
}

void Clip::setScript(std::string_view label, Script script) const {
    if (const auto frame = requiredFrame(live(), label)) setScript(*frame, std::move(script));
}

void Clip::onEveryFrame(Script script) const {
    if (const NodePtr node = live()) node->core->tree.setEveryFrame(*node, std::move(script));
}

// ---- Appearance

Pose Clip::pose() const {
    const NodePtr node = live();
    return node ? node->pose : Pose{};
}

void Clip::setPose(const Pose& pose) const {
    if (const NodePtr node = live()) node->core->tree.setPose(*node, pose);
}

Point Clip::position() const {
    return pose().position();
}

void Clip::setPosition(Point position) const {
    Pose moved = pose();
    moved.x = position.x;
    moved.y = position.y;
    setPose(moved);
}

void Clip::setScale(double scale) const {
    Pose scaled = pose();
    scaled.scaleX = scaled.scaleY = scale;
    setPose(scaled);
}

void Clip::setRotation(double degrees) const {
    Pose turned = pose();
    turned.rotation = degrees;
    setPose(turned);
}

void Clip::setAlpha(double alpha) const {
    Pose faded = pose();
    faded.alpha = alpha;
    setPose(faded);
}

bool Clip::visible() const {
    const NodePtr node = live();
    return node && node->visible;
}

bool Clip::showing() const {
    const NodePtr node = live();
    return node && node->showing();
}

void Clip::setVisible(bool visible) const {
    const NodePtr node = live();
    if (!node || node->visible == visible) return;
    // It is seen either before or after.
    node->core->house.changed(*node);
    node->visible = visible;
    node->core->house.changed(*node);
}

void Clip::setGlow(std::optional<Glow> glow) const {
    const NodePtr node = live();
    if (node && std::exchange(node->glow, glow) != glow) node->core->house.changed(*node);
}

bool Clip::glowing() const {
    const NodePtr node = live();
    return node && node->glow;
}

std::optional<Glow> Clip::glow() const {
    const NodePtr node = live();
    return node ? node->glow : std::nullopt;
}

std::string Clip::text() const {
    const NodePtr node = live();
    return node && node->field ? node->field->text : "";
}

void Clip::setText(std::string text) const {
    const NodePtr node = live();
    if (!node) return;
    if (!node->field) return fault(*node, "is not a text field");
    if (node->field->text == text) return;
    movie::Text field = *node->field;
    field.text = std::move(text);
    node->field = std::make_shared<movie::Text>(field);
    node->picture = std::make_shared<movie::Shape>(std::vector<movie::Mark>{std::move(field)});
    redraw(*node);
}

void Clip::drawLine(Point from, Point to, movie::Color color, double width) const {
    const NodePtr node = live();
    if (!node) return;
    node->lines.push_back({.path = movie::Path().moveTo(from).lineTo(to), .paint = color, .width = width});
    redraw(*node);
}

void Clip::clearLines() const {
    const NodePtr node = live();
    if (!node || node->lines.empty()) return;
    node->lines.clear();
    redraw(*node);
}

// ---- Geometry

Point Clip::toStage(Point local) const {
    const NodePtr node = live();
    return node ? node->matrixToStage()(local) : Point{};
}

Point Clip::fromStage(Point onStage) const {
    const NodePtr node = live();
    return node ? node->matrixToStage().inverted()(onStage) : Point{};
}

Point Clip::positionOnStage() const {
    const NodePtr node = live();
    return node ? parentToStage(*node)(node->pose.position()) : Point{};
}

Point Clip::positionFor(Point onStage) const {
    const NodePtr node = live();
    return node ? parentToStage(*node).inverted()(onStage) : Point{};
}

Rect Clip::bounds() const {
    const NodePtr node = live();
    return node ? boundsOf(*node, node->matrixToStage()) : Rect{};
}

Rect Clip::localBounds() const {
    const NodePtr node = live();
    return node ? boundsOf(*node, {}) : Rect{};
}

bool Clip::overlaps(const Clip& other) const {
    return bounds().overlaps(other.bounds());
}

bool Clip::touchableAt(Point onStage) const {
    const NodePtr node = live();
    if (!node) return false;
    const Point inParent = node->parent ? node->parent->matrixToStage().inverted()(onStage) : onStage;
    return nodeAt(*node, inParent, nullptr) != nullptr;
}

// ---- The pointer

void Clip::on(Pointer event, Handler handler, std::string key) const {
    const NodePtr node = live();
    if (!node) return;
    if (!handler) return off(event, key);
    const bool showsHand = key.empty() && (event == Pointer::Press || event == Pointer::Click);
    node->core->pointer.listen(*node,
                               {event, std::move(key), std::make_shared<const Handler>(std::move(handler)), showsHand});
}

void Clip::off(Pointer event, std::string_view key) const {
    if (const NodePtr node = live()) node->core->pointer.unlisten(*node, event, key);
}

void Clip::onPress(Script action) const {
    on(Pointer::Press, ignoringEvent(std::move(action)));
}

void Clip::onClick(Script action) const {
    on(Pointer::Click, ignoringEvent(std::move(action)));
}

void Clip::setHandCursor(bool hand) const {
    if (const NodePtr node = live()) node->hand = hand;
}

void Clip::setTouch(Touch touch) const {
    if (const NodePtr node = live()) node->touch = touch;
}

void Clip::setInput(bool enabled) const {
    if (const NodePtr node = live()) node->input = enabled;
}

bool Clip::input() const {
    const NodePtr node = live();
    return node && node->hearsInput();
}

void Clip::startDrag(std::optional<Rect> limits) const {
    if (const NodePtr node = live()) node->core->pointer.startDrag(*node, limits);
}

void Clip::stopDrag() const {
    if (const NodePtr node = live()) node->core->pointer.stopDrag(*node);
}

}  // namespace vantorels::stage

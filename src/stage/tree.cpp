#include "stage/tree.h"

#include <algorithm>
#include <utility>

#include "stage/core.h"

namespace vantorels::stage {
namespace {

// Honest chains of jumps are far shorter; this only turns an endless one into a fault.
constexpr int deepestNesting = 100;

bool spans(const movie::Placement& placement, int frame) {
    return frame >= placement.firstFrame && frame <= placement.lastFrame;
}

int clamped(const Node& node, int frame) {
    return std::max(1, std::min(frame, node.frameCount()));
}

bool advances(const Node& node) {
    return node.playing && node.frameCount() > 1 && !node.synced();
}

SharedScript shared(Script script) {
    return script ? std::make_shared<const Script>(std::move(script)) : nullptr;
}

}  // namespace

Tree::Tree(Core& core) : core_(core), root_(std::make_shared<Node>()) {
    root_->core = &core;
}

void Tree::defineClass(std::string name, std::function<void(Clip)> behaviour) {
    classes_[std::move(name)] = std::move(behaviour);
}

// ---- Structure

NodePtr Tree::add(Node& parent, const movie::Symbol& symbol, std::string name) {
    const NodePtr node = create(symbol, std::move(name), parent);
    parent.children.push_back(node);
    core_.house.changed(*node);

    Queue due;
    start(*node, 1, afterScript_ ? *afterScript_ : due);
    run(due);
    return node;
}

void Tree::remove(Node& node) {
    if (node.parent) core_.house.retire(detach(node));
    extinguish(node);
}

void Tree::raise(Node& node) {
    if (!node.parent) return;
    node.depth = Node::inFront;
    auto& siblings = node.parent->children;
    const auto place = std::ranges::find(siblings, &node, &NodePtr::get);
    if (std::next(place) == siblings.end()) return;
    std::rotate(place, std::next(place), siblings.end());
    core_.house.changed(node);
}

void Tree::reparent(Node& node, Node& parent) {
    parent.children.push_back(detach(node));
    node.parent = &parent;
    node.depth = Node::inFront;
    updateTicking(node);
    core_.house.changed(node);
}

void Tree::setPose(Node& node, const Pose& pose) {
    node.posedByCode = true;
    if (std::exchange(node.pose, pose) != pose) core_.house.changed(node);
}

NodePtr Tree::create(const movie::Symbol& symbol, std::string name, Node& parent) {
    auto node = std::make_shared<Node>();
    node->core = &core_;
    node->parent = &parent;
    node->name = std::move(name);
    std::visit(movie::Overloaded{[&](const movie::ShapePtr& shape) { node->picture = shape; },
                                 [&](const movie::TimelinePtr& timeline) { node->timeline = timeline; },
                                 [&](const movie::TextFieldPtr& field) {
                                     node->field = field;
                                     node->picture = std::make_shared<movie::Shape>(std::vector<movie::Mark>{*field});
                                 }},
               symbol);
    node->shape = node->picture;
    return node;
}

void Tree::build(Node& parent, const movie::Placement& placement, int depth, Queue& due) {
    const NodePtr node = create(placement.symbol, placement.name, parent);
    node->placement = &placement;
    node->depth = depth;
    node->pose = placement.poseAt(parent.frame);
    node->visible = placement.visible;
    node->touch = placement.takesInput ? Touch::Solid : Touch::None;
    parent.children.insert(std::ranges::upper_bound(parent.children, depth, {}, &Node::depth), node);
    core_.house.changed(*node);
    start(*node, placement.synced ? parent.frame : placement.startFrame, due);
}

NodePtr Tree::detach(Node& node) {
    core_.house.changed(node);
    NodePtr kept = node.shared_from_this();
    std::erase(node.parent->children, kept);
    node.parent = nullptr;
    node.placement = nullptr;
    return kept;
}

void Tree::extinguish(Node& node) {
    node.core = nullptr;
    node.parent = nullptr;
    node.placement = nullptr;
    node.scriptDue = false;
    node.playing = false;
    updateTicking(node);
    for (const NodePtr& child : node.children) extinguish(*child);
}

// ---- Timelines

void Tree::jump(const NodePtr& node, int frame, bool play) {
    // Before the script, so that its stop beats the play that reached it.
    setPlaying(*node, play);
    frame = clamped(*node, frame);
    if (frame == node->frame) return;
    Queue due;
    show(*node, frame, due);
    run(due);
}

void Tree::setPlaying(Node& node, bool playing) {
    if (std::exchange(node.playing, playing) != playing) updateTicking(node);
}

void Tree::rebuild(Node& node) {
    if (!node.timeline) return;
    for (std::size_t i = 0; i < node.children.size();) {
        if (Node& child = *node.children[i]; child.placement)
            remove(child);
        else
            ++i;
    }
    Queue due;
    int depth = 0;
    for (const movie::Placement& placement : node.timeline->children) {
        if (spans(placement, node.frame)) build(node, placement, depth, afterScript_ ? *afterScript_ : due);
        ++depth;
    }
    run(due);
}

void Tree::start(Node& node, int frame, Queue& due) {
    if (!node.timeline) return;
    setPlaying(node, node.timeline->autoplay);
    node.frame = 0;  // in no child's span, so that all are new
    show(node, clamped(node, frame), due);
}

void Tree::show(Node& node, int frame, Queue& due) {
    const int previous = std::exchange(node.frame, frame);
    node.jumpedAt = ticks_;
    if (std::ranges::count(node.timeline->stops, frame) > 0) setPlaying(node, false);
    node.scriptDue = true;
    due.push_back(node.shared_from_this());
    arrange(node, previous, due);
}

void Tree::arrange(Node& node, int previousFrame, Queue& due) {
    for (std::size_t i = 0; i < node.children.size();) {
        Node& child = *node.children[i];
        if (child.placement && !spans(*child.placement, node.frame)) {
            remove(child);
            continue;
        }
        if (child.placement && !child.posedByCode && child.placement->keys.size() > 1) {
            const Pose pose = child.placement->poseAt(node.frame);
            if (std::exchange(child.pose, pose) != pose) core_.house.changed(child);
        }
        if (child.synced() && child.frame != clamped(child, node.frame)) show(child, clamped(child, node.frame), due);
        ++i;
    }

    // Only entering a span builds, so a child that code has removed or taken away does not come back within it.
    int depth = 0;
    for (const movie::Placement& placement : node.timeline->children) {
        const bool wasThere = previousFrame > 0 && spans(placement, previousFrame);
        if (spans(placement, node.frame) && !wasThere) build(node, placement, depth, due);
        ++depth;
    }
}

void Tree::updateTicking(Node& node) {
    const bool wanted = node.live() && (advances(node) || node.everyFrame);
    const auto place = std::ranges::find(ticking_, &node);
    if (wanted && place == ticking_.end()) ticking_.push_back(&node);
    if (!wanted && place != ticking_.end()) ticking_.erase(place);
}

bool Tree::anyPlaying() const {
    return std::ranges::any_of(ticking_, [](const Node* node) { return advances(*node); });
}

void Tree::tick() {
    ++ticks_;
    Queue nodes;
    for (Node* node : ticking_) nodes.push_back(node->shared_from_this());

    // A clip that another's script has just moved shows that frame before it plays on.
    for (const NodePtr& node : nodes) {
        if (advances(*node) && node->jumpedAt != ticks_) jump(node, node->frame % node->frameCount() + 1, true);
    }
    for (const NodePtr& node : nodes) {
        if (const SharedScript script = node->everyFrame; script && node->live()) (*script)();
    }
}

// ---- Scripts

void Tree::setScript(Node& node, int frame, Script script) {
    core_.house.retire(std::exchange(node.scripts[frame], shared(std::move(script))));
    if (afterScript_ && frame == node.frame && !node.scriptDue) {
        node.scriptDue = true;
        afterScript_->push_back(node.shared_from_this());
    }
}

void Tree::setEveryFrame(Node& node, Script script) {
    core_.house.retire(std::exchange(node.everyFrame, shared(std::move(script))));
    updateTicking(node);
}

SharedScript Tree::scriptOf(Node& node) const {
    if (const auto bound = node.scripts.find(node.frame); bound != node.scripts.end()) return bound->second;
    if (node.frame != 1 || !node.timeline || node.timeline->className.empty()) return nullptr;
    const auto found = classes_.find(node.timeline->className);
    if (found == classes_.end() || !found->second) return nullptr;
    return shared([behaviour = found->second, clip = Clip(node.weak_from_this())] { behaviour(clip); });
}

void Tree::run(const Queue& due) {
    for (const NodePtr& node : due) {
        // An earlier script may have removed it, or moved it and so run the script of another frame.
        if (!std::exchange(node->scriptDue, false)) continue;
        const SharedScript script = scriptOf(*node);
        if (!script) continue;
        if (nesting_ == deepestNesting) {
            core_.house.fault("the scripts of '" + Clip(node).path() + "' call one another without end");
            continue;
        }

        Queue left;
        ++nesting_;
        Queue* const outer = std::exchange(afterScript_, &left);
        (*script)();
        afterScript_ = outer;
        run(left);
        --nesting_;
    }
}

}  // namespace vantorels::stage

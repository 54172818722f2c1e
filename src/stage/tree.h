// The display tree's structure: it builds and removes nodes, moves timelines, and runs their scripts in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "stage/node.h"

namespace vantorels::stage {

class Tree {
public:
    explicit Tree(Core& core);

    const NodePtr& root() const { return root_; }
    void defineClass(std::string name, std::function<void(Clip)> behaviour);

    NodePtr add(Node& parent, const movie::Symbol& symbol, std::string name);
    void remove(Node& node);
    void raise(Node& node);
    void reparent(Node& node, Node& parent);
    void setPose(Node& node, const Pose& pose);

    void jump(const NodePtr& node, int frame, bool play);
    void setPlaying(Node& node, bool playing);
    void rebuild(Node& node);
    void setScript(Node& node, int frame, Script script);
    void setEveryFrame(Node& node, Script script);

    bool anyPlaying() const;
    bool needsTicks() const { return !ticking_.empty(); }
    // One timeline frame of the stage.
    void tick();

private:
    using Queue = std::vector<NodePtr>;  // nodes whose scripts are due, in the order in which they run

    NodePtr create(const movie::Symbol& symbol, std::string name, Node& parent);
    void build(Node& parent, const movie::Placement& placement, int depth, Queue& due);
    void start(Node& node, int frame, Queue& due);
    void show(Node& node, int frame, Queue& due);
    void arrange(Node& node, int previousFrame, Queue& due);
    NodePtr detach(Node& node);
    void extinguish(Node& node);
    void updateTicking(Node& node);

    SharedScript scriptOf(Node& node) const;
    void run(const Queue& due);

    Core& core_;
    NodePtr root_;
    std::map<std::string, std::function<void(Clip)>> classes_;
    std::vector<Node*> ticking_;  // those that play or have a per-frame script, in the order in which they began
    std::int64_t ticks_ = 0;
    Queue* afterScript_ = nullptr;  // what the running script has left to be run when it returns
    int nesting_ = 0;
};

}  // namespace vantorels::stage

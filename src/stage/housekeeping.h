// The stage's books: whether the picture has changed, what has gone wrong, and what is waiting to be destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stage/node.h"

namespace vantorels::stage {

class Housekeeping {
public:
    // Spans one turn of the game's code: a pointer event, a timer or a timeline frame. What was retired goes before
    // and after it, when none of that code is running.
    class Turn {
    public:
        explicit Turn(Housekeeping& house);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        Housekeeping& house_;
    };

    std::uint64_t revision() const { return revision_; }
    void changed(const Node& node) { revision_ += node.showing(); }

    // Dropped nodes and callbacks come here too: they may own anything, and its destructor may call the stage.
    void retire(std::shared_ptr<const void> object);

    void fault(std::string message);
    const std::vector<std::string>& faults() const { return faults_; }

private:
    void sweep();

    std::uint64_t revision_ = 1;
    int turns_ = 0;
    std::vector<std::shared_ptr<const void>> retired_;
    std::vector<std::string> faults_;
};

}  // namespace vantorels::stage

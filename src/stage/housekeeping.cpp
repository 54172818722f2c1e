#include "stage/housekeeping.h"

#include <utility>

namespace vantorels::stage {

Housekeeping::Turn::Turn(Housekeeping& house) : house_(house) {
    if (++house_.turns_ == 1) house_.sweep();
}

Housekeeping::Turn::~Turn() {
    if (house_.turns_ == 1) house_.sweep();
    --house_.turns_;
}

void Housekeeping::retire(std::shared_ptr<const void> object) {
    if (object) retired_.push_back(std::move(object));
}

void Housekeeping::fault(std::string message) {
    // A fault in a per-frame handler must not fill the player's memory.
    constexpr std::size_t mostFaults = 200;
    if (faults_.size() < mostFaults) faults_.push_back(std::move(message));
}

void Housekeeping::sweep() {
    // A destructor may retire more.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

}  // namespace vantorels::stage

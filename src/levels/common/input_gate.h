// Turns a level's input off for as long as anything holds it off.
#pragma once

#include <functional>
#include <set>

#include "stage/clip.h"

namespace vantorels::levels {

// Each holder lifts only its own block, so the end of one animation cannot let the player into another.
class InputGate {
public:
    explicit InputGate(stage::Clip gameMc, std::function<void()> opened = {}, std::function<void()> shut = {})
        : gameMc_(std::move(gameMc)), opened_(std::move(opened)), shut_(std::move(shut)) {}

    bool open() const { return holders_.empty(); }
    // How many times input has been held off, so that a tap can tell that it started something that plays.
    int blocks() const { return blocks_; }

    void block(const void* holder) {
        ++blocks_;
        const bool wasOpen = open();
        holders_.insert(holder);
        if (wasOpen && shut_) shut_();
        gameMc_.setInput(false);
    }

    void lift(const void* holder) {
        if (holders_.erase(holder) == 0) return;
        gameMc_.setInput(open());
        if (open() && opened_) opened_();
    }

private:
    stage::Clip gameMc_;
    std::function<void()> opened_;  // the last block has been lifted
    std::function<void()> shut_;    // the first block has been made
    std::set<const void*> holders_;
    int blocks_ = 0;
};

}  // namespace vantorels::levels

// Takes the hub from the logo to its first screen, resting a fixed time on each frame in between.
#pragma once

#include "hub/hub_context.h"
#include "stage/scope.h"

namespace vantorels::hub {

// It only moves the hub, and waits for nothing: what each frame sets up is that frame's script.
class StartUpChain {
public:
    explicit StartUpChain(const HubContext& hub) : hub_(hub), delays_(hub.stage) {}

    void start();

private:
    void enter(std::size_t step);

    const HubContext& hub_;
    stage::Scope delays_;
};

}  // namespace vantorels::hub

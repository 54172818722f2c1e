// The villa's clockwork: what is worked by hand before, or instead of, an item or a lock.
#pragma once

#include <array>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level02 {

// ---- The barrel organ, which plays on the pull after it is fully wound

inline constexpr int organFrames = 13;

void windOrgan(Play& play, const stage::Script& wound);

// ---- The shutter, which a switch raises for a while

inline constexpr int shutterOpen = 45;  // from this frame of its switch on

void workShutter(Play& play);
bool shutterIsUp(const stage::Clip& clip);

// ---- The vine, whose leaves release the pump

inline constexpr int leafCount = 6;
inline constexpr const char* pumpReleased = "puzzlesolved19";

void countLeaves(Board& board);

// ---- The pump: one handle goes from socket to socket and fills four gauges

struct Gauge {
    int full = 0;  // its last frame
    const char* flag = nullptr;
};

inline constexpr std::array<Gauge, 4> gauges{
    {{8, "puzzlesolved62"}, {5, "puzzlesolved59"}, {4, "puzzlesolved60"}, {6, "puzzlesolved61"}}};

// Sockets count from 1. Once the gauge is full, the handle can be taken as that item.
std::function<void(Play&)> pumpAndTake(int socket, Item handle);
void pumpLast(Board& board);

}  // namespace vantorels::levels::zik::level02

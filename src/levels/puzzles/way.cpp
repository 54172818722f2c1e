#include "levels/puzzles/way.h"

#include <cmath>

namespace vantorels::levels {

Way swipeWay(Point travel) {
    if (std::abs(travel.x) >= std::abs(travel.y)) return travel.x < 0 ? Way::Left : Way::Right;
    return travel.y < 0 ? Way::Up : Way::Down;
}

}  // namespace vantorels::levels

// The names that the room's own code and the art share.
#pragma once

#include <string>

namespace vantorels::levels::zik::level10 {

inline constexpr int winchPositions = 5;
inline constexpr const char* winchDisc = "disc";
inline std::string winchHit(int position) {
    return "hit" + std::to_string(position);
}

inline constexpr int switchCount = 5;
inline std::string switchName(int number) {
    return "q" + std::to_string(number);
}
inline std::string switchFlag(int number) {
    return "puzzlesolved" + std::to_string(29 + number);
}
inline std::string switchLamp(int number) {
    return "lamp" + std::to_string(number);
}
// The plate's code, printed above the lamps; it shows once all five lamps are lit.
inline constexpr const char* switchCode = "code";

// The message screen's whole message, which stays on its glass once it has been watched to its end.
inline constexpr const char* messageShown = "message";

// The counter of the fuse box, which shows the code of the office safe once the box has run.
inline constexpr const char* fuseDisplay = "display";

}  // namespace vantorels::levels::zik::level10

#include "casemenus/prandel.h"

namespace vantorels::casemenus::prandel {

void playPoliceman(const stage::Clip& policeman) {
    policeman.setScript(policeman.frameCount(), [policeman] { policeman.stop(); });
    policeman.gotoAndPlay(2);
}

std::string_view openingLabel(int level) {
    switch (level) {
        case 1: return "main10";
        case 2:
        case 6: return "main2";
        case 5:
        case 7: return "main1";
        case 10: return "main3";
        default: return "cong";
    }
}

}  // namespace vantorels::casemenus::prandel

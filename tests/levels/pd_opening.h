// What a Prandel level that opens with a cut-scene does: past its title and instructions the cut-scene plays, hands on
// to the menu with `add_promo1`, and play begins once the menu sends the level to its first scene.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "levels/level_rig.h"

namespace vantorels::test {

inline void expectOpeningHandsOnTo(LevelRig& rig, const std::string& firstScene) {
    rig.start();
    rig.tap("btnPlay");
    rig.tap("backbtn");
    rig.tap("startPromo.backbtn");
    EXPECT_EQ(rig.screen(), "promo1");
    rig.tap("startPromo.backbtn");
    EXPECT_THAT(rig.calls, testing::ElementsAre("add_promo1"));
    EXPECT_FALSE(rig.level().inPlay());

    rig.gameMc.gotoAndStop(firstScene);
    EXPECT_TRUE(rig.level().inPlay());
    EXPECT_EQ(rig.level().record().labelname(), firstScene);
}

}  // namespace vantorels::test

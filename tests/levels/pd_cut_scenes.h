// What a Prandel level does at its start and at its end. One that opens with a cut-scene plays it past its title and
// instructions, hands on to the menu with `add_promo1`, and begins play once the menu sends the level to its first
// scene.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "levels/level_rig.h"

namespace vantorels::test {

// One with no cut-scene begins play on its first scene past its title and instructions, and asks nothing of the menu.
inline void expectPlayBeginsWithoutTheMenu(LevelRig& rig) {
    rig.start();
    rig.tap("btnPlay");
    rig.tap("backbtn");
    EXPECT_EQ(rig.screen(), "main1");
    EXPECT_TRUE(rig.level().inPlay());
    EXPECT_TRUE(rig.calls.empty());
}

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

// The closing cut-scene, once it plays, hands on to the menu with `add_promo` when it is tapped through.
inline void expectClosingSceneHandsOnToTheMenu(LevelRig& rig) {
    EXPECT_EQ(rig.screen(), "promo2");
    rig.tap("endPromo.backbtn");
    rig.tap("endPromo.backbtn");
    EXPECT_THAT(rig.calls, testing::ElementsAre("add_promo"));
}

}  // namespace vantorels::test

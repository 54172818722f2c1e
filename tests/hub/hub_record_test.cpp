#include "hub/hub_record.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace vantorels::hub {
namespace {

using storage::Array;
using storage::Object;
using storage::Value;

struct HubRecordTest : testing::Test {
    HubRecord loaded() {
        HubRecord record(saves);
        record.load();
        return record;
    }
    HubRecord loadedFrom(const Object& stored) {
        saves.writeRecord("vantorels.conf", stored);
        return loaded();
    }
    Object file() const { return saves.readRecord("vantorels.conf").value(); }

    test::TempFolder folder;
    storage::SaveFolder saves{folder.path()};
};

TEST_F(HubRecordTest, AMissingEmptyOrDamagedFileStartsAfreshWithTheFirstGift) {
    const Object fresh{{"tcoin", 50}, {"newGift", true}, {"isGiftBoxAvaiable", true}};
    loaded();
    EXPECT_EQ(file(), fresh);
    for (const char* bytes : {"", "\x0a\x0b\x01\x7fnot a record"}) {
        folder.write("vantorels.conf", bytes);
        loaded();
        EXPECT_EQ(file(), fresh);
    }
}

TEST_F(HubRecordTest, NoCoinsIsStillARecordAndTheFirstGiftIsNotGivenTwice) {
    const HubRecord record = loadedFrom({{"tcoin", 0}, {"newGift", true}});
    EXPECT_EQ(record.totalCoins(), 0);
    EXPECT_FALSE(record.get(keys::isGiftBoxAvaiable));
}

TEST_F(HubRecordTest, ARecordWithoutCoinsIsNotBelievedButKeepsItsKeys) {
    const HubRecord record = loadedFrom({{"languge", "french"}, {"newGift", true}, {"gCount2", 4}});
    EXPECT_EQ(record.languge(), "english");
    EXPECT_EQ(record.gCount(2), 0);
    EXPECT_EQ(
        file(),
        (Object{{"languge", "french"}, {"gCount2", 4}, {"tcoin", 50}, {"newGift", true}, {"isGiftBoxAvaiable", true}}));
}

TEST_F(HubRecordTest, AnUnusableValueFallsBackAloneAndUnknownKeysSurvive) {
    for (const Value& bad : {Value(), Value(-3), Value(1e300), Value("klingon"), Value(Array{1}), Value(Object{})}) {
        HubRecord record = loadedFrom({{"tcoin", 70},
                                       {"languge", bad},
                                       {"str3", bad},
                                       {"RewardStance", bad},
                                       {"gCount1", bad},
                                       {"_LevelBonusClaimed_HV", bad},
                                       {"gCount3", "12"},
                                       {"stranger", Array{"kept", 1.5}}});
        EXPECT_EQ(record.languge(), "english");
        EXPECT_EQ(record.get(keys::RewardStance), 1);
        EXPECT_EQ(record.gCount(1), 0);
        EXPECT_FALSE(record.levelBonusClaimed("HV", 2));
        EXPECT_EQ(record.totalCoins(), 70);
        EXPECT_EQ(record.gCount(3), 12);

        record.keepLanguage();
        record.storeData1();
        EXPECT_EQ(file().at("str3"), Value(""));
        EXPECT_EQ(file().at("stranger"), Value(Array{"kept", 1.5}));
    }
    EXPECT_EQ(loadedFrom({{"tcoin", 1}, {"RewardStance", 7}}).get(keys::RewardStance), 7);
    EXPECT_EQ(loadedFrom({{"tcoin", 1}, {"RewardStance", 8}}).get(keys::RewardStance), 1);
}

TEST_F(HubRecordTest, OldWalkthroughKeysBecomeAListOnce) {
    HubRecord record = loadedFrom({{"tcoin", 5}, {"isWalkthroughEnabled_level_id_22", false}});
    EXPECT_EQ(file().at("arrWalkthroughEnabled"), Value(Array{0, 22}));
    EXPECT_TRUE(file().contains("isWalkthroughEnabled_level_id_22"));

    for (const int level : {3, 22, 3}) record.enableWalkthrough(level);
    record.storeData1();
    EXPECT_THAT(loaded().arrWalkthroughEnabled(), testing::ElementsAre(0, 22, 3));
}

TEST_F(HubRecordTest, ClaimsAndVideosAreKeptApartByCase) {
    HubRecord before = loaded();
    before.claimLevelBonus("ZIK", 34);
    before.enablePuzzleVideo({.caseId = 3, .level = 11, .puzzle = 1});
    before.storeData1();

    Array claims(35, Value(0));
    claims.front() = "";
    claims.back() = 1;
    EXPECT_EQ(file().at("_LevelBonusClaimed_ZIK"), Value(claims));
    EXPECT_EQ(file().at("puzzlevideo_var_3111"), Value(true));

    const HubRecord after = loaded();
    EXPECT_TRUE(after.levelBonusClaimed("ZIK", 34));
    EXPECT_FALSE(after.levelBonusClaimed("ZIK", 35));
    EXPECT_FALSE(after.levelBonusClaimed("QO", 34));
    EXPECT_TRUE(after.puzzleVideoEnabled({3, 11, 1}));
    EXPECT_FALSE(after.puzzleVideoEnabled({2, 11, 1}));
    EXPECT_TRUE(after.puzzleVideoEnabled({4, 2, 1}));
    EXPECT_FALSE(after.puzzleVideoEnabled({3, 2, 1}));
}

TEST_F(HubRecordTest, TheNextWriteMakesUpForOneThatFailed) {
    HubRecord record = loaded();
    const auto path = folder.path() / "vantorels.conf";
    std::filesystem::remove(path);
    folder.write("vantorels.conf/in the way", "");
    record.addCoins(10);
    record.storeData1();

    std::filesystem::remove_all(path);
    record.storeData1();
    EXPECT_EQ(loaded().totalCoins(), 60);
}

}  // namespace
}  // namespace vantorels::hub

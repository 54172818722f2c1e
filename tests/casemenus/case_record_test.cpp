#include "casemenus/case_record.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace vantorels::casemenus {
namespace {

using storage::Array;
using storage::Object;

class CaseRecordTest : public testing::Test {
protected:
    void readFrom(const Object& stored) {
        saves.writeRecord("case.conf", stored);
        record.read();
    }
    storage::Value stored(const char* key) const { return storage::member(saves.readRecord("case.conf").value(), key); }

    test::TempFolder folder;
    storage::SaveFolder saves{folder.path()};
    CaseRecord record{saves, "case.conf", 9};
};

TEST_F(CaseRecordTest, ADamagedFileIsLeftAloneUntilLevelsAreFinishedEachOnceInOrder) {
    folder.write("case.conf", "rubbish");
    record.read();
    EXPECT_EQ(record.finishedCount(), 0);
    EXPECT_EQ(folder.read("case.conf"), "rubbish");

    for (const int level : {7, 2, 7}) record.markFinished(level);
    EXPECT_EQ(stored("isAllreadyEnter_level"), storage::Value(Array{7, 2}));
    EXPECT_EQ(stored("endTime").integer(), 1);
}

TEST_F(CaseRecordTest, LegacyKeysAreMigratedAndOtherKeysKept) {
    readFrom({{"endTime", 1},
              {"isAllreadyEnter_level_5", true},
              {"isAllreadyEnter_level_2", "x"},
              {"isAllreadyEnter_level_3", {}},
              {"isWaitingTimeRemove_level_4", 1},
              {"randomPlaying", "kept"}});
    EXPECT_EQ(record.finishedCount(), 2);

    record.markFinished(1);
    EXPECT_EQ(stored("isAllreadyEnter_level"), storage::Value(Array{0, 2, 5, 1}));
    EXPECT_EQ(stored("isWaitingTimeArr"), storage::Value(Array{0, 4}));
    EXPECT_EQ(stored("randomPlaying").text(), "kept");
}

TEST_F(CaseRecordTest, TheListOutranksLegacyKeysAndOnlyItsRealLevelsCount) {
    readFrom(
        {{"endTime", 1}, {"isAllreadyEnter_level", Array{0, 3, 3, 10, -1, "4", 9.0}}, {"isAllreadyEnter_level_5", 1}});
    EXPECT_EQ(record.finishedCount(), 2);
    EXPECT_FALSE(record.finished(5));
}

TEST_F(CaseRecordTest, ARecordWithoutItsMarkShowsNothingYetLosesNothing) {
    readFrom({{"isAllreadyEnter_level", Array{3}}});
    EXPECT_FALSE(record.finished(3));
    EXPECT_EQ(stored("endTime").integer(), 1);

    record.markFinished(4);
    EXPECT_EQ(stored("isAllreadyEnter_level"), storage::Value(Array{3, 4}));
}

}  // namespace
}  // namespace vantorels::casemenus

#include "storage/save_folder.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "storage/amf.h"
#include "support/temp_folder.h"

namespace vantorels::storage {
namespace {

namespace fs = std::filesystem;

// While it lives, no file can grow past a hundred bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit small{100, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit_{};
};

struct SaveFolderTest : testing::Test {
    test::TempFolder folder;
    SaveFolder saves{folder.path() / "not" / "yet"};
    const Object record{{"tcoin", 40}, {"claimed", Array{Value{}, 1, 0}}, {"time", 1.7e12}};

    ino_t inode() const {
        struct stat status {};
        stat((saves.path() / "a.conf").c_str(), &status);
        return status.st_ino;
    }
};

TEST_F(SaveFolderTest, ARecordLastsUntilItIsRemoved) {
    ASSERT_TRUE(saves.writeRecord("a.conf", record));
    EXPECT_EQ(SaveFolder(saves.path()).readRecord("a.conf"), record);
    saves.remove("a.conf");
    EXPECT_FALSE(saves.readRecord("a.conf"));
}

TEST_F(SaveFolderTest, WhatIsNotOneModestObjectIsNoRecord) {
    for (const std::string& bytes : {std::string(), writeAmf(Value{}), writeAmf(Array{}), std::string("{}"),
                                     writeAmf(Object{{"k", std::string(2 << 20, 'x')}})}) {
        ASSERT_TRUE(saves.writeBytes("a.conf", bytes));
        EXPECT_FALSE(saves.readRecord("a.conf")) << bytes.size();
    }
    ASSERT_EQ(mkfifo((saves.path() / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(saves.readRecord("pipe"));
}

TEST_F(SaveFolderTest, AFailedWriteLeavesTheLastGoodRecordAndNoLitter) {
    ASSERT_TRUE(saves.writeRecord("a.conf", record));
    const auto writeOnFullDisk = [this] {
        const FullDisk full;
        return saves.writeRecord("a.conf", {{"k", std::string(1000, 'x')}});
    };
    EXPECT_FALSE(writeOnFullDisk());

    Object tooDeep;
    for (int i = 0; i < 100; ++i) tooDeep = Object{{"k", tooDeep}};
    EXPECT_FALSE(saves.writeRecord("a.conf", tooDeep));

    EXPECT_EQ(saves.readRecord("a.conf"), record);
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.path()), {}), 1);
}

TEST_F(SaveFolderTest, OnlyAChangedRecordTouchesTheDisk) {
    saves.writeRecord("a.conf", {{"n", 1}});
    const ino_t first = inode();
    EXPECT_TRUE(saves.writeRecord("a.conf", {{"n", 1}}));
    EXPECT_EQ(inode(), first);
    EXPECT_TRUE(saves.writeRecord("a.conf", {{"n", 2}}));
    EXPECT_NE(inode(), first);
}

}  // namespace
}  // namespace vantorels::storage

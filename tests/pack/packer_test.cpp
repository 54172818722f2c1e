#include "pack/packer.h"

#include <gmock/gmock.h>

#include "pack/unchanged.h"
#include "support/sample_movie.h"
#include "support/temp_folder.h"

namespace vantorels::pack {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Packer : testing::Test {
    test::TempFolder folder;
    const movie::SecretKey key = readOrMakeKey(folder.path() / "signing.key");
    const platform::AppDescriptor app{.id = "org.example.test", .version = "2.5", .publicKey = key.publicKey()};
    Contents contents{.movies = {{"package/Holvane 1", test::sampleMovie}},
                      .files = {{"package/app.json", app.json()}}};

    platform::Package package() const { return platform::Package::open(folder.path() / "package"); }
};

TEST_F(Packer, TheGameReadsWhatWasPackedUnderItsOwnNameOnly) {
    EXPECT_THROW(package(), std::runtime_error);
    ASSERT_THAT(pack(contents, folder.path(), key), testing::IsEmpty());
    EXPECT_EQ(package().appId(), "org.example.test");
    EXPECT_EQ(package().version(), "2.5");
    EXPECT_TRUE(package().readMovie("Holvane 1"));

    EXPECT_FALSE(package().readMovie("Holvane 2"));
    folder.write("package/Holvane 2", folder.read("package/Holvane 1"));
    EXPECT_FALSE(package().readMovie("Holvane 2"));
}

TEST_F(Packer, AFailedMovieIsNamedAndTheRestArePacked) {
    const auto misspelt = []() -> movie::Movie { throw std::invalid_argument("no such icon"); };
    contents.movies.insert(contents.movies.begin(),
                           {{"assets/zik7", misspelt}, {"assets/zik8", test::sampleMovie, 10}});
    EXPECT_THAT(pack(contents, folder.path(), key),
                ElementsAre(HasSubstr("\"zik7\": no such icon"), AllOf(HasSubstr("zik8"), HasSubstr("allowed"))));
    EXPECT_TRUE(package().readMovie("Holvane 1"));
}

TEST_F(Packer, ASecondRunKeepsThePrivateKeyAndTheFiles) {
    const fs::path keyFile = folder.path() / "signing.key";
    const fs::path movieFile = folder.path() / "package/Holvane 1";
    pack(contents, folder.path(), key);
    const auto longAgo = fs::last_write_time(movieFile) - std::chrono::hours(1);
    fs::last_write_time(movieFile, longAgo);
    pack(contents, folder.path(), readOrMakeKey(keyFile));
    EXPECT_EQ(fs::last_write_time(movieFile), longAgo);
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Packer, AnEditRedrawsItsOwnLevelAndSharedCodeRedrawsAll) {
    const std::vector<fs::path> inputs{folder.write("one/art.o", ""), folder.write("two/art.o", ""),
                                       folder.write("shared.a", "")};
    const auto lastPacked = fs::last_write_time(inputs.back()) + std::chrono::hours(1);
    const auto edit = [&](const fs::path& input) { fs::last_write_time(input, lastPacked + std::chrono::hours(1)); };
    const auto redrawn = [&] {
        Contents left{
            .movies = {{.path = "0"}, {.path = "1", .ownFolder = "/one/"}, {.path = "2", .ownFolder = "/two/"}}};
        leaveOutUnchanged(left, folder.path(), inputs, lastPacked);
        std::string names;
        for (const MovieFile& movie : left.movies) names += movie.path;
        return names;
    };
    folder.write("0", "");
    folder.write("2", "");
    EXPECT_EQ(redrawn(), "1");  // it is missing
    folder.write("1", "");
    edit(inputs[1]);
    EXPECT_EQ(redrawn(), "2");
    edit(inputs[2]);
    EXPECT_EQ(redrawn(), "012");
}

}  // namespace
}  // namespace vantorels::pack

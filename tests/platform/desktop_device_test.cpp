#include "platform/desktop_device.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace vantorels::platform {
namespace {

TEST(DesktopDevice, HandsOnlyWebAndMailAddressesToTheOpenerUntouched) {
    const test::TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "opened";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::fstream opened(pipe);
    const auto opener = folder.write("xdg-open", "#!/bin/sh\necho \"$1\" > '" + pipe.string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);

    DesktopDevice device;
    for (const std::string wanted : {"https://example.org/?a=$(id)&b='c d';e", "mailto:a@example.org"}) {
        device.openOutside("file:///etc/passwd");
        device.openOutside("--manual");
        device.openOutside(wanted);
        std::string line;
        std::getline(opened, line);
        EXPECT_EQ(line, wanted);
    }
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace vantorels::platform

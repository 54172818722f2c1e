// An empty folder that goes away with the test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantorels::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // `name` may lead into folders, which are made. Gives the file's path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;  // throws if it is missing

private:
    std::filesystem::path path_;
};

}  // namespace vantorels::test

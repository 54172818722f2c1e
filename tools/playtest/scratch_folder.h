// A storage folder for one walk, in memory where the machine allows it, that goes away afterwards.
#pragma once

#include <filesystem>

namespace vantorels::playtest {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vantorels::playtest

#include "playtest/scratch_folder.h"

#include <cstdlib>
#include <string>

#include "playtest/failure.h"

namespace vantorels::playtest {

ScratchFolder::ScratchFolder() {
    for (const auto& parent : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
        std::string name = parent / "vantorels-playtest-XXXXXX";
        if (mkdtemp(name.data())) {
            path_ = name;
            return;
        }
    }
    throw Failure("cannot make a temporary folder");
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vantorels::playtest

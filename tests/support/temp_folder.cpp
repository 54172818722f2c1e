#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "storage/files.h"

namespace vantorels::test {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vantorels-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(std::string_view name, std::string_view bytes) const {
    if (!storage::replaceFile(path_ / name, bytes)) throw std::runtime_error("cannot write " + std::string(name));
    return path_ / name;
}

std::string TempFolder::read(std::string_view name) const {
    return storage::readFile(path_ / name, 64 << 20).value();
}

}  // namespace vantorels::test

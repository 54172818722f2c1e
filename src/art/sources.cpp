#include "art/sources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "source_folder.h"

namespace vantorels::art {

std::string readSource(const std::string& path) {
    const std::ifstream file(SOURCE_FOLDER "/" + path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace vantorels::art

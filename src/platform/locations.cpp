#include "platform/locations.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/url.h"

namespace vantorels::platform {
namespace {

namespace fs = std::filesystem;

// Programs lie one folder below the build's top, in bin/ or tests/.
fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path xdgFolder(const std::string& variable, const fs::path& belowHome) {
    // The convention has a relative path ignored.
    const char* chosen = std::getenv(variable.c_str());
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "vantorels";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("neither " + variable + " nor HOME is set");
    return home / belowHome / "vantorels";
}

}  // namespace

fs::path builtPackageFolder() {
    return buildFolder() / "package";
}

fs::path builtAssetsFolder() {
    return buildFolder() / "assets";
}

fs::path defaultSettingsFile() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
}

fs::path defaultStorageFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string fileAddress(const fs::path& path) {
    return "file://" + percentEncoded(fs::absolute(path).string(), "/");
}

}  // namespace vantorels::platform

// The app package: the files that ship with the game, which the packer writes beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "movie/movie.h"
#include "movie/signature.h"

namespace vantorels::platform {

inline constexpr std::string_view mainMovieName = "main";
inline constexpr std::string_view descriptorFile = "app.json";
inline constexpr std::string_view servicesConfigurationFile = "services.json";

struct AppDescriptor {
    std::string id;
    std::string version;  // a plain decimal number
    movie::PublicKey publicKey;

    std::string json() const;  // the content of the descriptor file
};

class Package {
public:
    Package(std::filesystem::path folder, AppDescriptor descriptor);

    // These two throw std::runtime_error if the folder holds no sound descriptor.
    static Package open(const std::filesystem::path& folder);
    static Package besideProgram();

    const std::filesystem::path& folder() const { return folder_; }
    const std::string& appId() const { return descriptor_.id; }
    const std::string& version() const { return descriptor_.version; }
    // Every movie, packaged or downloaded, must have been signed by this key's owner.
    const movie::PublicKey& publicKey() const { return descriptor_.publicKey; }

    std::optional<std::string> readFile(std::string_view name) const;
    movie::MoviePtr readMovie(std::string_view name) const;  // null if it is missing or fails its check

private:
    std::filesystem::path folder_;
    AppDescriptor descriptor_;
};

}  // namespace vantorels::platform

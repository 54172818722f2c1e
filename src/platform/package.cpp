#include "platform/package.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "movie/movie_file.h"
#include "platform/locations.h"
#include "storage/files.h"

namespace vantorels::platform {
namespace {

std::optional<AppDescriptor> parseDescriptor(const std::string& text) try {
    const auto json = nlohmann::json::parse(text);
    const auto key = movie::PublicKey::fromHex(json.at("publicKey").get<std::string>());
    if (!key) return std::nullopt;
    return AppDescriptor{.id = json.at("id"), .version = json.at("version"), .publicKey = *key};
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

}  // namespace

std::string AppDescriptor::json() const {
    return nlohmann::json{{"id", id}, {"version", version}, {"publicKey", publicKey.hex()}}.dump(2) + '\n';
}

Package::Package(std::filesystem::path folder, AppDescriptor descriptor)
    : folder_(std::move(folder)), descriptor_(std::move(descriptor)) {}

Package Package::open(const std::filesystem::path& folder) {
    const auto file = folder / descriptorFile;
    auto descriptor = parseDescriptor(storage::readFile(file, movie::mostMovieBytes).value_or(""));
    if (!descriptor) throw std::runtime_error(file.string() + " is missing or damaged; ./play builds it again");
    return {folder, std::move(*descriptor)};
}

Package Package::besideProgram() {
    return open(builtPackageFolder());
}

std::optional<std::string> Package::readFile(std::string_view name) const {
    return storage::readFile(folder_ / name, movie::mostMovieBytes);
}

movie::MoviePtr Package::readMovie(std::string_view name) const {
    const auto bytes = readFile(name);
    return bytes ? movie::readMovie(*bytes, name, publicKey()) : nullptr;
}

}  // namespace vantorels::platform

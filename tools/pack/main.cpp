// The packer's command line. The build runs it whenever the art has changed.

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "packer.h"
#include "unchanged.h"

namespace {

std::vector<std::filesystem::path> pathsListedIn(const std::filesystem::path& list) {
    std::vector<std::filesystem::path> paths{list};  // it changes when an input goes away
    std::ifstream lines(list);
    for (std::string line; std::getline(lines, line);) paths.emplace_back(line);
    return paths;
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace vantorels;

    std::filesystem::path folder;
    std::filesystem::path keyFile;
    std::filesystem::path inputs;
    std::filesystem::path stamp;
    std::string id;
    std::string version;
    CLI::App command("Draws and signs the movies, and writes the app package and the asset server's folder.");
    command.add_option("folder", folder, "Where package/ and assets/ are written")->required();
    command.add_option("--app-id", id, "The app's package id")->required();
    command.add_option("--app-version", version, "The app's version, a decimal number")->required();
    command.add_option("--key", keyFile, "The secret key; by default signing.key in the folder, made when missing");
    command.add_option("--since", stamp, "Draw only the movies with an input that is newer than this file")
        ->needs(command.add_option("--inputs", inputs, "A file that lists what the movies are made from"));
    CLI11_PARSE(command, argc, argv);

    const auto key = keyFile.empty() ? pack::readOrMakeKey(folder / "signing.key") : pack::readKey(keyFile);
    auto contents = pack::contentsOf({.id = id, .version = version, .publicKey = key.publicKey()});
    if (std::filesystem::exists(stamp))
        pack::leaveOutUnchanged(contents, folder, pathsListedIn(inputs), std::filesystem::last_write_time(stamp));
    const auto faults = pack::pack(contents, folder, key);
    for (const std::string& fault : faults) std::cerr << "pack: error: " << fault << '\n';
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "pack: error: " << error.what() << '\n';
    return 1;
}

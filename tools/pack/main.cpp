// The packer's command line. The build runs it whenever the art has changed.

#include <iostream>

#include <CLI/CLI.hpp>

#include "packer.h"

int main(int argc, char** argv) try {
    using namespace vantorels;

    std::filesystem::path folder;
    std::filesystem::path keyFile;
    std::string id;
    std::string version;
    CLI::App command("Draws and signs the movies, and writes the app package and the asset server's folder.");
    command.add_option("folder", folder, "Where package/ and assets/ are written")->required();
    command.add_option("--app-id", id, "The app's package id")->required();
    command.add_option("--app-version", version, "The app's version, a decimal number")->required();
    command.add_option("--key", keyFile, "The secret key; by default signing.key in the folder, made when missing");
    CLI11_PARSE(command, argc, argv);

    const auto key = keyFile.empty() ? pack::readOrMakeKey(folder / "signing.key") : pack::readKey(keyFile);
    const auto contents = pack::contentsOf({.id = id, .version = version, .publicKey = key.publicKey()});
    const auto faults = pack::pack(contents, folder, key);
    for (const std::string& fault : faults) std::cerr << "pack: error: " << fault << '\n';
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "pack: error: " << error.what() << '\n';
    return 1;
}

#include "packer.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "storage/files.h"

namespace vantorels::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t mostKeyBytes = 1024;

void write(const fs::path& file, std::string_view bytes, storage::Readers readers = storage::Readers::Anyone) {
    if (!storage::replaceFile(file, bytes, readers)) throw std::runtime_error("cannot write " + file.string());
}

void packMovie(const MovieFile& entry, const fs::path& folder, const movie::SecretKey& key) {
    const fs::path file = folder / entry.path;
    movie::Movie movie = entry.draw();
    movie.name = file.filename();
    const std::string bytes = movie::writeMovie(movie, key, storage::readFile(file, entry.mostBytes).value_or(""));
    if (bytes.size() > entry.mostBytes)
        throw std::length_error(std::to_string(bytes.size()) + " bytes are more than the " +
                                std::to_string(entry.mostBytes) + " allowed");
    write(file, bytes);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) task(index);
        });
    }
}

}  // namespace

std::vector<std::string> pack(const Contents& contents, const fs::path& folder, const movie::SecretKey& key) {
    std::vector<std::string> faults(contents.movies.size());
    inParallel(contents.movies.size(), [&](std::size_t index) {
        const MovieFile& entry = contents.movies[index];
        try {
            packMovie(entry, folder, key);
        } catch (const std::exception& error) {
            faults[index] = "movie \"" + entry.path.filename().string() + "\": " + error.what();
        }
    });
    std::erase(faults, "");
    for (const PlainFile& file : contents.files) {
        if (!storage::replaceFile(folder / file.path, file.bytes))
            faults.push_back("cannot write " + (folder / file.path).string());
    }
    return faults;
}

movie::SecretKey readKey(const fs::path& file) {
    const auto key = movie::SecretKey::fromHex(storage::readFile(file, mostKeyBytes).value_or(""));
    if (!key) throw std::runtime_error(file.string() + " does not hold a key of 64 hexadecimal digits");
    return *key;
}

movie::SecretKey readOrMakeKey(const fs::path& file) {
    if (!fs::exists(file)) write(file, movie::SecretKey::generate().hex() + '\n', storage::Readers::Owner);
    return readKey(file);
}

}  // namespace vantorels::pack

#include "storage/files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace vantorels::storage {
namespace {

namespace fs = std::filesystem;

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// Streams cannot flush to the disk, and without that a power cut could leave the renamed file empty.
bool writeThrough(const fs::path& file, std::string_view bytes, Readers readers) {
    const mode_t mode = readers == Readers::Owner ? 0600 : 0666;
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file, std::size_t mostBytes) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > mostBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool replaceFile(const fs::path& file, std::string_view bytes, Readers readers) {
    if (readFile(file, bytes.size()) == bytes) return true;

    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Two copies of the game must not write into the same draft.
    const fs::path draft = file.string() + '.' + std::to_string(::getpid()) + ".tmp";
    if (writeThrough(draft, bytes, readers)) {
        fs::rename(draft, file, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

}  // namespace vantorels::storage

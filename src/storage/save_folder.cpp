#include "storage/save_folder.h"

#include "storage/amf.h"
#include "storage/files.h"

namespace vantorels::storage {
namespace {

constexpr std::size_t mostRecordBytes = 1 << 20;

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ignored;  // the writes will report it
    std::filesystem::create_directories(path_, ignored);
}

std::optional<Object> SaveFolder::readRecord(std::string_view file) const {
    const auto bytes = readBytes(file, mostRecordBytes);
    if (!bytes) return std::nullopt;
    const auto value = readAmf(*bytes);
    if (!value || !value->object()) return std::nullopt;
    return *value->object();
}

bool SaveFolder::writeRecord(std::string_view file, const Object& record) {
    const std::string bytes = writeAmf(record);
    // A record that could not be read again must not replace one that can.
    return bytes.size() <= mostRecordBytes && readAmf(bytes) && writeBytes(file, bytes);
}

std::optional<std::string> SaveFolder::readBytes(std::string_view file, std::size_t mostBytes) const {
    return readFile(path_ / file, mostBytes);
}

bool SaveFolder::writeBytes(std::string_view file, std::string_view bytes) {
    return replaceFile(path_ / file, bytes);
}

void SaveFolder::remove(std::string_view file) {
    std::error_code ignored;
    std::filesystem::remove(path_ / file, ignored);
}

}  // namespace vantorels::storage

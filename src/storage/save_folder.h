// The app's private storage folder: save records and cached files, each read and written whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "storage/value.h"

namespace vantorels::storage {

// A write replaces the file in one step, so a kill or a full disk leaves the last good one. Writes report whether
// they succeeded; nothing throws.
class SaveFolder {
public:
    explicit SaveFolder(std::filesystem::path path);  // created when it is missing

    const std::filesystem::path& path() const { return path_; }

    // Nothing when the file is missing or is not one AMF 3 object.
    std::optional<Object> readRecord(std::string_view file) const;
    bool writeRecord(std::string_view file, const Object& record);

    std::optional<std::string> readBytes(std::string_view file, std::size_t mostBytes) const;
    bool writeBytes(std::string_view file, std::string_view bytes);
    void remove(std::string_view file);

private:
    std::filesystem::path path_;
};

}  // namespace vantorels::storage

// Reading and replacing whole files. Nothing here throws.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantorels::storage {

// Nothing if it is missing, unreadable, not a plain file or longer than `mostBytes`.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t mostBytes);

enum class Readers { Anyone, Owner };

// In one step: whatever happens meanwhile, the file holds either its old bytes or the new ones. A file that holds
// these bytes already is left alone, and a missing folder is made.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, Readers readers = Readers::Anyone);

}  // namespace vantorels::storage

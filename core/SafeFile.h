#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace vorn {

// Writes the whole content to a temporary file beside path and renames it over path, so the old
// file is either replaced whole or left untouched. Returns false on any failure (the temporary
// file is removed again).
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> content);
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view content);

}  // namespace vorn

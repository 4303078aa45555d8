#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace vorn {

// How a replacing write ended. Converts to true only when the file was written.
struct WriteOutcome {
    enum class Kind {
        Written,
        ReadOnly,  // the file exists and is marked read-only: refused, left as it was
        Failed,    // the folder or the disk refused; the old file is whole
    };
    Kind kind = Kind::Failed;
    operator bool() const { return kind == Kind::Written; }
};

// Writes the whole content to a temporary file beside the file and renames it over the file, so
// the old file is either replaced whole or left untouched. A symbolic link is written through to
// the file it leads to (the link stays a link), and the new file keeps the permissions of the one
// it replaces. Temporary files are named "<name>.vorn-tmp-<n>"; those a killed save left behind
// are removed by the next save of the same file.
WriteOutcome WriteFileReplacing(const std::filesystem::path& path,
                                std::span<const std::uint8_t> content);
WriteOutcome WriteFileReplacing(const std::filesystem::path& path, std::string_view content);

// The marker between a file's name and the number of its temporary copies.
inline constexpr std::string_view kTemporaryMarker = ".vorn-tmp-";

}  // namespace vorn

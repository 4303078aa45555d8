#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/RegularFile.h"

namespace vorn {

// Private-profile access to an INI file: "[section]" headers, then "key=value" lines. Section and
// key names compare case-insensitively; a value is trimmed of surrounding blanks and of one pair of
// enclosing quotes. Every call sees the file as it is on disk now; the lines are read again only
// when the file's size or modification time has changed. A missing or unreadable file, and one
// that is not an ordinary file or is larger than kMaxFileSize, reads as empty; lines longer than
// kMaxLineLength and lines that are neither a header nor a key are skipped.
class IniFile {
public:
    static constexpr std::uintmax_t kMaxFileSize = 1 << 20;
    static constexpr std::size_t kMaxLineLength = 8192;

    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;
    // Why the file reads as empty or in part (LongLine: some lines are skipped); None when whole.
    FileProblem Problem() const;

    // The value, cut to bufferSize - 1 characters (UTF-16 code units, as a wide-character buffer
    // counts them), or defaultValue (cut the same way) when the key is missing. bufferSize 0 gives
    // an empty text.
    std::string ReadText(std::string_view section, std::string_view key,
                         std::string_view defaultValue, std::size_t bufferSize) const;

    // The value's leading decimal digits (with an optional sign); 0 when it has none;
    // defaultValue when the key is missing.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

    // Replaces the key's line or adds one (creating the section at the end when missing); every
    // other line of the file stays as it was. Written through a temporary file and a rename, so a
    // failed write leaves the old file whole. Returns false when the file could not be written.
    bool WriteText(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::filesystem::path path_;
};

}  // namespace vorn

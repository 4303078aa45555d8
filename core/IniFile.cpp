/*
 * Reads and writes INI files, with case-insensitive section and key names. Every read goes through
 * a process-wide LineCache, which holds each file's split lines and re-reads the file when its
 * size or time changes. FindValue scans those cached lines for a value; ReadText and ReadInt shape
 * the value it finds. WriteText works on the raw file instead, then drops the cache entry so the
 * next read sees the new contents.
 */
#include "core/IniFile.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/RegularFile.h"
#include "core/SafeFile.h"

namespace vorn {
namespace {

// Only space, tab, CR and LF count as blanks; other whitespace is kept.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Compares byte by byte with std::tolower, so only single-byte letters fold; bytes of multi-byte
// UTF-8 must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// It reads one byte past the limit, so a file that grew after the size check is still rejected.
// Any failure gives an empty text, and a leading UTF-8 byte-order mark is dropped.
std::string ReadAll(const std::filesystem::path& path) {
    if (CheckRegularFile(path, IniFile::kMaxFileSize) != FileProblem::None) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text(IniFile::kMaxFileSize + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > IniFile::kMaxFileSize) return {};
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

// "a\r\n\nb" gives "a", "" and "b". A final newline adds no empty line, and an empty text gives no
// lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The lines of each file read so far, kept while the file's size and modification time stay
// the same: lookups come many times a second (the status bar) and must not re-read the disk.
// A file changed within the file system's time resolution of being read may change again
// without a new time, so it is read again until its time lies well before the read.
// Shared by every thread that reads settings (the transfer worker among them).
class LineCache {
public:
    using Lines = std::shared_ptr<const std::vector<std::string>>;

    // For example, a file changed at time t and read at t+1 s is read again on every call. After a
    // read at t+3 s, later calls are served from the cache. If the file's time cannot be read, it
    // is read anyway and nothing is kept.
    Lines Get(const std::filesystem::path& path) {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(path, error);
        const auto size = error ? 0 : std::filesystem::file_size(path, error);
        // The file-system queries run before the lock; reading and storing run under it, so two
        // threads never fill the same entry at once.
        std::lock_guard lock(mutex_);
        auto& entry = entries_[path.string()];
        if (!error && entry.lines && entry.time == time && entry.size == size &&
            time + kTimeResolution < entry.readAt) {
            return entry.lines;
        }
        entry.readAt = std::filesystem::file_time_type::clock::now();
        // A missing or over-size file is stored as zero lines, not as an error.
        entry.lines = std::make_shared<const std::vector<std::string>>(SplitLines(ReadAll(path)));
        entry.time = error ? std::filesystem::file_time_type{} : time;
        entry.size = size;
        if (error) {
            const Lines lines = entry.lines;
            entries_.erase(path.string());
            return lines;
        }
        return entry.lines;
    }

    // Called after a write so that the next Get reads the disk, whatever the time and size say.
    void Forget(const std::filesystem::path& path) {
        std::lock_guard lock(mutex_);
        entries_.erase(path.string());
    }

private:
    // This margin decides when a cached read can be trusted; a smaller value risks serving lines
    // from before a rewrite within the same time tick.
    static constexpr auto kTimeResolution = std::chrono::seconds(2);
    struct Entry {
        std::filesystem::file_time_type time;
        std::filesystem::file_time_type readAt;
        std::uintmax_t size = 0;
        Lines lines;
    };
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

// A function-local static, so it is created once, on first use, even with several threads.
LineCache& Cache() {
    static LineCache cache;
    return cache;
}

// "[name]" (anything after the closing bracket ignored) gives the section name.
std::optional<std::string_view> SectionHeader(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // "[ Main ] x" gives "Main". The result views into `line`, which must outlive it.
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const auto trimmed = Trim(line);
    // Lines starting with ';' are comments. Lines starting with '[' are headers, never keys.
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const auto key = Trim(trimmed.substr(0, equals));
    if (key.empty()) return std::nullopt;
    auto value = Trim(trimmed.substr(equals + 1));
    // Only a matching pair is removed: "'abc'" gives abc, while "\"abc'" stays as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return KeyLine{key, value};
}

// The first matching key wins. A later header with the same name turns the section on again, so
// duplicate sections are searched in file order.
std::optional<std::string> FindValue(const std::filesystem::path& path, std::string_view section,
                                     std::string_view key) {
    const auto lines = Cache().Get(path);
    bool inSection = false;
    for (const auto& line : *lines) {
        // Over-long lines are skipped even when they are headers, so such a header leaves the
        // current section state unchanged.
        if (line.size() > IniFile::kMaxLineLength) continue;
        if (const auto header = SectionHeader(line)) {
            inSection = SameName(*header, section);
            continue;
        }
        if (!inSection) continue;
        if (const auto entry = ParseKeyLine(line); entry && SameName(entry->key, key)) {
            return std::string(entry->value);
        }
    }
    return std::nullopt;
}

// Cuts to at most maxUnits characters, counted as UTF-16 code units the way a wide-character
// buffer would hold them, without splitting a character.
std::string CutTo(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t length = 1;
        // Only a lead byte 0xC0 or above takes continuation bytes, at most three. A stray
        // continuation byte counts as a character of its own.
        if (lead >= 0xC0) {
            while (pos + length < text.size() &&
                   (static_cast<unsigned char>(text[pos + length]) & 0xC0) == 0x80 && length < 4) {
                ++length;
            }
        }
        // A four-byte sequence needs a surrogate pair. For example, cutting "aé" plus a four-byte
        // character to 3 units keeps "aé", since 1 + 1 + 2 = 4 exceeds 3.
        const std::size_t width = length == 4 ? 2 : 1;
        if (units + width > maxUnits) break;
        units += width;
        pos += length;
    }
    return std::string(text.substr(0, pos));
}

}  // namespace

bool IniFile::Exists() const {
    std::error_code error;
    return std::filesystem::is_regular_file(path_, error);
}

// The checks run in order: file type and size, then whether it opens, then line length, so the
// first problem found is the one reported.
FileProblem IniFile::Problem() const {
    const FileProblem problem = CheckRegularFile(path_, kMaxFileSize);
    if (problem != FileProblem::None) return problem;
    if (!std::ifstream(path_, std::ios::binary)) return FileProblem::NoPermission;
    const auto lines = Cache().Get(path_);
    for (const auto& line : *lines) {
        if (line.size() > kMaxLineLength) return FileProblem::LongLine;
    }
    return FileProblem::None;
}

std::string IniFile::ReadText(std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::size_t bufferSize) const {
    // bufferSize 1 leaves room for 0 characters, so it also gives an empty text.
    if (bufferSize == 0) return {};
    const auto value = FindValue(path_, section, key);
    return CutTo(value ? std::string_view(*value) : defaultValue, bufferSize - 1);
}

// "+12abc" gives 12, and "-" or "" gives 0. Digits clamp at 0x7FFFFFFF, so "-99999999999" gives
// -2147483647.
int IniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto value = FindValue(path_, section, key);
    if (!value) return defaultValue;
    std::string_view digits = *value;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    long long result = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        result = std::min<long long>(result * 10 + (c - '0'), 0x7FFFFFFF);
    }
    return static_cast<int>(negative ? -result : result);
}

// WriteText reads the raw file, not the cache, and keeps its line ending: CRLF if any appears,
// otherwise LF.
bool IniFile::WriteText(std::string_view section, std::string_view key,
                        std::string_view value) const {
    const std::string text = ReadAll(path_);
    const std::string newline = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::vector<std::string> lines = SplitLines(text);
    const std::string entry = std::string(key) + "=" + std::string(value);

    bool inSection = false;
    bool replaced = false;
    std::optional<std::size_t> sectionEnd;  // index after the section's last non-blank line
    for (std::size_t i = 0; i < lines.size() && !replaced; ++i) {
        if (const auto header = SectionHeader(lines[i])) {
            // Only the first section with a matching name is searched; the loop stops at the next
            // header after it.
            if (inSection) break;
            inSection = SameName(*header, section);
            if (inSection) sectionEnd = i + 1;
            continue;
        }
        if (!inSection) continue;
        if (const auto existing = ParseKeyLine(lines[i]);
            existing && SameName(existing->key, key)) {
            // Only the first matching key line is replaced; later duplicates stay.
            lines[i] = entry;
            replaced = true;
        } else if (!Trim(lines[i]).empty()) {
            sectionEnd = i + 1;
        }
    }
    // The new line goes after the section's last non-blank line. For "[A]\nx=1\n\n[B]", y=2 lands
    // after x=1, and the blank line stays before [B].
    if (!replaced && sectionEnd) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), entry);
    } else if (!replaced) {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    }

    std::string out;
    // Every line, the last one included, gets a line ending, so the file always ends with a
    // newline.
    for (const auto& line : lines) out += line + newline;
    const bool written = WriteFileReplacing(path_, out);
    // A rewrite within the file system's time resolution could keep size and time alike.
    Cache().Forget(path_);
    return written;
}

}  // namespace vorn

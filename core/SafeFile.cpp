/*
 * Saves a file by writing a fresh temporary copy in the same folder and renaming it over the
 * target. Before writing, it resolves symbolic links, refuses read-only targets and clears
 * leftovers of interrupted saves. Creating and recognising temporaries share one name rule: file
 * name, marker, stamp, dash, counter.
 */
#include "core/SafeFile.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Bounds the link walk; a longer chain is treated like a loop and the save fails.
constexpr int kMaxLinkSteps = 40;

// The file a path finally names, following symbolic links; empty when the links loop.
fs::path FollowLinks(fs::path path) {
    std::error_code error;
    for (int step = 0; step < kMaxLinkSteps; ++step) {
        // symlink_status inspects the link itself; a path that does not exist yet is not a link
        // and is returned unchanged.
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return {};
        // A relative target is resolved against the link's folder: link "/d/a" pointing to "b"
        // leads to "/d/b".
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {};
}

std::string TemporaryPrefix(const fs::path& file) {
    return file.filename().string() + std::string(kTemporaryMarker);
}

fs::path TemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    // The clock count plus a shared counter give two saves within one clock tick different names.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return file.parent_path() /
           (TemporaryPrefix(file) + std::to_string(stamp) + "-" + std::to_string(counter++));
}

// Temporary copies of this file that an interrupted save left behind.
void RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code error;
    // A bare file name has an empty parent, which means the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Only regular files are removed, so a folder matching the prefix stays.
        if (name.starts_with(prefix) && it->is_regular_file(error)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

bool IsReadOnly(fs::perms perms) {
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
           fs::perms::none;
}

}  // namespace

WriteOutcome WriteFileReplacing(const fs::path& path, std::span<const std::uint8_t> content) {
    using Kind = WriteOutcome::Kind;
    const fs::path file = FollowLinks(path);
    if (file.empty()) return {Kind::Failed};
    std::error_code error;
    const auto status = fs::status(file, error);
    // A status error counts as no old file: nothing is checked for read-only and no permissions
    // are copied.
    const bool replacing = !error && fs::exists(status);
    if (replacing && IsReadOnly(status.permissions())) return {Kind::ReadOnly};

    RemoveStaleTemporaries(file);
    const auto temporary = TemporaryBeside(file);
    const auto discard = [&] {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return WriteOutcome{Kind::Failed};
    };
    {
        // The stream lives in its own block so it is closed before permissions change and the
        // rename runs.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return discard();
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) return discard();
    }
    if (replacing) {
        fs::permissions(temporary, status.permissions(), fs::perm_options::replace, error);
        if (error) return discard();
    }
    fs::rename(temporary, file, error);
    if (error) return discard();
    return {Kind::Written};
}

WriteOutcome WriteFileReplacing(const fs::path& path, std::string_view content) {
    return WriteFileReplacing(
        path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

}  // namespace vorn

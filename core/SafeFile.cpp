#include "core/SafeFile.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace vorn {
namespace {

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    auto name =
        path.filename().string() + ".tmp" + std::to_string(stamp) + "." + std::to_string(counter++);
    return path.parent_path() / name;
}

}  // namespace

bool WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> content) {
    const auto temporary = TemporaryBeside(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view content) {
    return WriteFileReplacing(
        path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

}  // namespace vorn

/*
 * Gives the fuzz targets one scratch folder per process, named by the process id under the system
 * temporary folder. It is made on first use with copies of the shipped settings and language
 * files, and removed when the static Scratch is destroyed at exit. WriteScratchFile puts each
 * input into that folder, so targets can open it by path.
 */
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/fuzz/FuzzTarget.h"

namespace vorn::fuzz {
namespace {

class Scratch {
public:
    Scratch() {
        path_ =
            std::filesystem::temp_directory_path() / ("vorn-fuzz-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id is removed first, because copy_file
        // throws when the target file already exists.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        for (const char* name : {"setting.ini", "english.lang", "chinese.lang"}) {
            std::filesystem::copy_file(std::filesystem::path(VORN_DATA_DIR) / name, path_ / name);
        }
    }
    ~Scratch() {
        // The error_code overload keeps a failed removal from throwing during static destruction.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ScratchDir() {
    // The function-local static makes the folder on the first call and removes it at exit.
    static Scratch scratch;
    return scratch.Path();
}

std::filesystem::path WriteScratchFile(std::string_view name, const std::uint8_t* data,
                                       std::size_t size) {
    const auto path = ScratchDir() / std::string(name);
    // Truncation stops a shorter input from keeping the tail of the previous one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace vorn::fuzz

/*
 * Process helpers for vorn-cli: binary standard output on Windows, and the folder of the running
 * program.
 */
#include "cli/ProgramProcess.h"

#include <cstdio>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace vorn::cli {

void WriteStandardOutputAsBytes() {
#ifdef _WIN32
    // Buffered text is flushed before the mode changes.
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

std::filesystem::path ExecutableDirectory(const char* argv0) {
    std::error_code error;
#ifdef _WIN32
    std::wstring name(MAX_PATH, L'\0');
    // GetModuleFileNameW truncates and returns the buffer size when the buffer is too small, so
    // the buffer doubles until the length fits; zero means failure.
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) break;
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
#else
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
#endif
    // The fallback makes argv0 absolute against the current directory.
    return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace vorn::cli

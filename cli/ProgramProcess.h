#pragma once

#include <filesystem>

namespace vorn::cli {

// Standard output carries machine-readable text (JSON, CSV): it is written byte for byte, "\n"
// line ends included, so output made on any platform compares equal. Windows would otherwise
// turn each "\n" into "\r\n".
void WriteStandardOutputAsBytes();

// The folder holding the running program, where its settings and language files are looked up.
std::filesystem::path ExecutableDirectory(const char* argv0);

}  // namespace vorn::cli

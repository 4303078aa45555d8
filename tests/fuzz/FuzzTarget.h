#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// Every fuzz target defines this one entry point. Built with libFuzzer it is fuzzed; built into
// a normal program (CorpusReplay.cpp) it is called once per file of the committed corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace vorn::fuzz {

// A folder of this process's own under the system's temporary folder, holding the shipped
// settings and language files; removed at exit.
const std::filesystem::path& ScratchDir();

// Writes the bytes to a file of that name in the scratch folder and returns its path.
std::filesystem::path WriteScratchFile(std::string_view name, const std::uint8_t* data,
                                       std::size_t size);

}  // namespace vorn::fuzz

/*
 * Loads and saves the simulated radio's 64 KiB memory and its calibration block, and reads and
 * writes the model name kept in the first bytes of that memory. ReadWhole and WriteWhole do the
 * file access, and each public method checks the file size to choose a layout. A file of the wrong
 * size is refused with a message, and memory is then left as it was. Saving memory always writes
 * 64 KiB raw, even when it was loaded from a codeplug file.
 */
#include "tools/radiosim/SimRadio.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace vorn::radiosim {
namespace {

// Codeplug file layout: a 64-byte header, then a 0x40000-byte (262144) image, so 262208 bytes in
// all.
constexpr std::size_t kDocumentHeader = 64;
constexpr std::size_t kDocumentImage = 0x40000;

bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // Reads the whole file in any length; callers decide whether the size fits.
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool WriteWhole(const std::string& path, const std::uint8_t* bytes, std::size_t size,
                std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // The stream state after write covers both a failed open and a short write.
    if (!file) error = "cannot write " + path;
    return static_cast<bool>(file);
}

}  // namespace

SimRadio::SimRadio() {
    // Unset memory reads as 0xFF; SetModel then writes the default name over the first bytes.
    memory.fill(0xFF);
    SetModel("RM310");
}

void SimRadio::SetModel(const std::string& name) {
    // Clears all 8 name bytes to 0xFF first, so a shorter name leaves no tail of the old one.
    // Names longer than 8 characters are cut: "RM310X-LONG" stores "RM310X-L".
    std::fill_n(memory.begin(), kModelSize, 0xFF);
    std::copy_n(name.begin(), std::min(name.size(), kModelSize), memory.begin());
}

std::string SimRadio::ModelText() const {
    std::string text;
    for (std::size_t i = 0; i < kModelSize; ++i) {
        const std::uint8_t byte = memory[i];
        // The first 0xFF ends the name. Bytes outside printable ASCII 0x20-0x7E show as '?', so
        // memory R,M,3,1,0,FF,... reads "RM310".
        if (byte == 0xFF) break;
        text.push_back(byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?');
    }
    return text;
}

bool SimRadio::LoadMemory(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(path, bytes, error)) return false;
    if (bytes.size() == kMemorySize) {
        std::copy(bytes.begin(), bytes.end(), memory.begin());
    } else if (bytes.size() == kDocumentHeader + kDocumentImage) {
        std::copy_n(bytes.begin() + kDocumentHeader, kMemorySize, memory.begin());
    } else {
        error = path + ": expected 65536 bytes of memory or a 262208-byte codeplug file";
        return false;
    }
    return true;
}

bool SimRadio::SaveMemory(const std::string& path, std::string& error) const {
    return WriteWhole(path, memory.data(), memory.size(), error);
}

bool SimRadio::LoadCalibration(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(path, bytes, error)) return false;
    // 0x0280 - 0x0100 = 384 bytes; only memory 0x0100-0x027F is changed in either layout.
    const std::size_t blockSize = kCalibrationEnd - kCalibrationBegin;
    if (bytes.size() == kTestFileSize) {
        // In a test file, offset n holds address n, so the block is copied from the same offsets
        // it lands on.
        std::copy(bytes.begin() + kCalibrationBegin, bytes.begin() + kCalibrationEnd,
                  memory.begin() + kCalibrationBegin);
    } else if (bytes.size() == blockSize) {
        std::copy(bytes.begin(), bytes.end(), memory.begin() + kCalibrationBegin);
    } else {
        error = path + ": expected a 16384-byte test file or the 384-byte calibration block";
        return false;
    }
    return true;
}

bool SimRadio::SaveCalibration(const std::string& path, std::string& error) const {
    // The test file is 0xFF everywhere except the block, so the rest of memory is never written
    // out here.
    std::vector<std::uint8_t> file(kTestFileSize, 0xFF);
    std::copy(memory.begin() + kCalibrationBegin, memory.begin() + kCalibrationEnd,
              file.begin() + kCalibrationBegin);
    return WriteWhole(path, file.data(), file.size(), error);
}

}  // namespace vorn::radiosim

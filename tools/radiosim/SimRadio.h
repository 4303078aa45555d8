#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn::radiosim {

// What the simulated radio holds: its 64 KiB of memory (its model name is the first 8 bytes, the
// calibration block lies at 0x0100-0x027F) and the texts it reports about itself.
struct SimRadio {
    static constexpr std::size_t kMemorySize = 0x10000;
    static constexpr std::size_t kCalibrationBegin = 0x0100;
    static constexpr std::size_t kCalibrationEnd = 0x0280;
    static constexpr std::size_t kTestFileSize = 16384;  // offset n holds memory address n
    static constexpr std::size_t kModelSize = 8;

    std::array<std::uint8_t, kMemorySize> memory{};
    std::string serial = "012345678901234";  // 15 characters
    std::string mcuVersion = "V01.23";       // 6 characters
    std::string dataVersion = "D01.05";      // 6 characters
    std::array<std::uint8_t, 10> cid{0x20, 0x13, 0x08, 0x03, 0x07, 0x07, 0x07, 0xAB, 0xCD, 0xEF};

    SimRadio();

    // The model name: ASCII in memory 0x00-0x07, 0xFF after the name.
    void SetModel(const std::string& name);
    std::string ModelText() const;

    // Memory: a 64 KiB raw file, or a codeplug document file (64-byte header, then the image) of
    // which the first 64 KiB of the image are taken. Calibration: a 16384-byte test file or the
    // bare 384-byte block. Each returns false with a reason in error.
    bool LoadMemory(const std::string& path, std::string& error);
    bool SaveMemory(const std::string& path, std::string& error) const;
    bool LoadCalibration(const std::string& path, std::string& error);
    // Written as a test file: the block in place, 0xFF elsewhere.
    bool SaveCalibration(const std::string& path, std::string& error) const;
};

}  // namespace vorn::radiosim

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CodeplugImage.h"

namespace vorn::codeplug_protocol {

// Frames of the codeplug exchange. No frame carries a checksum; addresses are sent high byte
// first; every reply has a fixed length.
inline constexpr int kBaud = 57600;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::string_view kProgramHandshake = "PROGRAM";
inline constexpr std::string_view kModelWriteHandshake = "MODEL-W";
inline constexpr std::uint8_t kIdentify = 0x02;
inline constexpr std::uint8_t kQuery = 0x05;
inline constexpr std::uint8_t kVersion = 0x56;
inline constexpr std::uint8_t kEnterRead = 0x10;
inline constexpr std::uint8_t kEnterWrite = 0x15;
inline constexpr std::uint8_t kEndRead = 0x45;
inline constexpr std::uint8_t kModelWriteBegin = 0x06;
inline constexpr std::uint8_t kReadBlock = 0x52;  // 'R'
inline constexpr std::uint8_t kBlock = 0x57;      // 'W': a block sent either way
inline constexpr std::uint8_t kSetModel = 0x53;   // 'S'

inline constexpr std::size_t kBlockSize = 64;
inline constexpr int kIdentifyReplySize = 16;
inline constexpr int kQueryReplySize = 15;
inline constexpr int kVersionReplySize = 22;
inline constexpr int kReadRequestSize = 4;
inline constexpr int kBlockFrameSize = 69;  // 'W', address, length, 64 bytes, trailing byte
inline constexpr int kSetModelFrameSize = 10;
inline constexpr std::size_t kModelNameSize = 8;

// Read covers 0x0000-0xFFFF; write covers 0x0000-0x843F without the calibration block
// 0x0100-0x027F, which belongs to the radio alone.
inline constexpr std::size_t kReadEnd = 0x10000;
inline constexpr std::size_t kWriteEnd = 0x8440;
inline constexpr std::size_t kCalibrationBegin = 0x0100;
inline constexpr std::size_t kCalibrationEnd = 0x0280;

using ReadRequest = std::array<std::uint8_t, kReadRequestSize>;
using BlockFrame = std::array<std::uint8_t, kBlockFrameSize>;
using SetModelFrame = std::array<std::uint8_t, kSetModelFrameSize>;

std::vector<std::uint32_t> ReadBlockAddresses();   // 1024 addresses
std::vector<std::uint32_t> WriteBlockAddresses();  // 523 addresses
bool IsWrittenAddress(std::uint32_t address);

// Percent done after the block at address; both reach exactly 100 on the last block.
int ReadProgress(std::uint32_t address);
int WriteProgress(std::uint32_t address);

ReadRequest MakeReadRequest(std::uint32_t address);
// Whether a 69-byte block reply is the one asked for: 'W' and the same address.
bool BlockReplyMatches(std::span<const std::uint8_t> reply, std::uint32_t address);
BlockFrame MakeWriteBlock(const CodeplugImage& image, std::uint32_t address);
SetModelFrame MakeSetModelFrame(const CodeplugImage& image);

// A model name as text: the bytes up to the first 0xFF, anything unprintable shown as '?'.
std::string ModelNameText(std::span<const std::uint8_t> name);

// What the radio says about itself in its version reply.
struct RadioIdentity {
    std::string mcuVersion;   // 6 characters
    std::string dataVersion;  // 6 characters
    std::string cid;          // 20 lowercase hexadecimal digits
};
RadioIdentity ParseVersionReply(std::span<const std::uint8_t> reply);

}  // namespace vorn::codeplug_protocol

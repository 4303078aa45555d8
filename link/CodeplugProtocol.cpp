/*
 * Builds and reads the fixed-size frames of a block-by-block codeplug transfer: the address lists
 * for read and write, progress percentages, read requests, write blocks, the set-model frame, and
 * the text fields of the radio's replies.
 */
#include "link/CodeplugProtocol.h"

#include <algorithm>
#include <cstdio>

namespace vorn::codeplug_protocol {
namespace {

std::uint8_t High(std::uint32_t address) {
    // Only the low 16 bits are sent, and every listed address is below 0x10000; for example,
    // 0x8400 is sent as 0x84 then 0x00.
    return static_cast<std::uint8_t>(address >> 8);
}
std::uint8_t Low(std::uint32_t address) {
    return static_cast<std::uint8_t>(address);
}

// Version texts come straight off the wire: keep printable ASCII, stop at a NUL, show anything
// else as '?', so the radio information view always gets clean text.
std::string VersionText(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (byte == 0) break;
        text.push_back(byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?');
    }
    return text;
}

}  // namespace

std::vector<std::uint32_t> ReadBlockAddresses() {
    std::vector<std::uint32_t> addresses;
    for (std::uint32_t address = 0; address < kReadEnd; address += kBlockSize) {
        addresses.push_back(address);
    }
    return addresses;
}

bool IsWrittenAddress(std::uint32_t address) {
    // 0x8440 bytes in 64-byte blocks make 529 blocks; the six blocks from 0x0100 to 0x0240 are
    // skipped, leaving 523.
    return address < kWriteEnd && (address < kCalibrationBegin || address >= kCalibrationEnd);
}

std::vector<std::uint32_t> WriteBlockAddresses() {
    std::vector<std::uint32_t> addresses;
    for (std::uint32_t address = 0; address < kWriteEnd; address += kBlockSize) {
        if (IsWrittenAddress(address)) addresses.push_back(address);
    }
    return addresses;
}

int ReadProgress(std::uint32_t address) {
    // For the last read block, 0xFFC0: (65472 + 64) * 100 / 65535 = 100. The first block gives 0.
    return static_cast<int>((address + kBlockSize) * 100 / 65535);
}

int WriteProgress(std::uint32_t address) {
    // For the last write block, 0x8400: (33792 + 64) * 100 / 33856 = 100.
    return static_cast<int>((address + kBlockSize) * 100 / 33856);
}

ReadRequest MakeReadRequest(std::uint32_t address) {
    return {kReadBlock, High(address), Low(address), static_cast<std::uint8_t>(kBlockSize)};
}

bool BlockReplyMatches(std::span<const std::uint8_t> reply, std::uint32_t address) {
    // Only the tag and address bytes are checked, not the length or the data.
    return reply.size() >= 3 && reply[0] == kBlock && reply[1] == High(address) &&
           reply[2] == Low(address);
}

BlockFrame MakeWriteBlock(const CodeplugImage& image, std::uint32_t address) {
    BlockFrame frame{};
    frame[0] = kBlock;
    frame[1] = High(address);
    frame[2] = Low(address);
    frame[3] = static_cast<std::uint8_t>(kBlockSize);
    // The image must hold 64 bytes from address on; they fill frame bytes 4 to 67.
    std::copy_n(image.begin() + address, kBlockSize, frame.begin() + 4);
    frame[kBlockFrameSize - 1] = 0x00;
    return frame;
}

SetModelFrame MakeSetModelFrame(const CodeplugImage& image) {
    SetModelFrame frame{};
    frame[0] = kSetModel;
    // The frame is 'S', then the first eight image bytes, then a zero byte.
    std::copy_n(image.begin(), kModelNameSize, frame.begin() + 1);
    frame[kSetModelFrameSize - 1] = 0x00;
    return frame;
}

std::string ModelNameText(std::span<const std::uint8_t> name) {
    std::string text;
    for (const std::uint8_t byte : name.first(std::min(name.size(), kModelNameSize))) {
        if (byte == kErased) break;
        text.push_back(byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?');
    }
    return text;
}

RadioIdentity ParseVersionReply(std::span<const std::uint8_t> reply) {
    RadioIdentity identity;
    // A reply shorter than 22 bytes leaves all three fields empty.
    if (reply.size() < static_cast<std::size_t>(kVersionReplySize)) return identity;
    identity.mcuVersion = VersionText(reply.subspan(0, 6));
    identity.dataVersion = VersionText(reply.subspan(6, 6));
    // Bytes 12 to 21 each become two lowercase hex digits; the 3-byte buffer holds both digits and
    // the NUL.
    for (const std::uint8_t byte : reply.subspan(12, 10)) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        identity.cid += digits;
    }
    return identity;
}

}  // namespace vorn::codeplug_protocol

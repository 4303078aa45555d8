/*
 * Simulates the radio's side of the codeplug protocol as a state machine. Begin picks the starting
 * state from the handshake word, and FrameLength tells the router how many bytes each command byte
 * needs. Handle dispatches on that same byte, answers from the SimRadio's memory and strings, and
 * hands block frames to ReadBlock and WriteBlock. A frame that arrives in the wrong state gets an
 * empty UNEXPECTED reply, and CodeplugFaults make chosen block addresses misbehave.
 */
#include "tools/radiosim/CodeplugSession.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace vorn::radiosim {
namespace {

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kIdentify = 0x02;
constexpr std::uint8_t kQuery = 0x05;
constexpr std::uint8_t kVersion = 0x56;
constexpr std::uint8_t kEnterRead = 0x10;
// This is the same byte as kNak, just as 0x06 is both kAck and kModelBegin; FrameLength and Handle
// read only received bytes, as commands.
constexpr std::uint8_t kEnterWrite = 0x15;
constexpr std::uint8_t kEndRead = 0x45;
constexpr std::uint8_t kModelBegin = 0x06;
constexpr std::uint8_t kReadBlock = 'R';
constexpr std::uint8_t kBlock = 'W';
constexpr std::uint8_t kSetModel = 'S';
constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kReadRequestSize = 4;
// A block frame is 'W', the address high and low bytes, a length byte, 64 data bytes and a
// one-byte sum: 1 + 2 + 1 + 64 + 1 = 69.
constexpr std::size_t kBlockFrameSize = 69;
constexpr std::size_t kSetModelSize = 10;

std::string Hex16(std::uint32_t value) {
    char text[8];
    // The mask keeps the low 16 bits, so at most four digits and the terminator fill text; 0x40
    // prints as 0040.
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

std::uint32_t AddressOf(std::span<const std::uint8_t> frame) {
    // Bytes 1 and 2 hold the address with the high byte first, so 0x01, 0x40 gives 0x0140.
    return static_cast<std::uint32_t>(frame[1] << 8 | frame[2]);
}

std::vector<std::uint8_t> Bytes(const std::string& text, std::size_t size) {
    // Pads with spaces or cuts to size, so "AB" at size 4 becomes "AB  ".
    std::vector<std::uint8_t> bytes(size, ' ');
    std::copy_n(text.begin(), std::min(text.size(), size), bytes.begin());
    return bytes;
}

FrameReply Unexpected(const char* what) {
    return {{}, "UNEXPECTED", what};
}

}  // namespace

std::vector<std::string_view> CodeplugSession::Handshakes() const {
    return {"PROGRAM", "MODEL-W"};
}

FrameReply CodeplugSession::Begin(std::string_view handshake) {
    // Any word other than MODEL-W starts a program session; each Begin resets the state, so a
    // handshake that arrives mid-session starts over.
    state_ = handshake == "MODEL-W" ? State::ModelWrite : State::Program;
    return {{kAck}, std::string(handshake), ""};
}

std::size_t CodeplugSession::FrameLength(std::span<const std::uint8_t> pending) const {
    if (pending.empty()) return 0;
    switch (pending[0]) {
        case kIdentify:
        case kQuery:
        case kVersion:
        case kEnterRead:
        case kEnterWrite:
        case kEndRead:
        case kModelBegin:
            return 1;
        case kReadBlock:
            return kReadRequestSize;
        case kBlock:
            return kBlockFrameSize;
        case kSetModel:
            return kSetModelSize;
        default:
            // Unknown first bytes, including the P and M that begin the handshake words, get 0,
            // which leaves the router to try a handshake or count the byte as garbage.
            return 0;
    }
}

FrameReply CodeplugSession::Handle(std::span<const std::uint8_t> frame) {
    // Identify, query and version are answered in every state except ModelBegun.
    const bool identifying = state_ != State::ModelBegun;
    switch (frame[0]) {
        case kIdentify: {
            if (!identifying) return Unexpected("IDENTIFY");
            std::vector<std::uint8_t> reply(radio_.memory.begin(),
                                            radio_.memory.begin() + SimRadio::kModelSize);
            reply.resize(16, 0xFF);
            return {reply, "IDENTIFY", ""};
        }
        case kQuery:
            if (!identifying) return Unexpected("QUERY");
            return {Bytes(radio_.serial, 15), "QUERY", ""};
        case kVersion: {
            if (!identifying) return Unexpected("VERSION");
            auto reply = Bytes(radio_.mcuVersion, 6);
            const auto data = Bytes(radio_.dataVersion, 6);
            reply.insert(reply.end(), data.begin(), data.end());
            reply.insert(reply.end(), radio_.cid.begin(), radio_.cid.end());
            return {reply, "VERSION", ""};
        }
        case kEnterRead:
            if (state_ != State::Program) return Unexpected("ENTER-READ");
            state_ = State::Reading;
            return {{kEnterRead}, "ENTER-READ", ""};  // anything but an ACK means "ready"
        case kEnterWrite:
            if (state_ != State::Program) return Unexpected("ENTER-WRITE");
            state_ = State::Writing;
            return {{kEnterWrite}, "ENTER-WRITE", ""};
        case kEndRead:
            // Only a read session ends this way; a write session stays in Writing until the next
            // handshake.
            if (state_ != State::Reading) return Unexpected("END");
            state_ = State::Program;
            return {{kAck}, "END", ""};
        case kModelBegin:
            if (state_ != State::ModelWrite) return Unexpected("MODEL-BEGIN");
            state_ = State::ModelBegun;
            return {{kAck}, "MODEL-BEGIN", ""};
        case kSetModel: {
            if (state_ != State::ModelBegun) return Unexpected("SET-MODEL");
            // The new model goes to the start of memory, where IDENTIFY reads it back.
            std::copy_n(frame.begin() + 1, SimRadio::kModelSize, radio_.memory.begin());
            state_ = State::ModelWrite;
            return {{kAck}, "SET-MODEL", radio_.ModelText()};
        }
        case kReadBlock:
            return ReadBlock(frame);
        case kBlock:
            return WriteBlock(frame);
        default:
            return Unexpected("?");
    }
}

FrameReply CodeplugSession::ReadBlock(std::span<const std::uint8_t> frame) {
    const std::uint32_t address = AddressOf(frame);
    if (state_ != State::Reading) return Unexpected(("READ " + Hex16(address)).c_str());
    FrameReply reply{{}, "READ", Hex16(address)};
    const bool wrongAddress =
        faults_.wrongAddressAt == address &&
        (!faults_.wrongAddressTimes || wrongAddressesSent_ < *faults_.wrongAddressTimes);
    if (wrongAddress) ++wrongAddressesSent_;
    // Instead of the requested block it answers with the next one, wrapping at 16 bits: a request
    // for 0x0100 gets the header and data of 0x0140, while the trace argument keeps 0100.
    const std::uint32_t answered = wrongAddress ? (address + kBlockSize) & 0xFFFF : address;
    auto& bytes = reply.bytes;
    bytes = {kBlock, static_cast<std::uint8_t>(answered >> 8), static_cast<std::uint8_t>(answered),
             static_cast<std::uint8_t>(kBlockSize)};
    const auto data = radio_.memory.begin() + answered;
    bytes.insert(bytes.end(), data, data + kBlockSize);
    // The checksum is the sum of the 64 data bytes, and the cast keeps its low 8 bits.
    bytes.push_back(static_cast<std::uint8_t>(std::accumulate(data, data + kBlockSize, 0u)));
    if (faults_.shortReplyAt == address) bytes.resize(40);
    return reply;
}

FrameReply CodeplugSession::WriteBlock(std::span<const std::uint8_t> frame) {
    const std::uint32_t address = AddressOf(frame);
    if (state_ != State::Writing) return Unexpected(("WRITE " + Hex16(address)).c_str());
    FrameReply reply{{}, "WRITE", Hex16(address)};
    // Byte 3 is the length byte and must be 64; a faulted address or any other length gets a NAK
    // and leaves memory untouched.
    if (faults_.nakWriteAt == address || frame[3] != kBlockSize) {
        reply.bytes = {kNak};
        return reply;
    }
    std::copy_n(frame.begin() + 4, kBlockSize, radio_.memory.begin() + address);
    reply.bytes = {kAck};
    return reply;
}

}  // namespace vorn::radiosim

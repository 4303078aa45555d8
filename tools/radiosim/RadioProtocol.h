#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::radiosim {

// The radio's answer to one frame, and how the frame shows in the trace.
struct FrameReply {
    std::vector<std::uint8_t> bytes;  // empty: the radio says nothing
    std::string kind;                 // trace word, e.g. "READ"
    std::string argument;             // e.g. the block address "0040"
};

// One of the radio's link protocols. A session starts with one of the protocol's handshake
// words and lasts until another handshake word arrives; in between, the protocol cuts the byte
// stream into frames and answers them.
class RadioProtocol {
public:
    virtual ~RadioProtocol() = default;

    virtual std::vector<std::string_view> Handshakes() const = 0;
    // A session starts with this handshake word; returns the answer to it.
    virtual FrameReply Begin(std::string_view handshake) = 0;
    // The length of the frame that pending starts with (it may be longer than what is pending
    // yet), or 0 when pending does not start with a frame of this protocol.
    virtual std::size_t FrameLength(std::span<const std::uint8_t> pending) const = 0;
    virtual FrameReply Handle(std::span<const std::uint8_t> frame) = 0;
};

}  // namespace vorn::radiosim

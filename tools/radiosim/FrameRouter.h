#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "tools/radiosim/RadioProtocol.h"

namespace vorn::radiosim {

// One frame cut from the received bytes, with the radio's reply. Bytes that belong to no frame
// come out as a frame of kind "GARBAGE" with no reply.
struct RoutedFrame {
    std::vector<std::uint8_t> bytes;
    FrameReply reply;
};

// Cuts the received byte stream into frames. With no session, it waits for a handshake word of
// any protocol; in a session, the session's protocol cuts the frames, and a handshake word of any
// protocol starts a new session.
class FrameRouter {
public:
    void Add(std::unique_ptr<RadioProtocol> protocol) { protocols_.push_back(std::move(protocol)); }

    std::vector<RoutedFrame> Feed(std::span<const std::uint8_t> bytes);
    // Bytes of an unfinished frame that will never be finished (the line went quiet).
    std::vector<RoutedFrame> DropPartial();
    bool HasPartial() const { return !pending_.empty(); }

private:
    enum class Match { None, Prefix, Whole };
    Match MatchHandshake(RadioProtocol*& protocol, std::size_t& length) const;
    void FlushGarbage(std::vector<RoutedFrame>& frames);

    std::vector<std::unique_ptr<RadioProtocol>> protocols_;
    RadioProtocol* session_ = nullptr;
    std::vector<std::uint8_t> pending_;
    std::vector<std::uint8_t> garbage_;
};

}  // namespace vorn::radiosim

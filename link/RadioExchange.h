#pragma once

#include <cstdint>
#include <span>

#include "link/SerialTransport.h"

namespace vorn {

// Sends one frame and waits for a reply of exactly reply.size() bytes; false for anything shorter.
inline bool Exchange(SerialTransport& port, std::span<const std::uint8_t> frame,
                     std::span<std::uint8_t> reply, int timeoutMs) {
    port.Write(frame.data(), static_cast<int>(frame.size()));
    const int wanted = static_cast<int>(reply.size());
    return port.Read(reply.data(), wanted, timeoutMs) == wanted;
}

inline bool Exchange(SerialTransport& port, std::uint8_t command, std::span<std::uint8_t> reply,
                     int timeoutMs) {
    return Exchange(port, std::span<const std::uint8_t>(&command, 1), reply, timeoutMs);
}

}  // namespace vorn

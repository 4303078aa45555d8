#pragma once

namespace vorn {

// The pauses and time-outs of a radio exchange. The defaults are the radio's; tests shorten them
// to keep a silent radio from taking half a minute.
struct LinkTiming {
    int replyTimeoutMs = 500;  // every reply
    int settleMs = 100;        // after opening a port, and between closing one and opening the next
    int handshakeAttempts = 3;  // per port
};

}  // namespace vorn

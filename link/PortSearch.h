#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/Settings.h"
#include "link/LinkTiming.h"
#include "link/SerialTransport.h"

namespace vorn {

// Finds the port the radio hangs on: the port already open (or firstPort, opened when none is),
// then ports 1 to 16 in turn, each given a few handshakes. A port that does not open is skipped.
struct PortSearchRequest {
    std::span<const std::uint8_t> handshake;
    int firstPort = 1;
    int baud = 57600;
    LinkTiming timing;
};

struct PortSearchHooks {
    std::function<void(int port)> portOpened;  // a search port was opened and is about to be tried
    std::function<bool()> cancelled;           // polled between handshakes
};

struct PortSearchResult {
    enum class Outcome { Answered, NoAnswer, Cancelled };
    Outcome outcome = Outcome::NoAnswer;
    int foundPort = -1;       // the port the search opened last; -1 when the first port answered
    int answeredPort = -1;    // the port whose handshake was acknowledged
    PortOpenProblem problem;  // the first port met that exists but could not be opened
};

// Answered leaves the answering port open; NoAnswer leaves it closed; Cancelled as it was.
PortSearchResult SearchRadioPort(SerialTransport& port, const PortSearchRequest& request,
                                 const PortSearchHooks& hooks = {});

// Saves the port that answered as "com" when it is another one.
void RememberAnsweredPort(const Settings& settings, const PortSearchResult& search);

}  // namespace vorn

/*
 * Finds the port a radio answers on by moving one transport from port to port and sending a
 * handshake that must come back as kAck. The first user-fixable open problem is kept for the
 * caller's message; optional hooks report each opened port and allow cancelling between
 * handshakes.
 */
#include "link/PortSearch.h"

#include <chrono>
#include <thread>

#include "link/CodeplugProtocol.h"
#include "link/PortNames.h"

namespace vorn {
namespace {

void Pause(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool Handshake(SerialTransport& port, const PortSearchRequest& request) {
    // The write count is not checked; a handshake that did not go out shows up as a missing reply.
    port.Write(request.handshake.data(), static_cast<int>(request.handshake.size()));
    std::uint8_t reply = 0;
    return port.Read(&reply, 1, request.timing.replyTimeoutMs) == 1 &&
           reply == codeplug_protocol::kAck;
}

void NoteProblem(const SerialTransport& port, PortSearchResult& result) {
    // Only the first fixable problem is kept, so later ports cannot replace it.
    if (result.problem.UserCanFix()) return;
    const PortOpenProblem problem = port.LastOpenProblem();
    if (problem.UserCanFix()) result.problem = problem;
}

}  // namespace

PortSearchResult SearchRadioPort(SerialTransport& port, const PortSearchRequest& request,
                                 const PortSearchHooks& hooks) {
    PortSearchResult result;
    const auto cancelled = [&] { return hooks.cancelled && hooks.cancelled(); };
    if (!port.IsOpen()) {
        // A first port that fails to open only has its problem noted; the loop still goes on to
        // ports 1 to 16.
        if (!port.Open(request.firstPort, request.baud)) NoteProblem(port, result);
        Pause(request.timing.settleMs);
    }
    // Pass 1 tries the first port; pass t > 1 tries port t - 1, opened at the end of pass t - 1.
    for (int pass = 1; pass <= kHighestSearchedPort + 1; ++pass) {
        if (cancelled()) {
            result.outcome = PortSearchResult::Outcome::Cancelled;
            return result;
        }
        if (port.IsOpen()) {
            for (int attempt = 0; attempt < request.timing.handshakeAttempts; ++attempt) {
                if (Handshake(port, request)) {
                    result.outcome = PortSearchResult::Outcome::Answered;
                    // In later passes foundPort is the number opened at the end of the previous
                    // pass; a failed Open leaves the port closed, so no handshake runs against a
                    // stale number.
                    result.answeredPort = pass == 1 ? request.firstPort : result.foundPort;
                    return result;
                }
                if (cancelled()) {
                    result.outcome = PortSearchResult::Outcome::Cancelled;
                    return result;
                }
            }
        }
        port.Close();
        // The extra pass exists only to try port 16, opened at the end of pass 16; after it the
        // port is left closed.
        if (pass > kHighestSearchedPort) break;
        Pause(request.timing.settleMs);
        port.Close();
        if (port.Open(pass, request.baud)) {
            Pause(request.timing.settleMs);
            result.foundPort = pass;
            if (hooks.portOpened) hooks.portOpened(pass);
        } else {
            NoteProblem(port, result);
        }
    }
    result.outcome = PortSearchResult::Outcome::NoAnswer;
    return result;
}

void RememberAnsweredPort(const Settings& settings, const PortSearchResult& search) {
    // An answeredPort of -1 or 0 leaves the setting untouched, as does a port that is already
    // saved.
    if (search.answeredPort > 0 && search.answeredPort != settings.Com()) {
        settings.SetCom(search.answeredPort);
    }
}

}  // namespace vorn

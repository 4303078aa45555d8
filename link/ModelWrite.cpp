/*
 * Changes the radio's model name in one serial session: a port search with the model-write
 * handshake, identify, query and version exchanges whose replies are discarded, an acknowledged
 * begin, then the frame built from the image. Every return goes through finish, so the port is
 * closed and the result set on each path.
 */
#include "link/ModelWrite.h"

#include <array>

#include "link/CodeplugProtocol.h"
#include "link/PortSearch.h"
#include "link/RadioExchange.h"

namespace vorn {

ModelWriteOutcome RunModelWrite(SerialTransport& port, const Settings& settings,
                                const CodeplugImage& image, const LinkTiming& timing,
                                int firstPort) {
    namespace protocol = codeplug_protocol;
    using Result = ModelWriteOutcome::Result;
    const int timeout = timing.replyTimeoutMs;
    ModelWriteOutcome outcome;
    const auto finish = [&](Result result) {
        port.Close();
        outcome.result = result;
        return outcome;
    };

    const auto& handshake = protocol::kModelWriteHandshake;
    // The handshake bytes are viewed as unsigned without copying; the search starts at firstPort
    // when positive, else at the saved "com".
    PortSearchRequest request{
        {reinterpret_cast<const std::uint8_t*>(handshake.data()), handshake.size()},
        firstPort > 0 ? firstPort : settings.Com(),
        protocol::kBaud,
        timing};
    const PortSearchResult search = SearchRadioPort(port, request);
    if (search.outcome != PortSearchResult::Outcome::Answered) {
        outcome.problem = search.problem;
        return finish(Result::NoRadio);
    }
    // Saved before the identify exchanges, so a radio that answers the handshake but fails later
    // still leaves its port as "com".
    RememberAnsweredPort(settings, search);

    std::array<std::uint8_t, protocol::kIdentifyReplySize> identify{};
    std::array<std::uint8_t, protocol::kQueryReplySize> query{};
    std::array<std::uint8_t, protocol::kVersionReplySize> version{};
    if (!Exchange(port, protocol::kIdentify, identify, timeout) ||
        !Exchange(port, protocol::kQuery, query, timeout) ||
        !Exchange(port, protocol::kVersion, version, timeout)) {
        return finish(Result::NoRadio);
    }
    std::uint8_t ack = 0;
    if (!Exchange(port, protocol::kModelWriteBegin, {&ack, 1}, timeout) || ack != protocol::kAck) {
        return finish(Result::BeginRefused);
    }
    const auto frame = protocol::MakeSetModelFrame(image);
    ack = 0;
    // The new name counts as taken only when exactly one byte came back and it equals kAck.
    const bool taken = Exchange(port, frame, {&ack, 1}, timeout) && ack == protocol::kAck;
    return finish(taken ? Result::Written : Result::SetModelRefused);
}

}  // namespace vorn

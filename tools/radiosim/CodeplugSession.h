#pragma once

#include <cstdint>
#include <optional>

#include "tools/radiosim/RadioProtocol.h"
#include "tools/radiosim/SimRadio.h"

namespace vorn::radiosim {

// Faults of the codeplug protocol, each tied to one block address.
struct CodeplugFaults {
    std::optional<std::uint32_t> nakWriteAt;      // answer this write block with a NAK
    std::optional<std::uint32_t> shortReplyAt;    // answer this read block with 40 bytes only
    std::optional<std::uint32_t> wrongAddressAt;  // answer this read block as if another
    std::optional<unsigned> wrongAddressTimes;    // ... only the first N times it is asked for
};

// The codeplug protocol: "PROGRAM" opens a read or write session (identify, query, version, enter
// read or write, blocks, end of read); "MODEL-W" opens a model change (identify, query, version,
// begin, set model). A frame that does not fit the session's state is not answered.
class CodeplugSession final : public RadioProtocol {
public:
    CodeplugSession(SimRadio& radio, CodeplugFaults faults) : radio_(radio), faults_(faults) {}

    std::vector<std::string_view> Handshakes() const override;
    FrameReply Begin(std::string_view handshake) override;
    std::size_t FrameLength(std::span<const std::uint8_t> pending) const override;
    FrameReply Handle(std::span<const std::uint8_t> frame) override;

private:
    enum class State { Program, Reading, Writing, ModelWrite, ModelBegun };

    FrameReply ReadBlock(std::span<const std::uint8_t> frame);
    FrameReply WriteBlock(std::span<const std::uint8_t> frame);

    SimRadio& radio_;
    CodeplugFaults faults_;
    State state_ = State::Program;
    unsigned wrongAddressesSent_ = 0;
};

}  // namespace vorn::radiosim

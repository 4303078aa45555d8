// The transfer worker and the model write against a radio whose replies come from the input.
// The first byte chooses the direction, the "basic" setting and which ports open; then each
// frame sent takes one control byte: below 0x80 the radio gives the answer a sound radio would,
// from 0x80 the next (control - 0x80) input bytes are the reply. An exhausted input is silence.
#include <algorithm>
#include <string>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/Settings.h"
#include "link/CodeplugProtocol.h"
#include "link/ModelWrite.h"
#include "link/TransferWorker.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using namespace vorn;
namespace protocol = codeplug_protocol;

// Stands in for the radio link: each Write takes one control byte from the input and fills
// pending_, and the next Read hands out what pending_ holds.
class RepliesFromInput : public SerialTransport {
public:
    RepliesFromInput(const std::uint8_t* data, std::size_t size, unsigned openPorts)
        : data_(data), size_(size), openPorts_(openPorts) {}

    bool Open(int port, int) override {
        // Ports 1 to 16 map to bits 0 to 15 of openPorts_, so a mask of 0x0005 lets only ports 1
        // and 3 open; port 0 or 17 never opens.
        if (port < 1 || port > 16 || (openPorts_ & (1u << (port - 1))) == 0) return false;
        open_ = true;
        return true;
    }
    bool IsOpen() const override { return open_; }
    void Close() override { open_ = false; }
    int Write(const std::uint8_t* bytes, int count) override {
        if (!open_) return 0;
        // Each frame replaces the previous reply, so a reply not read before the next Write is
        // lost.
        pending_.clear();
        // With the input used up the frame still counts as written, but pending_ was just cleared,
        // so the following Read returns 0 bytes.
        if (at_ >= size_) return count;
        const std::uint8_t control = data_[at_++];
        if (control < 0x80) {
            pending_ = SoundReply(std::vector<std::uint8_t>(bytes, bytes + count));
        } else {
            // The reply length is clamped to what is left: a control byte of 0x85 with only two
            // input bytes left gives a two-byte reply and ends the input.
            const std::size_t length = std::min<std::size_t>(control - 0x80u, size_ - at_);
            pending_.assign(data_ + at_, data_ + at_ + length);
            at_ += length;
        }
        return count;
    }
    int Read(std::uint8_t* buffer, int count, int) override {
        if (!open_) return -1;
        // At most count bytes are handed out and the rest is dropped, so one reply can never feed
        // two Reads.
        const int taken = std::min<int>(count, static_cast<int>(pending_.size()));
        std::copy_n(pending_.begin(), taken, buffer);
        pending_.clear();
        return taken;
    }

private:
    // Both handshake texts get the acknowledgement byte; every other frame is chosen by its first
    // byte, and an empty frame is switched on 0.
    static std::vector<std::uint8_t> SoundReply(const std::vector<std::uint8_t>& frame) {
        const std::string text(frame.begin(), frame.end());
        if (text == protocol::kProgramHandshake || text == protocol::kModelWriteHandshake) {
            return {protocol::kAck};
        }
        switch (frame.empty() ? 0 : frame[0]) {
            case protocol::kIdentify: {
                // The reply names the model that LLVMFuzzerTestOneInput writes into the image's
                // first bytes, padded with 0xFF to the reply size.
                std::vector<std::uint8_t> reply{'R', 'M', '3', '1', '0'};
                reply.resize(protocol::kIdentifyReplySize, 0xFF);
                return reply;
            }
            case protocol::kQuery:
                return std::vector<std::uint8_t>(protocol::kQueryReplySize, '0');
            case protocol::kVersion:
                return std::vector<std::uint8_t>(protocol::kVersionReplySize, '1');
            case protocol::kEnterRead:
            case protocol::kEnterWrite:
                // The enter-read and enter-write commands are answered with their own command
                // byte.
                return {frame[0]};
            case protocol::kReadBlock: {
                // The reply repeats the request's two address bytes, so it names the block that
                // was asked for.
                std::vector<std::uint8_t> reply{protocol::kBlock, frame[1], frame[2], 0x40};
                reply.resize(protocol::kBlockFrameSize, 0x5A);
                return reply;
            }
            default:
                return {protocol::kAck};
        }
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    unsigned openPorts_;
    bool open_ = false;
    std::vector<std::uint8_t> pending_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three bytes are needed before any frame: the choice byte and the two bytes of the port mask.
    if (size < 3) return 0;
    const std::uint8_t choice = data[0];
    // data[1] is the low byte and data[2] the high one: 0x03 then 0x80 gives 0x8003, opening ports
    // 1, 2 and 16.
    const unsigned openPorts = data[1] | (data[2] << 8);
    const auto settingsPath = fuzz::ScratchDir() / "transfer-setting.ini";
    // The high nibble of choice becomes com (0 to 15) and bit 1 becomes basic; choice 0x53 gives
    // com=5, basic=1 and, by bit 0, a read.
    const std::string settingsText = std::string("[setup]\ncom=") + std::to_string(choice >> 4) +
                                     "\nbasic=" + ((choice & 2) ? "1" : "0") + "\n";
    fuzz::WriteScratchFile("transfer-setting.ini",
                           reinterpret_cast<const std::uint8_t*>(settingsText.data()),
                           settingsText.size());
    const Settings settings(settingsPath);
    const LinkTiming timing{0, 0, 3};

    CodeplugImage image;
    // An erased image with the name in front, so the model name ends at the first 0xFF byte as
    // ModelNameText reads it.
    image.fill(0xFF);
    std::copy_n("RM310", 5, image.begin());
    RepliesFromInput port(data + 3, size - 3, openPorts);
    TransferJob job;
    job.direction = (choice & 1) ? kDirectionRead : kDirectionWrite;
    job.image = &image;
    RunTransfer(job, port, settings, timing);
    // The model write only runs when the transfer stops on kModelMayOverwrite, the status
    // ModelCheckTest shows for a write with basic 1 to a radio of another model.
    if (job.status == transfer_status::kModelMayOverwrite) {
        (void)RunModelWrite(port, settings, image, timing);
    }
    return 0;
}

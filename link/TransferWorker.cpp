/*
 * Carries out one codeplug transfer on the worker's thread. RunTransfer searches the ports for a
 * radio answering the handshake, reads its identity, runs the model check, fetches the query and
 * version replies, enters read or write mode and then moves the blocks with ReadBlocks or
 * WriteBlocks. Each step reports through the shared TransferJob, setting a detail field before the
 * status or flag that makes it worth reading. TransferWorker::Start moves the port into a thread
 * that runs RunTransfer and then closes it, and Wait joins that thread.
 */
#include "link/TransferWorker.h"

#include <algorithm>
#include <array>

#include "link/CodeplugProtocol.h"
#include "link/ModelCheck.h"
#include "link/PortSearch.h"
#include "link/RadioExchange.h"

namespace vorn {
namespace {

namespace protocol = codeplug_protocol;
namespace status = transfer_status;

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    // A view of the text's bytes with no copy, so it is valid only as long as the text is.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The radio answers "enter read" and "enter write" with one byte that must not be an ACK.
bool EnterMode(SerialTransport& port, std::uint8_t command, int timeoutMs) {
    std::uint8_t reply = 0;
    // The mode counts as entered only when the one-byte reply arrives and is anything but an ACK.
    return Exchange(port, command, {&reply, 1}, timeoutMs) && reply != protocol::kAck;
}

// How many times a block is asked for before it counts as missing.
constexpr int kBlockRequests = 3;

// A failed exchange ends the whole read as kReadFailed at once. A block whose replies keep naming
// another address is skipped after three requests: it keeps the bytes taken from the document at
// Start and is counted as missing. The read finishes only if no block is missing and the end-read
// request is ACKed.
void ReadBlocks(TransferJob& job, SerialTransport& port, int timeoutMs) {
    protocol::BlockFrame reply{};
    int missing = 0;
    for (const std::uint32_t address : protocol::ReadBlockAddresses()) {
        const auto request = protocol::MakeReadRequest(address);
        bool arrived = false;
        for (int asked = 0; asked < kBlockRequests && !arrived; ++asked) {
            if (!Exchange(port, request, reply, timeoutMs)) {
                job.status = status::kReadFailed;
                return;
            }
            // A reply for another address is dropped and the block asked for again.
            arrived = protocol::BlockReplyMatches(reply, address);
        }
        if (arrived) {
            // The data starts four bytes into the reply frame and lands at the same address in the
            // image.
            std::copy_n(reply.begin() + 4, protocol::kBlockSize, job.image->begin() + address);
        } else {
            // Published as it grows, so a final kReadFailed can be reported with the count.
            job.missingBlocks = ++missing;
        }
        job.progress = protocol::ReadProgress(address);
        job.status = status::kInProgress;
        // A cancel returns with the status still kInProgress; only the owner's Finish ends the
        // run.
        if (job.cancel) return;
    }
    std::uint8_t ack = 0;
    const bool ended =
        Exchange(port, protocol::kEndRead, {&ack, 1}, timeoutMs) && ack == protocol::kAck;
    // Example: every block arrived but the end-read reply is not an ACK, so the read is
    // kReadFailed.
    job.status = ended && missing == 0 ? status::kReadFinished : status::kReadFailed;
}

// Blocks are sent once each; the first one not ACKed ends the write as kWriteFailed, with no
// retry.
void WriteBlocks(TransferJob& job, SerialTransport& port, int timeoutMs) {
    for (const std::uint32_t address : protocol::WriteBlockAddresses()) {
        const auto frame = protocol::MakeWriteBlock(*job.image, address);
        std::uint8_t ack = 0;
        if (!Exchange(port, frame, {&ack, 1}, timeoutMs) || ack != protocol::kAck) {
            job.status = status::kWriteFailed;
            return;
        }
        job.progress = protocol::WriteProgress(address);
        job.status = status::kInProgress;
        if (job.cancel) return;
    }
    job.status = status::kWriteFinished;
}

}  // namespace

void RunTransfer(TransferJob& job, SerialTransport& port, const Settings& settings,
                 const LinkTiming& timing, int firstPort) {
    const int timeout = timing.replyTimeoutMs;
    const auto linkFailure = [&] {
        port.Close();
        job.status = status::kLinkFailure;
    };
    // Without an image there is nothing to read into or write from, so this is reported like a
    // link failure.
    if (job.image == nullptr) return linkFailure();

    PortSearchRequest request{AsBytes(protocol::kProgramHandshake),
                              firstPort > 0 ? firstPort : settings.Com(), protocol::kBaud, timing};
    PortSearchHooks hooks;
    // Called for each port opened during the search. Both foundPort and progress carry the port
    // number, and kSearching makes the dialog show the searching line.
    hooks.portOpened = [&](int opened) {
        job.foundPort = opened;
        job.progress = opened;
        job.status = status::kSearching;
    };
    hooks.cancelled = [&] { return job.cancel != 0; };
    const PortSearchResult search = SearchRadioPort(port, request, hooks);
    // A cancelled search returns with the status untouched.
    if (search.outcome == PortSearchResult::Outcome::Cancelled) return;
    if (search.outcome == PortSearchResult::Outcome::NoAnswer) {
        // openProblem is written before the status, so whoever sees kLinkFailure finds it already
        // set.
        job.openProblem = search.problem;
        job.status = status::kLinkFailure;
        return;
    }
    RememberAnsweredPort(settings, search);
    // Once the radio is found, foundPort is reset to -1.
    job.foundPort = -1;

    std::array<std::uint8_t, protocol::kIdentifyReplySize> identify{};
    if (!Exchange(port, protocol::kIdentify, identify, timeout)) return linkFailure();
    // The model name comes from the first kModelNameSize bytes of the identify reply.
    job.radioModel = protocol::ModelNameText(std::span(identify).first(protocol::kModelNameSize));
    const int modelStatus = ModelCheckStatus(job.direction, settings.Basic(),
                                             std::span(identify).first(protocol::kModelNameSize),
                                             std::span(*job.image).first(protocol::kModelNameSize));
    // Any nonzero result from the model check is stored as the final status and ends the transfer
    // before any block moves.
    if (modelStatus != 0) {
        job.status = modelStatus;
        return;
    }
    std::array<std::uint8_t, protocol::kQueryReplySize> query{};
    std::array<std::uint8_t, protocol::kVersionReplySize> version{};
    // Both replies must arrive in full; only the version reply is parsed.
    if (!Exchange(port, protocol::kQuery, query, timeout) ||
        !Exchange(port, protocol::kVersion, version, timeout)) {
        return linkFailure();
    }
    job.identity = protocol::ParseVersionReply(version);
    // Set only after identity is filled, so Poll on the other thread reads a complete identity.
    job.identityReady = true;

    if (job.direction == kDirectionRead) {
        if (!EnterMode(port, protocol::kEnterRead, timeout)) return linkFailure();
        ReadBlocks(job, port, timeout);
    } else {
        if (!EnterMode(port, protocol::kEnterWrite, timeout)) return linkFailure();
        WriteBlocks(job, port, timeout);
    }
}

void TransferWorker::Start(TransferJob& job, std::unique_ptr<SerialTransport> port,
                           Settings settings, LinkTiming timing, int firstPort) {
    // Joins any earlier thread first; assigning to a joinable std::thread would terminate the
    // program.
    Wait();
    job_ = &job;
    // A raw view for the owner. The unique_ptr itself moves into the thread's lambda and is
    // destroyed with it on that thread.
    job.port = port.get();
    thread_ = std::thread(
        [&job, port = std::move(port), settings = std::move(settings), timing, firstPort] {
            RunTransfer(job, *port, settings, timing, firstPort);
            // Closes the port whatever RunTransfer's outcome, including a cancel.
            port->Close();
        });
}

void TransferWorker::Wait() {
    if (thread_.joinable()) thread_.join();
    // After the join the port no longer exists, so the job's pointer to it is cleared.
    if (job_ != nullptr) job_->port = nullptr;
    job_ = nullptr;
}

}  // namespace vorn

#pragma once

#include <atomic>
#include <string>

#include "core/CodeplugImage.h"
#include "link/CodeplugProtocol.h"
#include "link/SerialTransport.h"

namespace vorn {

// The state of a codeplug transfer, written by the worker and polled by whoever started it.
namespace transfer_status {
inline constexpr int kNotStarted = 0;
inline constexpr int kLinkFailure = 1;  // no radio answered, or a reply was missing or short
inline constexpr int kInProgress = 2;   // progress holds the percent
inline constexpr int kReadFailed = 3;
inline constexpr int kReadFinished = 4;
inline constexpr int kWriteFailed = 5;
inline constexpr int kWriteFinished = 7;
inline constexpr int kSearching = 8;          // progress holds the port number being tried
inline constexpr int kModelMayOverwrite = 9;  // write: the radio is another model, may be changed
inline constexpr int kModelRefused = 10;      // the radio is another model

// Whether the worker has nothing more to do once this status is set.
inline constexpr bool IsFinal(int status) {
    return status == kLinkFailure || status == kReadFailed || status == kReadFinished ||
           status == kWriteFailed || status == kWriteFinished || status == kModelMayOverwrite ||
           status == kModelRefused;
}
}  // namespace transfer_status

inline constexpr int kDirectionWrite = 0;
inline constexpr int kDirectionRead = 1;

// One transfer, shared by the thread that started it and the worker. The atomic fields are the
// ones both sides touch while the worker runs; the others are set before the worker starts, or
// written by the worker before it publishes the status that makes them worth reading.
struct TransferJob {
    SerialTransport* port = nullptr;  // the worker's port while it runs
    int direction = kDirectionRead;
    std::atomic<int> status{transfer_status::kNotStarted};
    CodeplugImage* image = nullptr;
    std::atomic<int> progress{0};
    std::atomic<int> cancel{0};
    std::atomic<int> foundPort{-1};
    // Read blocks that never came with their own address, however often they were asked for.
    std::atomic<int> missingBlocks{0};

    // The radio's model name (identify reply bytes 0-7), set before the model check's status.
    std::string radioModel;
    // Set before identityReady becomes true.
    codeplug_protocol::RadioIdentity identity;
    std::atomic<bool> identityReady{false};
    // With kLinkFailure: a port that exists but could not be opened, for a reason the user can fix.
    PortOpenProblem openProblem;
};

}  // namespace vorn

/*
 * Runs one codeplug transfer between a document and the radio through a TransferWorker, sharing
 * the TransferJob with it. Start resets the job, copies the document's image into a private work
 * image and starts the worker on it. Poll copies the radio's identity into the AppState once per
 * Start. Finish joins the worker and, only after a read that ended with kReadFinished, hands the
 * work image to the document. Cancel raises the job's cancel flag before Finish, and WriteModel
 * waits for any worker before opening a port of its own.
 */
#include "link/TransferSession.h"

#include <algorithm>

#include "link/CodeplugProtocol.h"

namespace vorn {

// The two calls take their arguments in opposite order. The 14 digits plus the terminator fit
// easily in 32 bytes.
std::string ProgrammingTimeDigits(std::time_t moment) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &moment);
#else
    localtime_r(&moment, &local);
#endif
    char digits[32];
    std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &local);
    return digits;
}

TransferSession::TransferSession(CPcSoftwareDoc& document, int direction, SerialPortFactory ports,
                                 LinkTiming timing)
    : document_(document), direction_(direction), ports_(std::move(ports)), timing_(timing) {}

TransferSession::~TransferSession() {
    Cancel();
}

void TransferSession::Start() {
    // Joins any previous worker before the job's fields are reset below, because that worker
    // writes to the same job.
    Finish();
    // A read stamps only its own copy: the document changes when the read succeeds.
    const std::string now = ProgrammingTimeDigits(std::time(nullptr));
    if (direction_ == kDirectionWrite) document_.SetProgrammingTime(now);
    if (!workImage_) workImage_ = std::make_unique<CodeplugImage>();
    *workImage_ = document_.Image();
    if (direction_ == kDirectionRead) {
        CPcSoftwareDoc::SetProgrammingTime(*workImage_, now);
    }

    job_.direction = direction_;
    // Every field a worker or Poll reads is reset, because job_ is reused across Starts; a stale
    // final status would end the next run at the first timer tick.
    job_.status = transfer_status::kNotStarted;
    job_.image = workImage_.get();
    job_.cancel = 0;
    job_.foundPort = -1;
    job_.missingBlocks = 0;
    job_.identityReady = false;
    job_.identity = {};
    job_.radioModel.clear();
    job_.openProblem = {};
    identityApplied_ = false;
    imageChanged_ = false;
    // Each Start asks the factory for a new port, which the worker then owns.
    worker_.Start(job_, ports_(), document_.App().Config(), timing_, firstPort_);
}

void TransferSession::Poll() {
    // identityApplied_ makes this one-shot per Start; identityReady is set only after identity is
    // complete.
    if (identityApplied_ || !job_.identityReady) return;
    AppState& app = document_.App();
    app.SetMcuVersion(job_.identity.mcuVersion);
    app.SetDataVersion(job_.identity.dataVersion);
    app.SetCid(job_.identity.cid);
    identityApplied_ = true;
}

void TransferSession::Finish() {
    // Once the thread is joined, Started is false, so a second Finish returns here and the image
    // is accepted only once.
    if (!worker_.Started()) return;
    worker_.Wait();
    // Runs after the join so the identity reaches the AppState even if the owner never polled
    // after it became ready.
    Poll();
    if (direction_ == kDirectionRead && workImage_ &&
        job_.status == transfer_status::kReadFinished) {
        document_.AcceptRadioImage(*workImage_, codeplug_protocol::kReadEnd);
        imageChanged_ = true;
    }
}

void TransferSession::Cancel() {
    // Set before waiting: the worker checks it between blocks and during the port search, so
    // Finish does not wait for the whole transfer.
    job_.cancel = 1;
    Finish();
}

ModelWriteOutcome TransferSession::WriteModel() {
    Finish();
    const auto port = ports_();
    // Uses the document's own image, not the work image, and runs on the calling thread.
    return RunModelWrite(*port, document_.App().Config(), document_.Image(), timing_, firstPort_);
}

}  // namespace vorn

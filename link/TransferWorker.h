#pragma once

#include <memory>
#include <thread>

#include "core/Settings.h"
#include "link/LinkTiming.h"
#include "link/SerialTransport.h"
#include "link/TransferJob.h"

namespace vorn {

// One codeplug transfer, start to end, on the calling thread: find the radio, check its model,
// move the blocks. Returns once the job holds a final status, or as soon as it sees cancel (the
// status is then left as it was). The image is read (write) or filled (read) through job.image.
// The search starts at firstPort, or at the "com" setting when it is 0.
void RunTransfer(TransferJob& job, SerialTransport& port, const Settings& settings,
                 const LinkTiming& timing = {}, int firstPort = 0);

// Runs RunTransfer on a thread of its own. The worker owns the port for the length of one
// transfer: the port is opened, used, closed and destroyed on the worker's thread.
class TransferWorker {
public:
    TransferWorker() = default;
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;
    ~TransferWorker() { Wait(); }

    void Start(TransferJob& job, std::unique_ptr<SerialTransport> port, Settings settings,
               LinkTiming timing = {}, int firstPort = 0);
    // Waits for the thread to end (the port is closed by then).
    void Wait();
    bool Started() const { return thread_.joinable(); }

private:
    std::thread thread_;
    TransferJob* job_ = nullptr;
};

}  // namespace vorn

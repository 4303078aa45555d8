#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "core/CodeplugImage.h"
#include "core/PcSoftwareDoc.h"
#include "link/LinkTiming.h"
#include "link/ModelWrite.h"
#include "link/SerialTransport.h"
#include "link/TransferJob.h"
#include "link/TransferWorker.h"

namespace vorn {

using SerialPortFactory = std::function<std::unique_ptr<SerialTransport>()>;

// The 14 digits "%Y%m%d%H%M%S" of a moment in local time.
std::string ProgrammingTimeDigits(std::time_t moment);

// One codeplug transfer between a document and the radio, as the transfer dialog and the command
// line run it: Start stamps the programming time and starts the worker; the owner polls Job()
// until it sees a final status (or cancels), then calls Finish.
//
// The worker never touches the document: it works on a copy of the image taken at Start. Only a
// read that succeeded replaces the document's image (in Finish); a failed or cancelled read
// leaves the document as it was and keeps the blocks that arrived in ReadImage(). The radio's
// version texts reach the AppState from Poll, on the owner's thread.
class TransferSession {
public:
    TransferSession(CPcSoftwareDoc& document, int direction, SerialPortFactory ports,
                    LinkTiming timing = {});
    TransferSession(const TransferSession&) = delete;
    TransferSession& operator=(const TransferSession&) = delete;
    ~TransferSession();

    int Direction() const { return direction_; }
    const TransferJob& Job() const { return job_; }
    int Status() const { return job_.status; }
    int Progress() const { return job_.progress; }
    bool Running() const { return worker_.Started(); }

    // The port the search starts at; 0 (the default) means the "com" setting.
    void SetFirstPort(int port) { firstPort_ = port; }

    void Start();
    // Hands the radio's version texts to the AppState once they are known.
    void Poll();
    // Waits for the worker (the port is closed when it returns) and puts the image of a read
    // that succeeded into the document. Harmless when nothing runs.
    void Finish();
    // Asks the worker to stop, then Finish.
    void Cancel();
    // Whether a read that succeeded replaced the document's image.
    bool ImageChanged() const { return imageChanged_; }
    // The image of the last read: the blocks that arrived, and elsewhere the document's bytes as
    // they were at Start. Null before the first Start.
    const CodeplugImage* ReadImage() const { return workImage_.get(); }
    int MissingBlocks() const { return job_.missingBlocks; }
    // After status 9: changes the radio's model name to the image's, on the calling thread.
    ModelWriteOutcome WriteModel();

private:
    CPcSoftwareDoc& document_;
    int direction_;
    SerialPortFactory ports_;
    LinkTiming timing_;
    int firstPort_ = 0;
    TransferJob job_;
    std::unique_ptr<CodeplugImage> workImage_;
    TransferWorker worker_;
    bool identityApplied_ = false;
    bool imageChanged_ = false;
};

}  // namespace vorn

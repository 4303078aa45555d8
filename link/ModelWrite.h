#pragma once

#include "core/CodeplugImage.h"
#include "core/Settings.h"
#include "link/LinkTiming.h"
#include "link/SerialTransport.h"

namespace vorn {

// Changing the radio's model name to the image's, offered when a write finds another model.
struct ModelWriteOutcome {
    enum class Result {
        Written,          // the radio took the image's model name
        NoRadio,          // no port answered, or identify, query or version went unanswered
        BeginRefused,     // the radio did not acknowledge the model-write begin
        SetModelRefused,  // the radio answered the new name with something other than ACK
        OutcomeUnknown,   // the new name went out and no answer came: it may have been taken
    };
    Result result = Result::NoRadio;
    PortOpenProblem problem;  // with NoRadio: a port that exists but could not be opened
};

// Runs on the calling thread: the port search with the model-write handshake (a port found is
// saved to "com"), identify, query and version (replies not used), begin, then the new name.
// The port is closed when it returns. The search starts at firstPort, or at "com" when it is 0.
ModelWriteOutcome RunModelWrite(SerialTransport& port, const Settings& settings,
                                const CodeplugImage& image, const LinkTiming& timing = {},
                                int firstPort = 0);

}  // namespace vorn

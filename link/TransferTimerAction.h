#pragma once

#include <string>

#include "core/MessageService.h"

namespace vorn {

// What the transfer dialog does on one tick of its 20 ms poll, decided from the job alone.
struct TransferTimerAction {
    bool stopTimer = false;
    bool closePort = false;  // the worker has finished with the port: wait for it to let go
    bool setStatusLine = false;
    std::string statusKey;     // language key of the status line text
    std::string statusSuffix;  // appended to that text
    bool setProgressBar = false;
    int progressBarPosition = 0;  // range 0..1024
    std::string messageKey;       // empty: no message box
    std::string captionKey;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    bool enableStart = false;
    bool refreshDocument = false;  // rebuild the navigator, update the views, recompute the limits
    bool offerModelWrite = false;  // on OK to the message: change the radio's model, write again
    bool closeDialog = false;
};

inline constexpr int kProgressBarRange = 1024;

// The prompt that names the direction: "IDS_PROMPT_READ" or "IDS_PROMPT_WRITE".
const char* TransferPromptKey(int direction);

TransferTimerAction DecideTimerAction(int status, int progress, int direction);

}  // namespace vorn

/*
 * Maps a job's status and progress to the actions the transfer dialog takes on one tick, with no
 * state of its own. kInProgress and kSearching only update the status line and, for progress, the
 * bar. Every final status sets stopTimer and closePort, adds a message, and then either closes the
 * dialog, re-enables Start (failures), or offers a model write (kModelMayOverwrite).
 */
#include "link/TransferTimerAction.h"

#include "link/TransferJob.h"

namespace vorn {

const char* TransferPromptKey(int direction) {
    return direction == kDirectionRead ? "IDS_PROMPT_READ" : "IDS_PROMPT_WRITE";
}

TransferTimerAction DecideTimerAction(int status, int progress, int direction) {
    namespace s = transfer_status;
    TransferTimerAction action;
    // Shared by all final statuses: stop polling and let the session join the worker.
    const auto finish = [&action] {
        action.stopTimer = true;
        action.closePort = true;
    };
    const auto message = [&action](const char* key, const char* caption, MessageIcon icon) {
        action.messageKey = key;
        action.captionKey = caption;
        action.icon = icon;
    };
    switch (status) {
        case s::kInProgress:
            action.setStatusLine = true;
            action.statusKey = TransferPromptKey(direction);
            action.statusSuffix = " " + std::to_string(progress) + "%";
            action.setProgressBar = true;
            // Scales percent to the bar's 0..1024 range in integer arithmetic: 50 % gives 50 *
            // 1024 / 100 = 512.
            action.progressBarPosition = progress * kProgressBarRange / 100;
            break;
        case s::kSearching:
            action.setStatusLine = true;
            action.statusKey = "IDS_SEARCHCOMPORT";
            action.statusSuffix =
                std::string(static_cast<std::size_t>(((progress % 16) + 16) % 16), '.');
            break;
        case s::kLinkFailure:
            finish();
            message("IDS_ERROR_PORTCONN", "IDS_ERROR", MessageIcon::Error);
            action.closeDialog = true;
            break;
        case s::kReadFailed:
        case s::kWriteFailed:
            finish();
            action.setStatusLine = true;
            action.statusKey =
                status == s::kReadFailed ? "IDS_PROMPT_READFAIL" : "IDS_PROMPT_WRITEFAIL";
            // For failures, the message key is the status line key itself.
            message(action.statusKey.c_str(), "IDS_ERROR", MessageIcon::Error);
            // The dialog stays open with Start enabled, so the user can try again.
            action.enableStart = true;
            break;
        case s::kReadFinished:
            finish();
            action.refreshDocument = true;
            message("IDS_PROMPT_READSUCC", "IDS_PROMPT", MessageIcon::Information);
            action.closeDialog = true;
            break;
        case s::kWriteFinished:
            finish();
            message("IDS_PROMPT_WRITESUCC", "IDS_PROMPT", MessageIcon::Information);
            action.closeDialog = true;
            break;
        case s::kModelMayOverwrite:
            finish();
            message("IDS_WARN_OVERWRITE", "IDS_WARN", MessageIcon::Warning);
            // OK/Cancel rather than OK, because the answer decides whether the model name is
            // written. The dialog is not closed here.
            action.buttons = MessageButtons::OkCancel;
            action.offerModelWrite = true;
            break;
        case s::kModelRefused:
            finish();
            message("IDS_WARN_LOAD", "IDS_WARN", MessageIcon::Warning);
            action.closeDialog = true;
            break;
        // kNotStarted leaves every field at its default, so the timer keeps running.
        default:  // not started, or a value no worker sets
            break;
    }
    return action;
}

}  // namespace vorn

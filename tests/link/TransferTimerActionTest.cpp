/*
 * Checks DecideTimerAction, which maps a worker status, a number and a transfer direction to the
 * steps the timer takes on the dialog: stop itself, set the status line and progress bar, close
 * the port or the dialog, and show a message box. While in progress the number is a percent; while
 * searching it is a port.
 */
#include <gtest/gtest.h>

#include "link/TransferJob.h"
#include "link/TransferTimerAction.h"

namespace vorn {
namespace {

namespace status = transfer_status;

// Before the worker reports anything, the action keeps its defaults: no flag is set and there is
// no message key.
TEST(TransferTimerActionTest, NothingHappensBeforeTheWorkerReports) {
    const auto action = DecideTimerAction(status::kNotStarted, 55, kDirectionRead);
    EXPECT_FALSE(action.stopTimer || action.setStatusLine || action.setProgressBar ||
                 action.closeDialog || !action.messageKey.empty());
}

TEST(TransferTimerActionTest, ProgressShowsThePercentOnTheLineAndTheBar) {
    const auto action = DecideTimerAction(status::kInProgress, 45, kDirectionWrite);
    EXPECT_FALSE(action.stopTimer);
    EXPECT_EQ(action.statusKey, "IDS_PROMPT_WRITE");
    // The suffix is the percent with a leading space, added after the text of the prompt key.
    EXPECT_EQ(action.statusSuffix, " 45%");
    EXPECT_EQ(action.progressBarPosition, 460);  // 45 * 1024 / 100
    // 100 percent fills the bar to 1024, its full scale. The direction chooses between the read
    // and the write prompt key.
    EXPECT_EQ(DecideTimerAction(status::kInProgress, 100, kDirectionRead).progressBarPosition,
              1024);
    EXPECT_EQ(DecideTimerAction(status::kInProgress, 100, kDirectionRead).statusKey,
              "IDS_PROMPT_READ");
}

// The dot count is the port modulo 16, so port 16 shows no dots and the line starts over. The
// progress bar is left alone while searching.
TEST(TransferTimerActionTest, SearchingShowsOneDotPerPortModuloSixteen) {
    for (const auto& [port, dots] :
         std::vector<std::pair<int, std::size_t>>{{1, 1}, {5, 5}, {15, 15}, {16, 0}}) {
        const auto action = DecideTimerAction(status::kSearching, port, kDirectionRead);
        EXPECT_EQ(action.statusKey, "IDS_SEARCHCOMPORT");
        EXPECT_EQ(action.statusSuffix, std::string(dots, '.')) << port;
        EXPECT_FALSE(action.setProgressBar);
    }
}

// One row per end status. Only the two failures keep the dialog open, enable start again and also
// put the failure text on the status line. The overwrite warning keeps the dialog open and sets
// offerModelWrite.
TEST(TransferTimerActionTest, EveryEndStopsTheTimerAndClosesThePort) {
    struct Case {
        int status;
        const char* message;  // "" when no message box
        const char* caption;
        const char* statusLine;  // "" when the line stays
        bool closeDialog;
        bool enableStart;
    };
    for (const Case& c : {
             Case{status::kLinkFailure, "IDS_ERROR_PORTCONN", "IDS_ERROR", "", true, false},
             Case{status::kReadFailed, "IDS_PROMPT_READFAIL", "IDS_ERROR", "IDS_PROMPT_READFAIL",
                  false, true},
             Case{status::kReadFinished, "IDS_PROMPT_READSUCC", "IDS_PROMPT", "", true, false},
             Case{status::kWriteFailed, "IDS_PROMPT_WRITEFAIL", "IDS_ERROR", "IDS_PROMPT_WRITEFAIL",
                  false, true},
             Case{status::kWriteFinished, "IDS_PROMPT_WRITESUCC", "IDS_PROMPT", "", true, false},
             Case{status::kModelMayOverwrite, "IDS_WARN_OVERWRITE", "IDS_WARN", "", false, false},
             Case{status::kModelRefused, "IDS_WARN_LOAD", "IDS_WARN", "", true, false},
         }) {
        const auto action = DecideTimerAction(c.status, 100, kDirectionRead);
        EXPECT_TRUE(action.stopTimer) << c.status;
        EXPECT_TRUE(action.closePort) << c.status;
        EXPECT_EQ(action.messageKey, c.message) << c.status;
        EXPECT_EQ(action.captionKey, c.caption) << c.status;
        // statusKey counts only when setStatusLine is set, so a key on a line that is not touched
        // does not count.
        EXPECT_EQ(action.setStatusLine ? action.statusKey : "", c.statusLine) << c.status;
        EXPECT_EQ(action.closeDialog, c.closeDialog) << c.status;
        EXPECT_EQ(action.enableStart, c.enableStart) << c.status;
        // Only a finished read refreshes the document, and only the overwrite warning offers a
        // model write.
        EXPECT_EQ(action.refreshDocument, c.status == status::kReadFinished) << c.status;
        EXPECT_EQ(action.offerModelWrite, c.status == status::kModelMayOverwrite) << c.status;
    }
    // The overwrite warning asks with OK and Cancel buttons, and a link failure shows the error
    // icon.
    EXPECT_EQ(DecideTimerAction(status::kModelMayOverwrite, 0, kDirectionWrite).buttons,
              MessageButtons::OkCancel);
    EXPECT_EQ(DecideTimerAction(status::kLinkFailure, 0, kDirectionWrite).icon, MessageIcon::Error);
}

}  // namespace
}  // namespace vorn

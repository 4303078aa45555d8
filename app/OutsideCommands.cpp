// The commands of the main window whose windows live outside the shell: reading and writing the
// radio and the serial port choice.
#include "app/CPcSoftwareApp.h"
#include "app/frame/CMainFrame.h"
#include "app/navigator/NavigatorTree.h"
#include "core/shell/CommandIds.h"
#include "link/TransferJob.h"
#include "link/dialog/PortSettingDialog.h"
#include "link/dialog/TransferDialog.h"

namespace vorn {

namespace {

void RunTransfer(CMainFrame& frame, int direction) {
    auto& session = frame.Session();
    TransferDialog dialog(session.Document(), session.App(), session.Messages(), direction, &frame);
    // A read brings a whole new, untitled image: the navigator, every view and the title show it.
    QObject::connect(&dialog, &TransferDialog::DocumentRead, &frame, [&frame] {
        frame.Navigator()->RebuildEntries();
        frame.Session().UpdateAllViews();
        frame.UpdateStatusBar();
        frame.DocumentRetitled();
    });
    dialog.exec();
}

}  // namespace

void CPcSoftwareApp::ConnectOutsideCommands() {
    CMainFrame& frame = *frame_;
    frame.SetCommandHandler(command::kProgramRead,
                            [&frame] { RunTransfer(frame, kDirectionRead); });
    frame.SetCommandHandler(command::kProgramWrite,
                            [&frame] { RunTransfer(frame, kDirectionWrite); });
    frame.SetCommandHandler(command::kSettingPort, [&frame] {
        auto& session = frame.Session();
        PortSettingDialog dialog(session.App(), session.Messages(), &frame);
        dialog.exec();
    });
}

}  // namespace vorn

// Taking the main window apart hides the tree bar; nothing of the half-destroyed frame may run
// in answer (it did: the tree bar's handler set the View menu's check from inside the
// destruction, on a frame whose own part was already gone).
#include <QSignalSpy>

#include "ShellFixture.h"
#include "app/frame/CMainFrame.h"
#include "core/shell/CommandIds.h"
#include "widgets/DockingBar.h"

namespace vorn {
namespace {

class FrameTeardownTest : public testing::ShellFixture {};

TEST_F(FrameTeardownTest, DestroyingTheWindowRunsNoHandlerOfTheFrame) {
    ASSERT_TRUE(Start());
    QAction* treeBarItem = Frame()->Action(command::kViewTreeBar);
    ASSERT_TRUE(Frame()->TreeBar()->isVisible());
    // Unchecked behind the frame's back: the handler, if it ran, would check it again.
    treeBarItem->blockSignals(true);
    treeBarItem->setChecked(false);
    treeBarItem->blockSignals(false);
    QSignalSpy toggled(treeBarItem, &QAction::toggled);

    app_->ExitInstance();

    EXPECT_EQ(toggled.count(), 0);
}

}  // namespace
}  // namespace vorn

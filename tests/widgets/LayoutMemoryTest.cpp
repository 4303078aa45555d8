/*
 * Checks that LayoutMemory saves a main window's dock layout to an ini file and restores it into a
 * new window. A DockingBar comes back on the side, at the width and with the visibility it had
 * when saved. Restore returns false while nothing has been saved.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

#include "widgets/DockingBar.h"
#include "widgets/LayoutMemory.h"

namespace vorn {
namespace {

struct Window {
    QMainWindow main;
    DockingBar* bar;
    // Each window docks its bar on the left at first, so a bar on the right after restoring can
    // only come from the file.
    Window() : bar(new DockingBar("Tree Bar", "TreeBar", QSize(200, 200), &main)) {
        main.setCentralWidget(new QLabel("work"));
        bar->setWidget(new QLabel("tree"));
        bar->DockInto(main, Qt::LeftDockWidgetArea);
        main.resize(800, 600);
    }
};

TEST(LayoutMemory, TheBarComesBackWhereItWasLeft) {
    QTemporaryDir folder;
    const LayoutMemory memory(folder.filePath("layout.ini"));
    {
        Window first;
        EXPECT_FALSE(memory.Restore(first.main)) << "nothing saved yet";
        first.main.show();
        first.main.addDockWidget(Qt::RightDockWidgetArea, first.bar);
        first.main.resizeDocks({first.bar}, {260}, Qt::Horizontal);
        memory.Save(first.main);
    }
    Window second;
    EXPECT_EQ(second.main.dockWidgetArea(second.bar), Qt::LeftDockWidgetArea);
    ASSERT_TRUE(memory.Restore(second.main));
    second.main.show();
    EXPECT_EQ(second.main.dockWidgetArea(second.bar), Qt::RightDockWidgetArea);
    // The width must be within 10 pixels of the 260 set by resizeDocks.
    EXPECT_NEAR(second.bar->width(), 260, 10);
}

TEST(LayoutMemory, AHiddenBarStaysHidden) {
    QTemporaryDir folder;
    const LayoutMemory memory(folder.filePath("layout.ini"));
    {
        Window first;
        first.main.show();
        first.bar->hide();
        memory.Save(first.main);
    }
    Window second;
    memory.Restore(second.main);
    second.main.show();
    // The bar is still hidden after the restored window is shown.
    EXPECT_TRUE(second.bar->isHidden());
}

}  // namespace
}  // namespace vorn

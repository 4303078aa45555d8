#include <gtest/gtest.h>

#include <QTreeWidget>

#include "link/PortNames.h"
#include "link/dialog/PortSettingDialog.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

class PortSettingDialogTest : public ::testing::Test {
protected:
    PortSettingDialogTest() {
        app_.Start(dir_.WriteSettings("language=english\ncom=1", "[ports]\n"), "C");
    }

    SerialPortLister Machine(std::vector<SerialPortEntry> ports) {
        return [ports](const Settings&) { return ports; };
    }

    test::SettingsFolder dir_;
    AppState app_;
    ScriptedMessages messages_;
};

TEST_F(PortSettingDialogTest, ListsThePortsWithTheirDescriptions) {
    PortSettingDialog dialog(app_, messages_, nullptr,
                             Machine({{"/dev/ttyUSB0", "ttyUSB0", "USB-Serial", "Prolific", 1},
                                      {"/dev/ttyACM0", "ttyACM0", "Programming cable", "", 0}}));
    const QTreeWidget* list = dialog.PortList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "USB-Serial");
    EXPECT_EQ(list->topLevelItem(0)->text(3), "Prolific");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "/dev/ttyACM0");
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));  // the port "com" names
}

TEST_F(PortSettingDialogTest, ChoosingAPortMakesItTheFirstOneTried) {
    PortSettingDialog dialog(app_, messages_, nullptr,
                             Machine({{"/dev/ttyUSB0", "ttyUSB0", "USB-Serial", "", 1},
                                      {"/dev/ttyACM0", "ttyACM0", "Programming cable", "", 0}}));
    dialog.PortList()->setCurrentItem(dialog.PortList()->topLevelItem(1));
    dialog.accept();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const int port = app_.Config().Com();
    EXPECT_EQ(port, 2);  // 1 would hide ttyUSB0
    EXPECT_EQ(PortDevice(app_.Config(), port), "/dev/ttyACM0");
    EXPECT_TRUE(messages_.History().empty());
}

TEST_F(PortSettingDialogTest, NoPortsShowsThatAndChoosesNothing) {
    PortSettingDialog dialog(app_, messages_, nullptr, Machine({}));
    ASSERT_EQ(dialog.PortList()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.PortList()->topLevelItem(0)->text(1).toStdString(),
              app_.Text("IDS_PORT_NONE"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(app_.Config().Com(), 1);
}

}  // namespace
}  // namespace vorn

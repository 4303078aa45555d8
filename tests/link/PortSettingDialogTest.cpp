/*
 * Checks the port settings dialog against a scripted list of serial ports. Each test builds the
 * dialog over a lister that returns fixed entries, then reads the rows of its tree or drives
 * selection, accept and reject. The fixture starts the app state from a fresh settings folder with
 * "com" set to 1 and an empty [ports] section, so every test begins with port 1 chosen and no
 * mapped devices. The settings are expected to change only through accept, and only when a real
 * port row is chosen.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <fstream>
#include <iterator>

#include "link/PortNames.h"
#include "link/dialog/PortSettingDialog.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

class PortSettingDialogTest : public ::testing::Test {
protected:
    PortSettingDialogTest() {
        // Writes settings text holding "com=1" and a "[ports]" header with no entries. The "com=1"
        // is why the first test expects the row numbered 1 to be current.
        app_.Start(dir_.WriteSettings("language=english\ncom=1", "[ports]\n"), "C");
    }

    SerialPortLister Machine(std::vector<SerialPortEntry> ports) {
        // The lambda holds its own copy of the vector. The lister returns the same entries each
        // time the dialog asks, whatever settings it is given.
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
    // Each entry gives a device path, a name, a description, a manufacturer and a port number. The
    // rows show number, path, description and manufacturer in columns 0 to 3.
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
    // ttyACM0 has number 0, so accepting it must give it a free number. 1 already belongs to
    // ttyUSB0, which leaves 2 as the first free one.
    EXPECT_EQ(port, 2);  // 1 would hide ttyUSB0
    EXPECT_EQ(PortDevice(app_.Config(), port), "/dev/ttyACM0");
    // Choosing and accepting a port raises no message box.
    EXPECT_TRUE(messages_.History().empty());
}

TEST_F(PortSettingDialogTest, ListsTheMappedPortsWithTheirNumbersAndWhatIsConnected) {
    const std::string cable = (dir_.Path() / "cable").string();
    dir_.Write("cable", "");
    // com3 points at a file that exists and com5 at one that does not. Only com5's row is expected
    // to carry the absent text.
    app_.Config().File().WriteText("ports", "com3", cable);
    app_.Config().File().WriteText("ports", "com5", (dir_.Path() / "unplugged").string());
    app_.Config().SetCom(3);
    PortSettingDialog dialog(app_, messages_, nullptr,
                             Machine({{"/dev/ttyACM0", "ttyACM0", "Modem", "", 0},
                                      {"/dev/ttyUSB0", "ttyUSB0", "USB-Serial", "", 1}}));
    const QTreeWidget* list = dialog.PortList();
    ASSERT_EQ(list->topLevelItemCount(), 4);
    const auto row = [&](int i) {
        const auto* item = list->topLevelItem(i);
        return item->text(0) + "|" + item->text(1) + "|" + item->text(2);
    };
    // Numbered rows come first in rising order: 1 from the lister, 3 and 5 from the settings. The
    // unnumbered ACM row comes last, with an empty number column.
    EXPECT_EQ(row(0), "1|/dev/ttyUSB0|USB-Serial");
    EXPECT_EQ(row(1), QString::fromStdString("3|" + cable + "|"));
    EXPECT_EQ(row(2), QString::fromStdString("5|" + (dir_.Path() / "unplugged").string() + "|" +
                                             app_.Text("IDS_PORT_ABSENT")));
    EXPECT_EQ(row(3), "|/dev/ttyACM0|Modem");
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));  // "com" = 3
}

TEST_F(PortSettingDialogTest, OnlyOkChangesTheSettings) {
    const auto settingsText = [&] {
        // Reads the settings file whole, so any byte the dialog writes shows up as a difference.
        std::ifstream file(dir_.Path() / "setting.ini");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string before = settingsText();
    const auto machine = Machine({{"/dev/ttyUSB0", "ttyUSB0", "USB-Serial", "", 1},
                                  {"/dev/ttyACM0", "ttyACM0", "Programming cable", "", 0}});
    {
        PortSettingDialog dialog(app_, messages_, nullptr, machine);
        QTreeWidgetItem* cable = dialog.PortList()->topLevelItem(1);
        dialog.PortList()->setCurrentItem(cable);
        // Emits the signal directly, as a double click would, to check that it selects without
        // saving.
        emit dialog.PortList()->itemDoubleClicked(cable, 0);
        EXPECT_EQ(settingsText(), before) << "a double click writes nothing";
        dialog.reject();
        EXPECT_EQ(settingsText(), before) << "Cancel writes nothing";
    }
    // A second dialog over the same lister shows that accept, unlike the double click and Cancel
    // above, rewrites the file.
    PortSettingDialog dialog(app_, messages_, nullptr, machine);
    dialog.PortList()->setCurrentItem(dialog.PortList()->topLevelItem(1));
    dialog.accept();
    EXPECT_NE(settingsText(), before);
    EXPECT_EQ(PortDevice(app_.Config(), app_.Config().Com()), "/dev/ttyACM0");
}

TEST_F(PortSettingDialogTest, NoPortsShowsThatAndChoosesNothing) {
    PortSettingDialog dialog(app_, messages_, nullptr, Machine({}));
    // With no ports the tree still holds one row, whose path column carries the none text. Accept
    // on that row must neither accept the dialog nor touch "com".
    ASSERT_EQ(dialog.PortList()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.PortList()->topLevelItem(0)->text(1).toStdString(),
              app_.Text("IDS_PORT_NONE"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(app_.Config().Com(), 1);
}

}  // namespace
}  // namespace vorn

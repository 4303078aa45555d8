/*
 * Drives the main window through its menus, keys and shared session to check titles, status panes,
 * language switching, menus per model, document prompts and tree bar placement. ProbeForm is
 * registered in place of real editors so a test can count how often the session refills a view and
 * which list entry it was told to show. Most tests queue an answer on the message or file fake
 * before triggering an action, then inspect the message history. A few tests call ExitInstance and
 * Launch again to see what survives into the next run.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include "ShellFixture.h"
#include "app/frame/CChildFrame.h"
#include "app/frame/StatusPanesBar.h"
#include "app/navigator/NavigatorTree.h"
#include "app/radioinfo/CPcSoftwareView.h"
#include "RadioInfoControls.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/sections/channel/ZoneRecord.h"
#include "core/shell/CommandIds.h"
#include "editors/framework/FormView.h"
#include "widgets/DialogTexts.h"

namespace vorn {
namespace {

using namespace command;

// A form that counts how often it was filled; it shows the contacts.
class ProbeForm : public FormView {
public:
    // The label starts as "own" but is tied to the band label's control id, so the language tables
    // set its text; the tests expect "Frequency band" in English.
    explicit ProbeForm(DocumentSession& session) : FormView(session, 101) {
        label = new QLabel("own");
        SetControlId(label, testing::radio_info::kBandLabel);
        (new QVBoxLayout(this))->addWidget(label);
    }
    // Only contact changes should reach this form, as the publish test relies on.
    SectionSet Shows() const override { return {SectionId::Contacts}; }
    void Fill() override { ++fills; }
    void ShowEntry(int subItem) override { shownEntry = subItem; }

    QLabel* label;
    int fills = 0;
    int shownEntry = -1;
};

class MainFrameTest : public testing::ShellFixture {
protected:
    // The contacts editor (node 11) and the receive group editor (node 12) as probes.
    void RegisterProbes() {
        // Both template indices get a factory, so opening either view builds a ProbeForm.
        for (int index : {10, 11}) {
            app_->Templates().Register(index, [](DocumentSession& s) { return new ProbeForm(s); });
        }
    }
    ProbeForm* Probe(int node) const {
        auto* frame = Frame()->ViewWindow(node);
        // Gives null when the view is not open, before any cast.
        return frame ? static_cast<ProbeForm*>(frame->Form()) : nullptr;
    }
    QStringList MenuTexts(QMenu* menu) const {
        QStringList texts;
        for (auto* action : menu->actions()) {
            if (!action->isSeparator()) texts << action->text();
        }
        return texts;
    }
    // Positions are counted in the menu bar: 1 holds the EDIT_ texts and 2 the PROGRAM_ test mode
    // item.
    QMenu* TopMenu(int position) const { return Frame()->menuBar()->actions()[position]->menu(); }
    // Reads the settings file from disk, so the check covers what was written, not what is held in
    // memory.
    std::string LanguageSetting() const { return Settings(SettingsPath()).Language(); }
};

TEST_F(MainFrameTest, StartsOnTheStartUpDocument) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame()->windowTitle(), "RM310 V1.00 - default[*]");
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_FALSE(Document().DiffersFromSnapshot());
    // The start-up document has no changes to save, so closing it asks nothing, as the later close
    // test shows.
    EXPECT_FALSE(app_->State().StartupFlag());
    ASSERT_NE(Frame()->ViewWindow(node::kRadioInfo), nullptr);
    EXPECT_EQ(Frame()->StatusBarPanes()->PaneText(0), "RM310 Programming Software");
    EXPECT_EQ(Frame()->StatusBarPanes()->PaneText(1), "Copyright (C) Vorn. All rights reserved.");
    EXPECT_EQ(Frame()->StatusBarPanes()->PaneText(2), "400MHz - 470MHz");
    EXPECT_TRUE(messages_.History().empty());
}

TEST_F(MainFrameTest, AMissingSettingsFileEndsTheStart) {
    // Builds the app by hand instead of Start() so that InitInstance can be pointed at a settings
    // file that does not exist.
    app_ = std::make_unique<CPcSoftwareApp>(messages_, files_);
    EXPECT_FALSE(app_->InitInstance({Folder() / "nowhere.ini", std::nullopt}, "en_US"));
    ASSERT_EQ(messages_.History().size(), 1u);
    EXPECT_EQ(messages_.History()[0].text, "Can not find the file setting.ini!");
    EXPECT_EQ(messages_.History()[0].icon, MessageIcon::Error);
    EXPECT_EQ(app_->MainFrame(), nullptr);
    // The app is dropped here because no main frame exists for the fixture to tear down.
    app_.reset();
}

TEST_F(MainFrameTest, SwitchingTheLanguageRetitlesEveryOpenWindow) {
    ASSERT_TRUE(Start());
    RegisterProbes();
    Frame()->OpenView(11, 0);
    auto* contacts = Frame()->ViewWindow(11);
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(contacts->windowTitle(), "Contacts");
    EXPECT_EQ(Probe(11)->label->text(), "Frequency band");

    Frame()->Action(kSettingChinese)->trigger();
    const LanguageTable chinese(Folder() / "chinese.lang");
    // Expected texts come from the Chinese language file itself, so the check follows whatever the
    // file holds.
    EXPECT_EQ(contacts->windowTitle().toStdString(), chinese.Numbered("TreeMainMenu", 11));
    EXPECT_EQ(Frame()->ViewWindow(node::kRadioInfo)->windowTitle().toStdString(),
              chinese.Numbered("TreeMainMenu", 1));
    EXPECT_EQ(Probe(11)->label->text().toStdString(), chinese.Numbered("Resource", 1000));
    EXPECT_EQ(Frame()->menuBar()->actions()[0]->text().toStdString(),
              chinese.Section("MENU", "FILE"));
    EXPECT_EQ(Frame()->Action(kFileNew)->text().toStdString(), chinese.Section("MENU", "FILE_NEW"));
    EXPECT_EQ(Frame()->Navigator()->NodeItem(node::kChannels)->text(0).toStdString(),
              chinese.Numbered("TreeMainMenu", 6));
    // The root node keeps the model name in every language.
    EXPECT_EQ(Frame()->Navigator()->NodeItem(node::kRoot)->text(0), "RM310");
    EXPECT_EQ(LanguageSetting(), "chinese");

    Frame()->setFocus();
    // Ctrl+E switches back to English and rewrites the setting, with the frame holding the focus.
    QTest::keyClick(Frame(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(contacts->windowTitle(), "Contacts");
    EXPECT_EQ(LanguageSetting(), "english");
}

TEST_F(MainFrameTest, SwitchingToAMissingLanguageKeepsTheTextsAndClearsTheSetting) {
    ASSERT_TRUE(Start());
    std::filesystem::remove(Folder() / "chinese.lang");
    Frame()->Action(kSettingChinese)->trigger();
    EXPECT_EQ(Frame()->ViewWindow(node::kRadioInfo)->windowTitle(), "Basic Information");
    // A failed switch leaves every text in English and blanks the language setting instead of
    // keeping "chinese".
    EXPECT_EQ(LanguageSetting(), "");
}

TEST_F(MainFrameTest, AFocusedTextFieldKeepsCtrlCForCopying) {
    ASSERT_TRUE(Start());
    auto* view = static_cast<CPcSoftwareView*>(Frame()->ViewWindow(node::kRadioInfo)->Form());
    auto* serial = view->Field(testing::radio_info::kSerial);
    serial->setFocus();
    serial->selectAll();
    QApplication::clipboard()->clear();
    QTest::keyClick(serial, Qt::Key_C, Qt::ControlModifier);
    // The field handles Ctrl+C itself, so the text is copied and the language is left alone.
    EXPECT_EQ(QApplication::clipboard()->text(), "012345678901234");
    EXPECT_EQ(LanguageSetting(), "english");

    Frame()->Navigator()->setFocus();
    // Outside a text field Ctrl+C reaches the frame's accelerator, which switches to Chinese.
    QTest::keyClick(Frame()->Navigator(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(LanguageSetting(), "chinese");
}

TEST_F(MainFrameTest, TheEditMenuFollowsTheModel) {
    ASSERT_TRUE(Start("language=english\nmodel=RM430\n"));
    const LanguageTable english(Folder() / "english.lang");
    const QString quickText = QString::fromStdString(english.Section("MENU", "EDIT_QUICKTEXT"));
    const QString display = QString::fromStdString(english.Section("MENU", "EDIT_DISPLAYCONTROL"));
    const QString testMode = QString::fromStdString(english.Section("MENU", "PROGRAM_TESTMODE"));
    // RM430 drops quick text and display control from the Edit menu but has a quick text node in
    // the tree, and its Program menu has no test mode.
    const QStringList rm430 = MenuTexts(TopMenu(1));
    EXPECT_FALSE(rm430.contains(quickText));
    EXPECT_FALSE(rm430.contains(display));
    EXPECT_NE(Frame()->Navigator()->NodeItem(node::kQuickText), nullptr);
    EXPECT_FALSE(MenuTexts(TopMenu(2)).contains(testMode));
    // Shut down so that Start can run again with another model.
    app_->ExitInstance();

    // RM330 with testmode=1 shows both Edit items and the test mode item but has no quick text
    // node.
    ASSERT_TRUE(Start("language=english\nmodel=RM330\ntestmode=1\n"));
    const QStringList rm330 = MenuTexts(TopMenu(1));
    EXPECT_TRUE(rm330.contains(quickText));
    EXPECT_TRUE(rm330.contains(display));
    EXPECT_EQ(Frame()->Navigator()->NodeItem(node::kQuickText), nullptr);
    EXPECT_TRUE(MenuTexts(TopMenu(2)).contains(testMode));
    EXPECT_EQ(MenuTexts(TopMenu(1)).first().toStdString(),
              english.Section("MENU", "EDIT_BASICINFO"));
    // The second Edit item is read by position, so it must be the radio information entry even if
    // a separator is placed before it.
    EXPECT_EQ(TopMenu(1)->actions()[1]->text().toStdString(),
              english.Section("MENU", "EDIT_RADIOINFO"));
}

TEST_F(MainFrameTest, ChangesReachOnlyTheEditorsThatShowThem) {
    ASSERT_TRUE(Start());
    RegisterProbes();
    Frame()->OpenView(11, 0);
    auto* probe = Probe(11);
    ASSERT_NE(probe, nullptr);
    const int fills = probe->fills;
    QObject other;
    // A change to Zones does not meet the Contacts the probe shows, so nothing is refilled; any
    // overlap refills once.
    Session().Publish(Outcome::Done({SectionId::Zones}), &other);
    EXPECT_EQ(probe->fills, fills);
    Session().Publish(Outcome::Done({SectionId::Contacts, SectionId::Channels}), &other);
    EXPECT_EQ(probe->fills, fills + 1);
    // The publisher is passed as the sender, and a matching editor is refilled even when it made
    // the change.
    Session().Publish(Outcome::Done({SectionId::Contacts}), probe);
    EXPECT_EQ(probe->fills, fills + 2) << "the editor that made the change shows the result too";

    // A refused outcome returns false, shows the named text as a Stop message captioned
    // Information and refills no editor.
    EXPECT_FALSE(Session().Publish(Outcome::Refused("IDS_EXIST_NAME"), &other));
    ASSERT_EQ(messages_.History().size(), 1u);
    EXPECT_EQ(messages_.History()[0].caption, "Information");
    EXPECT_EQ(messages_.History()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(probe->fills, fills + 2);
}

TEST_F(MainFrameTest, ListEditorsShowTheEntryTheyAreOpenedOn) {
    ASSERT_TRUE(Start());
    RegisterProbes();
    // Opening on entry 3 and then on 2 reuses the open window: the second call reaches ShowEntry
    // and moves the session's current entry.
    Frame()->OpenView(node::kReceiveGroups, 3);
    EXPECT_EQ(Session().CurrentSubItem(), 3);
    Frame()->OpenView(node::kReceiveGroups, 2);
    EXPECT_EQ(Probe(node::kReceiveGroups)->shownEntry, 2);
    EXPECT_EQ(Session().CurrentSubItem(), 2);
    // The Edit menu command reopens the receive groups on the current entry, so 2 is shown again.
    Frame()->Action(kEditRxGroup)->trigger();
    EXPECT_EQ(Probe(node::kReceiveGroups)->shownEntry, 2);

    Frame()->OpenView(11, 0);
    Frame()->ViewWindow(11)->close();
    // After close the frame drops the window from its table, so ViewWindow gives null.
    EXPECT_EQ(Frame()->ViewWindow(11), nullptr) << "a closed editor is forgotten";
}

TEST_F(MainFrameTest, ClosingAsksToSaveOnlyWhenTheImageDiffersFromTheSnapshot) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame()->close());
    EXPECT_TRUE(messages_.History().empty());
}

TEST_F(MainFrameTest, CancelOnTheSavePromptKeepsTheWindowOpen) {
    ASSERT_TRUE(Start());
    ZoneRecord(Image(), 1).SetName("Changed");
    // Cancel keeps the window open; the second close, answered No, closes it without saving.
    messages_.Answer(MessageAnswer::Cancel);
    EXPECT_FALSE(Frame()->close());
    ASSERT_EQ(messages_.History().size(), 1u);
    EXPECT_EQ(messages_.History()[0].text, "Save changes to default?");
    EXPECT_EQ(messages_.History()[0].buttons, MessageButtons::YesNoCancel);
    messages_.Answer(MessageAnswer::No);
    EXPECT_TRUE(Frame()->close());
}

TEST_F(MainFrameTest, YesOnTheSavePromptSavesUnderANewName) {
    ASSERT_TRUE(Start());
    ZoneRecord(Image(), 1).SetName("Changed");
    const auto path = Folder() / "radio.dat";
    files_.Answer(path);
    messages_.Answer(MessageAnswer::Yes);
    EXPECT_TRUE(Frame()->close());
    // Saving an unnamed document suggests its title plus .dat, and the written file has the full
    // document size.
    EXPECT_EQ(files_.LastSuggested(), "default.dat");
    EXPECT_EQ(std::filesystem::file_size(path), CPcSoftwareDoc::kFileSize);
}

TEST_F(MainFrameTest, SaveAndOpenGoThroughTheFileAndTheRecentList) {
    ASSERT_TRUE(Start());
    ZoneRecord(Image(), 1).SetName("Saved");
    const auto path = Folder() / "saved.dat";
    files_.Answer(path);
    Frame()->Action(kFileSave)->trigger();
    EXPECT_EQ(Frame()->windowTitle(), "RM310 V1.00 - saved.dat[*]");
    Frame()->Action(kFileSave)->trigger();
    // The first Save of the unnamed document asks for a path and the second reuses it, so the
    // dialog was shown once.
    EXPECT_EQ(files_.Asked(), 1) << "a named document saves without asking";

    ZoneRecord(Image(), 1).SetName("Unsaved");
    files_.Answer(path);
    messages_.Answer(MessageAnswer::No);
    Frame()->Action(kFileOpen)->trigger();
    EXPECT_EQ(ZoneRecord(Image(), 1).Name(), "Saved");
    // The navigator shows the zone name read from the file, so an open refreshes the tree as well
    // as the image.
    EXPECT_EQ(Frame()->Navigator()->ZoneItem(1)->text(0), "Saved");
    const QStringList recent = Frame()->Documents().Recent().List();
    ASSERT_EQ(recent.size(), 1);
    EXPECT_TRUE(recent[0].endsWith("saved.dat"));
}

TEST_F(MainFrameTest, AFileThatCannotBeReadLeavesTheDocumentAlone) {
    ASSERT_TRUE(Start());
    ZoneRecord(Image(), 1).SetName("Mine");
    messages_.Answer(MessageAnswer::No);
    files_.Answer(Folder() / "missing.dat");
    Frame()->Action(kFileOpen)->trigger();
    EXPECT_EQ(ZoneRecord(Image(), 1).Name(), "Mine");
    // The save prompt answered No is the first message; the error that names the file is the
    // second.
    ASSERT_EQ(messages_.History().size(), 2u);
    EXPECT_EQ(messages_.History()[1].icon, MessageIcon::Error);
    EXPECT_NE(messages_.History()[1].text.find("missing.dat"), std::string::npos);
}

TEST_F(MainFrameTest, FileNewAsksBeforeReplacingTheDocument) {
    ASSERT_TRUE(Start());
    ZoneRecord(Image(), 1).SetName("Mine");
    messages_.Answer(MessageAnswer::Cancel);
    Frame()->Action(kFileNew)->trigger();
    EXPECT_EQ(ZoneRecord(Image(), 1).Name(), "Mine");
    messages_.Answer(MessageAnswer::Ok);
    Frame()->Action(kFileNew)->trigger();
    EXPECT_NE(ZoneRecord(Image(), 1).Name(), "Mine");
    // The second new document in a run is titled default1.
    EXPECT_EQ(Frame()->windowTitle(), "RM310 V1.00 - default1[*]");
    ASSERT_EQ(messages_.History().size(), 2u);
    // File > New's question is a Warning with Ok and Cancel, unlike the close prompt's three
    // buttons.
    EXPECT_EQ(messages_.History()[0].caption, "Warning");
}

TEST_F(MainFrameTest, AFileNamedOnTheCommandLineIsOpenedInsteadOfANewDocument) {
    WriteSettings("language=english\nmodel=RM310\n");
    {
        // The first launch only writes start.dat with a known zone name for the second launch to
        // load.
        ASSERT_TRUE(Launch());
        ZoneRecord(Image(), 1).SetName("FromFile");
        ASSERT_TRUE(Document().Save(Folder() / "start.dat"));
        app_->ExitInstance();
    }
    ASSERT_TRUE(Launch(Folder() / "start.dat"));
    EXPECT_EQ(ZoneRecord(Image(), 1).Name(), "FromFile");
    EXPECT_EQ(Frame()->windowTitle(), "RM310 V1.00 - start.dat[*]");

    messages_.Answer(MessageAnswer::Cancel);
    Frame()->Action(kFileNew)->trigger();
    EXPECT_EQ(ZoneRecord(Image(), 1).Name(), "FromFile") << "File > New still asks";
    app_->ExitInstance();

    // A command-line file that does not exist makes Launch fail instead of falling back to a new
    // document.
    EXPECT_FALSE(Launch(Folder() / "absent.dat"));
}

TEST_F(MainFrameTest, TheTreeBarFirstOpensWideEnoughForEveryLabel) {
    ASSERT_TRUE(Start());
    // The tree's width is settled only after the pending layout events run.
    QApplication::processEvents();
    auto* tree = Frame()->Navigator();
    std::vector<QTreeWidgetItem*> items;
    for (int n = 1; n < node::kCount; ++n) {
        if (auto* item = tree->NodeItem(n)) items.push_back(item);
    }
    ASSERT_FALSE(items.empty());
    for (auto* item : items) {
        const QRect cell = tree->visualItemRect(item);
        // A label ends at the cell's left edge plus the icon width, an 8-pixel allowance and the
        // text advance; each of these ends must fit inside the viewport.
        const int labelEnd = cell.left() + tree->iconSize().width() + 8 +
                             tree->fontMetrics().horizontalAdvance(item->text(0));
        EXPECT_LE(labelEnd, tree->viewport()->width()) << item->text(0).toStdString();
    }
}

TEST_F(MainFrameTest, TheTreeBarCanBeHiddenAndShownAgain) {
    ASSERT_TRUE(Start());
    auto* toggle = Frame()->Action(kViewTreeBar);
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(Frame()->TreeBar()->isHidden());
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(Frame()->TreeBar()->isHidden());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(Frame()->dockWidgetArea(Frame()->TreeBar()), Qt::LeftDockWidgetArea);
}

TEST_F(MainFrameTest, TheTreeBarKeepsItsPlaceBetweenRuns) {
    ASSERT_TRUE(Start());
    // Moving the bar to the right and closing cleanly lets the frame store its place; the hidden
    // state is then stored the same way.
    Frame()->addDockWidget(Qt::RightDockWidgetArea, Frame()->TreeBar());
    ASSERT_TRUE(Frame()->close());
    app_->ExitInstance();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(Frame()->dockWidgetArea(Frame()->TreeBar()), Qt::RightDockWidgetArea);

    Frame()->Action(kViewTreeBar)->trigger();
    ASSERT_TRUE(Frame()->close());
    app_->ExitInstance();
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(Frame()->TreeBar()->isHidden());
    EXPECT_FALSE(Frame()->Action(kViewTreeBar)->isChecked());
}

TEST_F(MainFrameTest, AcceleratorsWorkWithoutTheirMenuItems) {
    ASSERT_TRUE(Start());
    RegisterProbes();
    // The editor window has the focus, so Ctrl+W must still reach the frame's Write command and
    // leave the editor open.
    Frame()->OpenView(11, 0);  // an editor window must not take Ctrl+W for itself
    int writes = 0;
    int testModes = 0;
    // The handlers count calls in place of the real read and write dialogs.
    Frame()->SetCommandHandler(kProgramWrite, [&] { ++writes; });
    Frame()->SetCommandHandler(kProgramTestMode, [&] { ++testModes; });
    auto* form = Probe(11);
    form->setFocus();
    QTest::keyClick(form, Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(testModes, 1) << "no test mode in the menu, but its accelerator works";
    EXPECT_NE(Frame()->ViewWindow(11), nullptr);
}

TEST_F(MainFrameTest, ToolbarTipsComeFromTheStringTable) {
    ASSERT_TRUE(Start());
    // The Read tip comes from the string table, and Help is disabled.
    EXPECT_EQ(Frame()->Action(kProgramRead)->toolTip(), "Read from Radio");
    EXPECT_FALSE(Frame()->Action(kHelpHelp)->isEnabled());
}

}  // namespace
}  // namespace vorn

/*
 * Drives the radio information view of a started program: it reads the fields, edits them with
 * simulated keys and changes the band through its list. View finds the form inside the child
 * window kept for the radio information node. Each test calls Start itself because some need other
 * setup lines. An edit takes effect when focus leaves the field, so the helpers always move focus
 * to the band list afterwards. A band change goes through a scripted warning, and its answer
 * decides whether the image is renewed for the new band.
 */
#include <QAccessible>
#include <QComboBox>
#include <QTest>

#include "ShellFixture.h"
#include "app/frame/CChildFrame.h"
#include "app/radioinfo/CPcSoftwareView.h"
#include "RadioInfoControls.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/sections/channel/ZoneRecord.h"
#include "app/frame/StatusPanesBar.h"
#include "app/navigator/NavigatorTree.h"

namespace vorn {
namespace {

using namespace testing::radio_info;

class RadioInfoViewTest : public testing::ShellFixture {
protected:
    CPcSoftwareView* View() const {
        auto* frame = Frame()->ViewWindow(node::kRadioInfo);
        // Returns null when no window exists for the node; the cast assumes that window's form is
        // this view.
        return frame ? static_cast<CPcSoftwareView*>(frame->Form()) : nullptr;
    }
    // Fields are looked up by the control ids of the radio information view.
    QString Text(int id) const { return View()->Field(id)->text(); }

    // Chooses the band item above the current one as the user does, with the list's own
    // keyboard handling.
    void ChooseBandAbove() {
        auto* list = View()->BandList();
        // The key press goes through the list's own keyboard handling only while the list has
        // focus.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
    }

    // Types into a field and leaves it.
    void Edit(int id, const QString& text) {
        auto* field = View()->Field(id);
        field->setFocus();
        // Selecting everything first makes the typed text replace the old contents instead of
        // adding to them.
        field->selectAll();
        QTest::keyClicks(field, text);
        // Moving focus away is the step that commits the edit.
        View()->BandList()->setFocus();
    }
};

TEST_F(RadioInfoViewTest, ShowsTheRadioInformationBlock) {
    ASSERT_TRUE(Start());
    ASSERT_NE(View(), nullptr);
    // The list holds one entry per band table line written by the fixture, and the last one is
    // current at start.
    EXPECT_EQ(View()->BandList()->count(), 7);
    EXPECT_EQ(View()->BandList()->currentText(), "400-470MHz");
    EXPECT_EQ(Text(kModel), "RM310");
    EXPECT_EQ(Text(kTime), "2013-08-03 07:07:07");
    EXPECT_EQ(Text(kPcVersion), "V01.12");
    EXPECT_EQ(Text(kHardwareVersion), "V01.00");
    EXPECT_EQ(Text(kMcuVersion), "V01.00");
    EXPECT_EQ(Text(kDataVersion), "D01.00");
    EXPECT_EQ(Text(kSerial), "012345678901234");
    EXPECT_EQ(Text(kCid), "");
    EXPECT_EQ(Frame()->ViewWindow(node::kRadioInfo)->windowTitle(), "Basic Information");
}

// Key Up from index 6 would select 5. After Cancel, both the image and the list must stay as they
// were, at index 6.
TEST_F(RadioInfoViewTest, ABandChangeAnsweredWithCancelKeepsTheImage) {
    ASSERT_TRUE(Start());
    // The zone rename makes any rebuild of the image visible through the equality check below.
    ZoneRecord(Image(), 1).SetName("Kept");
    const auto before = Image();
    messages_.Answer(MessageAnswer::Cancel);
    ChooseBandAbove();
    ASSERT_EQ(messages_.History().size(), 1u);
    EXPECT_EQ(messages_.History()[0].caption, "Warning");
    EXPECT_EQ(messages_.History()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages_.History()[0].buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(Image() == before);
    EXPECT_EQ(View()->BandList()->currentIndex(), 6);
}

TEST_F(RadioInfoViewTest, ABandChangeAnsweredWithOkRenewsTheImageForTheBand) {
    ASSERT_TRUE(Start());
    // The model name is changed and the views are refreshed, so a return to the defaults shows in
    // both the document and the model field.
    Document().SetModelName("OTHER");
    Session().UpdateAllViews();
    ZoneRecord(Image(), 1).SetName("Lost");
    messages_.Answer(MessageAnswer::Ok);
    ChooseBandAbove();
    ASSERT_EQ(messages_.History().size(), 1u);
    // The byte at 0x08 takes the newly chosen list index, 5.
    EXPECT_EQ(Image()[0x08], 5);
    const std::vector<std::uint8_t> code(Image().begin() + 0x09, Image().begin() + 0x0D);
    EXPECT_EQ(code, (std::vector<std::uint8_t>{0x04, 0x30, 0x04, 0x70}));
    EXPECT_EQ(Document().ModelName(), "RM310") << "every section has its defaults again";
    EXPECT_EQ(Document().LowerLimit(), 43'000'000);
    EXPECT_EQ(Document().UpperLimit(), 47'000'000);
    EXPECT_EQ(View()->BandList()->currentIndex(), 5);
    EXPECT_EQ(Text(kModel), "RM310");
    // The zone renamed "Lost" has its default name again, which shows the whole image was renewed.
    EXPECT_NE(Frame()->Navigator()->ZoneItem(1)->text(0), "Lost");
    Frame()->UpdateStatusBar();
    EXPECT_EQ(Frame()->StatusBarPanes()->PaneText(2), "430MHz - 470MHz");
}

TEST_F(RadioInfoViewTest, ChoosingTheSameBandAsksNothing) {
    ASSERT_TRUE(Start());
    // Emitting activated directly skips the keyboard; choosing the index that is already current
    // must raise no message.
    emit View()->BandList()->activated(6);
    EXPECT_TRUE(messages_.History().empty());
}

TEST_F(RadioInfoViewTest, TheRm310sKeepsItsOneBand) {
    // The setup lines replace the defaults; this model lists a single band, so choosing it changes
    // nothing.
    ASSERT_TRUE(Start("language=english\nmodel=RM310S\n"));
    EXPECT_EQ(View()->BandList()->count(), 1);
    EXPECT_EQ(View()->BandList()->currentText(), "400-470MHz");
    emit View()->BandList()->activated(0);
    EXPECT_TRUE(messages_.History().empty());
}

TEST_F(RadioInfoViewTest, LeavingTheTimeFieldStoresItsDigits) {
    ASSERT_TRUE(Start());
    Edit(kTime, "2014-01-02 03:04:05");
    const std::vector<std::uint8_t> stored(Image().begin() + 0x30, Image().begin() + 0x37);
    // Each byte holds two decimal digits of the typed text, so 2014 becomes 0x20 then 0x14.
    EXPECT_EQ(stored, (std::vector<std::uint8_t>{0x20, 0x14, 0x01, 0x02, 0x03, 0x04, 0x05}));
    EXPECT_EQ(Text(kTime), "2014-01-02 03:04:05");
}

TEST_F(RadioInfoViewTest, AMalformedTimeIsRefusedWithAHint) {
    ASSERT_TRUE(Start());
    const auto before = Image();
    // The inputs fail in different ways: too short, month 13, hour 24. Each must raise exactly one
    // Stop message with the invalid-time text and bring back the stored time.
    for (const char* typed : {"2015-01", "2014-13-02 03:04:05", "2014-01-02 24:00:00"}) {
        const std::size_t shown = messages_.History().size();
        Edit(kTime, typed);
        ASSERT_EQ(messages_.History().size(), shown + 1) << typed;
        EXPECT_EQ(messages_.History().back().text, Session().App().Text("IDS_INVALID_TIME"));
        EXPECT_EQ(messages_.History().back().icon, MessageIcon::Stop);
        EXPECT_EQ(Text(kTime), "2013-08-03 07:07:07") << "the stored time shows again";
    }
    EXPECT_TRUE(Image() == before);
}

TEST_F(RadioInfoViewTest, LeavingAnUntouchedFieldWritesNothing) {
    ASSERT_TRUE(Start());
    // Bytes that do not survive a round trip through a text: an unpaired UTF-8 lead byte.
    Image()[0x02] = 0xC3;
    // The views are refreshed so the fields show the changed byte before they are visited.
    Session().UpdateAllViews();
    const auto before = Image();
    // Tab moves focus away without typing, so each field is left untouched.
    for (int id : {kModel, kTime, kSerial, kPcVersion, kHardwareVersion}) {
        View()->Field(id)->setFocus();
        QTest::keyClick(View()->Field(id), Qt::Key_Tab);
    }
    EXPECT_TRUE(Image() == before);
    EXPECT_TRUE(messages_.History().empty());
}

TEST_F(RadioInfoViewTest, ReadOnlyFieldsAreShownReadOnlyAndNeverWritten) {
    ASSERT_TRUE(Start());
    const auto before = Image();
    for (int id : {kPcVersion, kHardwareVersion, kMcuVersion, kDataVersion, kSerial, kCid}) {
        auto* field = View()->Field(id);
        EXPECT_TRUE(field->isReadOnly()) << id;
        const QString shown = field->text();
        field->setFocus();
        // The text is pushed through the accessibility interface instead of by keystrokes; the
        // field must still show its old text afterwards.
        QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, "0777");
        View()->BandList()->setFocus();
        EXPECT_EQ(field->text(), shown) << id;
    }
    EXPECT_TRUE(Image() == before);
    EXPECT_FALSE(View()->Field(kModel)->isReadOnly());
    EXPECT_FALSE(View()->Field(kTime)->isReadOnly());
}

TEST_F(RadioInfoViewTest, VersionsFromTheLastRadioSaySo) {
    // Each pass starts a fresh application in one language and exits it at the end, so the next
    // Start builds a new one.
    for (const char* language : {"english", "chinese"}) {
        ASSERT_TRUE(Start(std::string("language=") + language + "\nmodel=RM310\n"));
        const auto texts = Session().Texts();
        for (int label : {1183, 1263, 1264}) {
            const std::string text = texts.Numbered("Resource", label);
            EXPECT_NE(text.find(language == std::string("english") ? "last radio" : "上次读取"),
                      std::string::npos)
                << language << " " << label;
        }
        // Resetting app_ after the exit keeps TearDown from exiting the same instance a second
        // time.
        app_->ExitInstance();
        app_.reset();
    }
}

TEST_F(RadioInfoViewTest, LeavingTheModelFieldStoresIt) {
    ASSERT_TRUE(Start());
    Edit(kModel, "RM350XYZ123");
    // Typed characters beyond eight are dropped from the stored model name.
    EXPECT_EQ(Document().ModelName(), "RM350XYZ") << "eight characters at most";
}

TEST_F(RadioInfoViewTest, BasicZeroLocksTheRadioFields) {
    // With basic=0 every radio field is disabled, while CID and the band list stay usable.
    ASSERT_TRUE(Start("language=english\nmodel=RM310\nbasic=0\n"));
    for (int id :
         {kModel, kTime, kPcVersion, kHardwareVersion, kSerial, kMcuVersion, kDataVersion}) {
        EXPECT_FALSE(View()->Field(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(View()->Field(kCid)->isEnabled());
    EXPECT_TRUE(View()->BandList()->isEnabled());
}

TEST_F(RadioInfoViewTest, ClosingItOnlyHidesIt) {
    ASSERT_TRUE(Start());
    auto* frame = Frame()->ViewWindow(node::kRadioInfo);
    // Closing only hides the window; the frame keeps the same object, and OpenView shows it again.
    frame->close();
    EXPECT_TRUE(frame->isHidden());
    ASSERT_EQ(Frame()->ViewWindow(node::kRadioInfo), frame);
    Frame()->OpenView(node::kRadioInfo, 0);
    EXPECT_FALSE(frame->isHidden());
}

}  // namespace
}  // namespace vorn

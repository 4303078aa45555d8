/*
 * Drives a NumericSpinField in a shown, active form with real key presses and mouse clicks. Each
 * test checks the value the field reports through its committed or stepped signal and the text its
 * edit shows afterwards. The helpers each watch one signal with a QSignalSpy for a single action:
 * Type replaces the text and leaves the field, and ClickArrow presses one arrow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/FormFocus.h"
#include "widgets/NumericSpinField.h"

namespace vorn {
namespace {

// A form holding one spin field, shown and active, so that keys and clicks arrive as they would
// on screen.
class SpinFieldForm : public ::testing::Test {
protected:
    void SetUp() override {
        MarkAsForm(&form_);
        auto* layout = new QVBoxLayout(&form_);
        field_ = new NumericSpinField;
        layout->addWidget(field_);
        form_.show();
        QApplication::setActiveWindow(&form_);
        // Key clicks go to the focused widget of the active window, so the test stops here if the
        // form never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    }

    // Replaces the text by typing, then leaves the field with the key; returns what was committed.
    std::optional<int> Type(const QString& keys, Qt::Key leave = Qt::Key_Return) {
        QSignalSpy committed(field_, &NumericSpinField::committed);
        auto* edit = field_->Edit();
        edit->setFocus();
        // Ctrl+A selects the whole text and Backspace deletes it, so the typed keys replace
        // whatever ShowValue put there.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, leave);
        // No commit, or more than one, gives nullopt, which never equals an expected int, so the
        // test's comparison fails.
        if (committed.count() != 1) return std::nullopt;
        return committed.first().first().toInt();
    }

    int ClickArrow(QToolButton* arrow) {
        QSignalSpy stepped(field_, &NumericSpinField::stepped);
        QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_EQ(stepped.count(), 1);
        // Without a signal the result is -1, so first() is never called on an empty spy.
        return stepped.isEmpty() ? -1 : stepped.first().first().toInt();
    }

    QString Shown() const { return field_->Edit()->text(); }

    QWidget form_;
    NumericSpinField* field_ = nullptr;
};

TEST_F(SpinFieldForm, IntegerFieldWithOffCommitsOntoItsStepAndRange) {
    // With the results this test expects: 62 lands on the step 60, 1000 is clamped to 600, 3 rises
    // to the minimum 5, and an empty text commits the special 0 and shows Off.
    field_->SetUp(5, 600, 4, 5, true);
    field_->SetSpecial(0, "Off");
    field_->ShowValue(100, true);

    struct Case {
        const char* typed;
        int value;
        const char* shown;
    };
    for (const Case& c :
         {Case{"62", 60, "60"}, Case{"1000", 600, "600"}, Case{"3", 5, "5"}, Case{"", 0, "Off"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Type(c.typed), c.value);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_TRUE(form_.hasFocus()) << "Enter hands the focus back to the form";
    }
}

TEST_F(SpinFieldForm, ArrowsWrapThroughTheSpecialValue) {
    field_->SetUp(5, 600, 4, 5, true);
    field_->SetSpecial(0, "Off");

    field_->ShowValue(0, true);
    EXPECT_EQ(Shown(), "Off");
    // From Off, up goes to the minimum 5; up from the maximum 600 wraps to Off, and down from the
    // minimum 5 also lands on Off.
    EXPECT_EQ(ClickArrow(field_->UpArrow()), 5);
    EXPECT_EQ(Shown(), "5");

    field_->ShowValue(600, true);
    EXPECT_EQ(ClickArrow(field_->UpArrow()), 0);
    EXPECT_EQ(Shown(), "Off");

    field_->ShowValue(5, true);
    EXPECT_EQ(ClickArrow(field_->DownArrow()), 0);
    EXPECT_EQ(Shown(), "Off");
}

TEST_F(SpinFieldForm, ArrowsWrapAtTheEndsWithoutSpecialValue) {
    field_->SetUp(1, 10, 2, 1, true);
    field_->ShowValue(10, false);
    // With no special value, up from the maximum 10 wraps to 1, and down from 1 wraps to 10.
    EXPECT_EQ(ClickArrow(field_->UpArrow()), 1);
    field_->ShowValue(1, false);
    EXPECT_EQ(ClickArrow(field_->DownArrow()), 10);
}

TEST_F(SpinFieldForm, UpAndDownKeysStepLikeTheArrows) {
    field_->SetUp(1, 10, 2, 1, true);
    field_->ShowValue(4, false);
    QSignalSpy stepped(field_, &NumericSpinField::stepped);
    field_->Edit()->setFocus();
    QTest::keyClick(field_->Edit(), Qt::Key_Up);
    QTest::keyClick(field_->Edit(), Qt::Key_Up);
    QTest::keyClick(field_->Edit(), Qt::Key_Down);
    ASSERT_EQ(stepped.count(), 3);
    // From 4, Up, Up and Down give 5, 6 and 5, one stepped signal per key; only the last one is
    // checked.
    EXPECT_EQ(stepped.last().first().toInt(), 5);
    EXPECT_EQ(Shown(), "5");
}

TEST_F(SpinFieldForm, TenthsFieldsCommitInTenths) {
    field_->SetUp(1, 255, 4, 1, false);
    field_->ShowTenths(10, false);
    // 2.34 commits 23 tenths, shown as 2.3; 30 is 300 tenths, clamped to 255 and shown as 25.5.
    EXPECT_EQ(Type("2.34"), 23);
    EXPECT_EQ(Shown(), "2.3");
    EXPECT_EQ(Type("30"), 255);
    EXPECT_EQ(Shown(), "25.5");

    field_->SetUp(5, 50, 4, 5, false);
    field_->ShowTenths(10, false);
    // With a range of 5 to 50 tenths, 0.3 is 3 tenths and rises to 5 (shown 0.5); 7 is 70 tenths
    // and falls to 50 (shown 5.0).
    EXPECT_EQ(Type("0.3"), 5);
    EXPECT_EQ(Shown(), "0.5");
    EXPECT_EQ(Type("7"), 50);
    EXPECT_EQ(Shown(), "5.0");
}

TEST_F(SpinFieldForm, EscapeCommitsToo) {
    field_->SetUp(5, 600, 4, 5, true);
    field_->ShowValue(100, false);
    EXPECT_EQ(Type("62", Qt::Key_Escape), 60);
    EXPECT_EQ(Shown(), "60");
}

TEST_F(SpinFieldForm, OnlyWhatANumberHoldsCanBeTyped) {
    field_->SetUp(1, 255, 8, 1, false);
    field_->ShowTenths(10, false);
    field_->Edit()->setFocus();
    QTest::keyClick(field_->Edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field_->Edit(), Qt::Key_Backspace);
    // Only digits and the first decimal point get in; the second point, the letter and the minus
    // sign are refused, which leaves 1.234.
    QTest::keyClicks(field_->Edit(), "1.2.3a-4");
    EXPECT_EQ(Shown(), "1.234");

    field_->SetUp(1, 999, 8, 1, false);
    field_->ShowValue(1, false);
    QTest::keyClick(field_->Edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field_->Edit(), Qt::Key_Backspace);
    QTest::keyClicks(field_->Edit(), "4.5x");
    EXPECT_EQ(Shown(), "45") << "an integer field takes no decimal point";
}

TEST_F(SpinFieldForm, LeavingTheFieldCommits) {
    auto* other = new QLineEdit(&form_);
    form_.layout()->addWidget(other);
    other->show();
    field_->SetUp(5, 600, 4, 5, true);
    field_->ShowValue(100, false);
    QSignalSpy committed(field_, &NumericSpinField::committed);
    field_->Edit()->setFocus();
    QTest::keyClick(field_->Edit(), Qt::Key_A, Qt::ControlModifier);
    // The text is still selected, so the first typed key replaces it and the field holds 77;
    // moving the focus away commits it as 75, onto the step of 5.
    QTest::keyClicks(field_->Edit(), "77");
    other->setFocus();
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().first().toInt(), 75);
}

}  // namespace
}  // namespace vorn

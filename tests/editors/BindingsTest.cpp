/*
 * Drives a BoundControlsForm with real key and mouse events and compares the whole image byte by
 * byte. Type, Press, Click and ClickUpArrow build the actions. Put, PutCoefficients and PutName
 * build the image each case expects. Each case acts on one control, and the image must then equal
 * the expected one exactly, so a stray write anywhere fails. Between cases the image is set from
 * the document snapshot and the views are refreshed. Other tests check that tabbing through every
 * control leaves even unwritable bytes alone, and that a change shows in a second, hidden form.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "BoundControlsForm.h"
#include "core/encoding/Tone.h"
#include "tests/app/ShellFixture.h"
#include "widgets/NumericSpinField.h"

namespace vorn {
namespace {

using Form = testing::BoundControlsForm;
// The start of each of the three records that the form binds.
constexpr std::size_t kChannel = Form::kChannel;
constexpr std::size_t kOptions = Form::kOptions;
constexpr std::size_t kDigital = Form::kDigital;

// The widget that takes the keyboard for a control.
QWidget* Typing(QWidget* control) {
    // A spin field takes keys in its inner edit and an editable combo box in its line edit.
    // Anything else takes them itself.
    if (auto* spin = qobject_cast<NumericSpinField*>(control)) return spin->Edit();
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->isEditable())
        return list->lineEdit();
    return control;
}

// Processing events lets the focus-in handling run before any key arrives.
void Focus(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Replaces the text and leaves with the key given (Tab moves the focus on).
std::function<void(QWidget*)> Type(QString text, Qt::Key leave = Qt::Key_Tab) {
    // Ctrl+A and Backspace clear the old text, so the typed text replaces it. The leave key then
    // commits the value: Tab by moving the focus, Return in place.
    return [text, leave](QWidget* control) {
        Focus(control);
        QWidget* keys = Typing(control);
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Backspace);
        QTest::keyClicks(keys, text);
        QTest::keyClick(keys, leave);
    };
}

std::function<void(QWidget*)> Press(Qt::Key key) {
    return [key](QWidget* control) {
        Focus(control);
        QTest::keyClick(Typing(control), key);
    };
}

std::function<void(QWidget*)> Click() {
    return [](QWidget* control) {
        // Clicks 8 pixels from the left at half height, not at the widget's centre.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    };
}

std::function<void(QWidget*)> ClickUpArrow() {
    return [](QWidget* control) {
        // The control must be a NumericSpinField, or the cast gives null.
        QTest::mouseClick(qobject_cast<NumericSpinField*>(control)->UpArrow(), Qt::LeftButton);
    };
}

// Writes the bytes one after another from at.
void Put(CodeplugImage& image, std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    for (auto byte : bytes) image[at++] = byte;
}

// Stores A and then B, each as a 16-bit value with its low byte first.
void PutCoefficients(CodeplugImage& image, std::size_t at, double hertz) {
    const std::uint16_t a = ToneCoefficientA(hertz);
    const std::uint16_t b = ToneCoefficientB(hertz);
    Put(image, at,
        {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(a >> 8),
         static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(b >> 8)});
}

// Clears the 28-byte name, then writes each ASCII character as a two-byte unit with the low byte
// first, leaving the high byte 0. That holds 14 characters.
void PutName(CodeplugImage& image, std::size_t at, std::string_view ascii) {
    for (std::size_t i = 0; i < 28; ++i) image[at + i] = 0;
    for (std::size_t i = 0; i < ascii.size(); ++i) image[at + 2 * i] = ascii[i];
}

struct BindingCase {
    const char* what;
    int control;
    std::function<void(QWidget*)> act;
    // Applied to the image as it was before: what the image must be after.
    std::function<void(CodeplugImage&)> expected;
};

// The cases run in order against the same form and the same fixture.
const BindingCase kCases[] = {
    {"a name, left with Tab", Form::kName, Type("Alpha"),
     [](CodeplugImage& image) { PutName(image, kChannel + 0x1D, "Alpha"); }},
    {"a name, committed with Enter", Form::kName, Type("Beta", Qt::Key_Return),
     [](CodeplugImage& image) { PutName(image, kChannel + 0x1D, "Beta"); }},
    {"a frequency", Form::kRxFrequency, Type("438.00625"),
     [](CodeplugImage& image) {
         // Read from the last byte back, the bytes give 43 80 06 25. These are the digits of
         // 438.00625 MHz in 10 Hz units, two decimal digits per byte.
         Put(image, kChannel, {0x25, 0x06, 0x80, 0x43});
     }},
    {"a typed DCS tone", Form::kRxTone, Type("D023N", Qt::Key_Return),
     [](CodeplugImage& image) {
         Put(image, kChannel + 0x08, {0x23, 0x80});
         PutCoefficients(image, kChannel + 0x0C, kDcsCoefficientHertz);
     }},
    {"a typed CTCSS tone, left with Tab", Form::kRxTone, Type("88.5"),
     [](CodeplugImage& image) {
         // 88.5 is stored as the digits 0885 in tenths, low byte first.
         Put(image, kChannel + 0x08, {0x85, 0x08});
         PutCoefficients(image, kChannel + 0x0C, 88.5);
     }},
    {"a tone chosen from the list", Form::kRxTone, Press(Qt::Key_Down),
     [](CodeplugImage& image) {
         // Down from the current entry picks 67.0, stored like a typed tone as 0670.
         Put(image, kChannel + 0x08, {0x70, 0x06});
         PutCoefficients(image, kChannel + 0x0C, 67.0);
     }},
    {"a choice chosen with the keyboard", Form::kPower, Press(Qt::Key_Home),
     [](CodeplugImage& image) {
         // Home picks position 0, which kPowerChoice stores as 1. The power sits in bits 3 and 4,
         // so those bits are cleared with 0x18 and 1 is shifted into bit 3.
         image[kChannel + 0x14] =
             static_cast<std::uint8_t>((image[kChannel + 0x14] & ~0x18) | 1 << 3);
     }},
    {"a flag clicked", Form::kAutoScan, Click(),
     [](CodeplugImage& image) { image[kChannel + 0x14] ^= 0x80; }},
    {"an inverted flag toggled with Space", Form::kVoxEnable, Press(Qt::Key_Space),
     [](CodeplugImage& image) { image[kOptions + 0x06] ^= 0x01; }},
    {"a number brought onto its step", Form::kTot, Type("47"),
     [](CodeplugImage& image) { image[kOptions + 0x01] = 45 / 5; }},
    {"a number held at its maximum", Form::kTot, Type("1000", Qt::Key_Return),
     [](CodeplugImage& image) { image[kOptions + 0x01] = 600 / 5; }},
    {"a number emptied to its special value", Form::kTot, Type(""),
     [](CodeplugImage& image) { image[kOptions + 0x01] = 0; }},
    {"a number stepped with its arrow", Form::kTot, ClickUpArrow(),
     [](CodeplugImage& image) { image[kOptions + 0x01] += 1; }},
    {"a digital ID", Form::kRadioId, Type("1234567"),
     [](CodeplugImage& image) {
         // The seven digits are packed two per byte, high nibble first, and the last nibble is 0.
         Put(image, kDigital, {0x12, 0x34, 0x56, 0x70});
     }},
};

class BindingsTest : public testing::ShellFixture {
protected:
    // The form is shown and its window made active, so focus changes and key events reach its
    // controls.
    void SetUp() override {
        ASSERT_TRUE(Start());
        form_ = Open();
        Activate(form_.get());
    }

    static void Activate(QWidget* window) {
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }

    // Open(false) gives a hidden second form that shares the session. OnUpdate fills the controls
    // from the image before any test acts.
    std::unique_ptr<Form> Open(bool shown = true) {
        auto form = std::make_unique<Form>(Session());
        form->setVisible(shown);
        form->OnUpdate();
        return form;
    }

    QWidget* Control(int id) const { return form_->Bindings().Control(id); }
    // Assumes the control's typing widget is a QLineEdit.
    QString Shown(int id) const { return qobject_cast<QLineEdit*>(Typing(Control(id)))->text(); }

    std::unique_ptr<Form> form_;
};

// A case that leaves the expected image unchanged is refused, so no case can pass without writing.
// After the check, the image is replaced by the document snapshot and every view is refreshed, so
// the next case acts on controls that show that image.
TEST_F(BindingsTest, EachKindOfControlWritesExactlyItsBytes) {
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        auto expected = Image();
        test.expected(expected);
        ASSERT_FALSE(expected == Image()) << "the case must change something";
        test.act(Control(test.control));
        QApplication::processEvents();
        // Stops at the first differing byte and reports its offset in hex.
        for (std::size_t at = 0; at < kImageSize; ++at) {
            ASSERT_EQ(Image()[at], expected[at]) << "byte 0x" << std::hex << at;
        }
        Document().Image() = Document().Snapshot();
        Session().UpdateAllViews();
    }
}

// Each control that rewrote its value on losing focus would replace one of these bytes with one it
// can produce, so the image would change. Ten Tab presses from the name visit more than the eight
// controls, and each control or its typing widget must have been focused.
TEST_F(BindingsTest, LeavingEveryControlUntouchedWritesNothing) {
    // Bytes no control would write: a name with an unpaired surrogate, a frequency that is not
    // BCD, a time-out beyond its range and an ID with a nibble that is not a digit.
    Put(Image(), kChannel + 0x1D, {0x00, 0xD8, 0x41, 0x00});
    Put(Image(), kChannel, {0x1A, 0x2B, 0x3C, 0x4D});
    Image()[kOptions + 0x01] = 0xFE;
    Put(Image(), kDigital, {0x1B, 0x34, 0x56, 0x7C});
    Session().UpdateAllViews();
    const auto before = Image();
    Focus(Control(Form::kName));
    std::set<QWidget*> visited;
    for (int i = 0; i < 10; ++i) {
        visited.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int id : {Form::kName, Form::kRxFrequency, Form::kRxTone, Form::kPower, Form::kAutoScan,
                   Form::kVoxEnable, Form::kTot, Form::kRadioId}) {
        EXPECT_TRUE(visited.count(Control(id)) || visited.count(Typing(Control(id))))
            << "the Tab key passes control " << id;
    }
    EXPECT_TRUE(Image() == before);
}

// 438.001 is snapped to 438.000000, and the hidden form shows the same text. A TOT of 1000 is held
// at 600 in both forms.
TEST_F(BindingsTest, TheFormThatMadeAChangeAndEveryOtherShowTheStoredValue) {
    const auto other = Open(false);
    Type("438.001")(Control(Form::kRxFrequency));
    EXPECT_EQ(Shown(Form::kRxFrequency), "438.000000") << "snapped onto the channel raster";
    EXPECT_EQ(qobject_cast<QLineEdit*>(other->Bindings().Control(Form::kRxFrequency))->text(),
              "438.000000");
    Type("1000")(Control(Form::kTot));
    EXPECT_EQ(qobject_cast<NumericSpinField*>(other->Bindings().Control(Form::kTot))->Text(),
              "600");
}

// The label ids given to Bind become each control's accessible name. The two check boxes and the
// frequency are not in this list.
TEST_F(BindingsTest, ControlsAreNamedAfterTheirLabels) {
    for (int id : {Form::kName, Form::kRxTone, Form::kPower, Form::kTot, Form::kRadioId}) {
        EXPECT_FALSE(Control(id)->accessibleName().isEmpty()) << id;
    }
}

}  // namespace
}  // namespace vorn

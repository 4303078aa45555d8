/*
 * Checks that QtMessageService puts the chosen language's texts on the standard buttons of its
 * message boxes and maps the pressed button back to a MessageAnswer.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <map>

#include "core/LanguageTable.h"
#include "widgets/QtMessageService.h"

namespace vorn {
namespace {

// Shows one box, notes the texts of its buttons and presses the one with the given role.
struct ShownBox {
    QStringList buttons;
    MessageAnswer answer = MessageAnswer::Ok;
};

ShownBox ShowAndPress(QtMessageService& messages, MessageButtons buttons,
                      QMessageBox::StandardButton press) {
    ShownBox shown;
    // Show runs the box modally and returns only after a button is pressed; this zero-delay timer
    // fires inside that modal loop while the box is the active modal widget, records its button
    // texts and clicks the wanted one.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (auto* button : box->buttons()) shown.buttons << button->text();
        box->button(press)->click();
    });
    shown.answer = messages.Show("text", "caption", MessageIcon::Warning, buttons);
    return shown;
}

TEST(QtMessageServiceTest, StandardButtonsCarryTheChosenLanguagesTexts) {
    const LanguageTable chinese(std::filesystem::path(VORN_DATA_DIR) / "chinese.lang");
    // chinese is declared before messages, so it is destroyed after the service whose text lookup
    // refers to it.
    QtMessageService messages;
    messages.SetTexts([&](const char* key) { return chinese.Message(key); });

    const ShownBox okCancel = ShowAndPress(messages, MessageButtons::OkCancel, QMessageBox::Cancel);
    EXPECT_EQ(okCancel.answer, MessageAnswer::Cancel);
    EXPECT_TRUE(okCancel.buttons.contains(QString::fromStdString(chinese.Message("IDS_BUTTON_OK"))))
        << okCancel.buttons.join("|").toStdString();
    EXPECT_TRUE(
        okCancel.buttons.contains(QString::fromStdString(chinese.Message("IDS_BUTTON_CANCEL"))));

    // YesNoCancel is checked for all three of its texts, and No is the answer given.
    const ShownBox yesNo = ShowAndPress(messages, MessageButtons::YesNoCancel, QMessageBox::No);
    EXPECT_EQ(yesNo.answer, MessageAnswer::No);
    for (const char* key : {"IDS_BUTTON_YES", "IDS_BUTTON_NO", "IDS_BUTTON_CANCEL"}) {
        EXPECT_TRUE(yesNo.buttons.contains(QString::fromStdString(chinese.Message(key))))
            << key << ": " << yesNo.buttons.join("|").toStdString();
    }
}

}  // namespace
}  // namespace vorn

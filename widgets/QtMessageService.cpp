/*
 * Translates the core's icon and button choices into a modal QMessageBox parented to owner_. It
 * runs the box and maps the clicked standard button back to a MessageAnswer. When a text lookup is
 * set, the standard button labels are replaced by the looked-up texts.
 */
#include "widgets/QtMessageService.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <utility>

#include "widgets/QtText.h"

namespace vorn {
namespace {

// Error and Stop share the critical icon; None and unlisted values get no icon.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Values outside the listed cases fall back to a single Ok button.
    return QMessageBox::Ok;
}

MessageAnswer AnswerOf(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // Cancel and any other value exec returns map to Cancel.
            return MessageAnswer::Cancel;
    }
}

}  // namespace

MessageAnswer QtMessageService::Show(const std::string& text, const std::string& caption,
                                     MessageIcon icon, MessageButtons buttons) {
    // owner_ is a QPointer, so a deleted owner yields null and the box has no parent.
    QMessageBox box(BoxIcon(icon), ToQt(caption), ToQt(text), BoxButtons(buttons), owner_.data());
    if (texts_) {
        for (const auto& [button, key] : {std::pair{QMessageBox::Ok, "IDS_BUTTON_OK"},
                                          std::pair{QMessageBox::Cancel, "IDS_BUTTON_CANCEL"},
                                          std::pair{QMessageBox::Yes, "IDS_BUTTON_YES"},
                                          std::pair{QMessageBox::No, "IDS_BUTTON_NO"}}) {
            // button returns null for buttons not in the chosen set, such as Yes in an OkCancel
            // box, and those are skipped.
            auto* shown = box.button(button);
            const std::string label = texts_(key);
            if (shown && !label.empty()) shown->setText(ToQt(label));
        }
    }
    return AnswerOf(box.exec());
}

}  // namespace vorn

/*
 * Binds a line edit to a text field and commits through CommitField on Enter or on focus-out, but
 * only when the text differs from the last fill.
 */
#include "editors/framework/TextBinding.h"

#include <QEvent>
#include <QSignalBlocker>

#include "widgets/QtText.h"

namespace vorn {

TextBinding::TextBinding(QLineEdit* edit, QLabel* label, BoundField<std::string> field,
                         Reporter report)
    : ControlBinding(edit, label, std::move(report)), edit_(edit), field_(std::move(field)) {
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::returnPressed, this, &TextBinding::Commit);
}

void TextBinding::Fill(const LanguageTable&) {
    const QSignalBlocker blocker(edit_);
    edit_->setReadOnly(field_.ReadOnly());
    // shown_ is the text that Commit compares against.
    shown_ = ToQt(field_.read());
    edit_->setText(shown_);
}

bool TextBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusOut) Commit();
    return QObject::eventFilter(watched, event);
}

void TextBinding::Commit() {
    if (edit_->text() == shown_) return;
    // A read-only field gets its filled text back with signals blocked, and nothing is reported.
    if (field_.ReadOnly()) {
        const QSignalBlocker blocker(edit_);
        edit_->setText(shown_);
        return;
    }
    Report(CommitField(field_, FromQt(edit_->text())));
}

}  // namespace vorn

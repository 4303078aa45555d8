/*
 * A single hidden line edit that a form shows over one grid cell at a time. Begin records the
 * cell, sets geometry, limit and text, then focuses it. Enter, Return and Escape only move the
 * focus to the form, and the resulting focus loss commits the text.
 */
#include "widgets/GridCellEditor.h"

#include <QKeyEvent>

#include "widgets/FormFocus.h"

namespace vorn {

GridCellEditor::GridCellEditor(QWidget* form) : QLineEdit(form) {
    hide();
}

void GridCellEditor::Begin(int row, int column, const QRect& geometry, const QString& text,
                           int characterLimit) {
    row_ = row;
    column_ = column;
    setGeometry(geometry);
    // A limit of 0 or less means no column limit; 32767 is QLineEdit's default maximum length.
    setMaxLength(characterLimit > 0 ? characterLimit : 32767);
    setText(text);
    selectAll();
    editing_ = true;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            ReturnFocusToForm(this);
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void GridCellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu or another window taking the focus for a moment does not end the editing.
    if (!editing_ || event->reason() == Qt::PopupFocusReason ||
        event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    // editing_ is cleared before emitting, so a second focus loss while hidden does not commit
    // twice.
    editing_ = false;
    hide();
    emit committed(row_, column_, text());
}

}  // namespace vorn

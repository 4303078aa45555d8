#pragma once

#include <QLineEdit>

namespace vorn {

// The one text field of a form that edits grid cells: moved over the cell, filled with its text,
// limited to the column's characters, selected entirely and focused. Enter and Escape hand the
// focus back to the form (Escape does not cancel); losing the focus commits the text and hides
// the field.
class GridCellEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit GridCellEditor(QWidget* form);

    // geometry is in the coordinates of the editor's parent (the form).
    void Begin(int row, int column, const QRect& geometry, const QString& text, int characterLimit);
    bool Editing() const { return editing_; }
    int Row() const { return row_; }
    int Column() const { return column_; }

signals:
    void committed(int row, int column, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool editing_ = false;
    int row_ = -1;
    int column_ = -1;
};

}  // namespace vorn

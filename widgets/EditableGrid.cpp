/*
 * A table whose cells are edited through an external GridCellEditor rather than Qt's item
 * delegates. edit, called by QAbstractItemView for each trigger, and BeginCellEdit both check
 * editability: the cell must be in range and its column not turned off, the cell filter must allow
 * it, and the last mouse press must have been on the cells. Only then is the editor placed over
 * the cell in the editor parent's coordinates. The editor's committed signal is forwarded as
 * cellCommitted, and the text is left for the owner to write.
 */
#include "widgets/EditableGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vorn {

EditableGrid::EditableGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
}

void EditableGrid::SetCellEditor(GridCellEditor* editor) {
    // The old editor's connections to this grid are dropped so it no longer raises cellCommitted
    // here.
    if (editor_ == editor) return;
    if (editor_) disconnect(editor_, nullptr, this, nullptr);
    editor_ = editor;
    if (editor_) connect(editor_, &GridCellEditor::committed, this, &EditableGrid::cellCommitted);
}

GridCellEditor* EditableGrid::CellEditor() {
    // Lazily created on the parent widget so it can float over the grid; it falls back to the grid
    // when there is no parent.
    if (!editor_) SetCellEditor(new GridCellEditor(parentWidget() ? parentWidget() : this));
    return editor_;
}

void EditableGrid::SetColumnLimit(int column, int characterLimit) {
    limits_[column] = characterLimit;
}

void EditableGrid::SetColumnEditable(int column, bool editable) {
    editable_[column] = editable;
}

void EditableGrid::SetCellFilter(std::function<bool(int, int)> editable) {
    filter_ = std::move(editable);
}

void EditableGrid::SetCellText(int row, int column, const QString& text) {
    auto* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // New items are enabled and selectable but not Qt-editable, so Qt's own item editor never
        // opens.
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, cell);
    }
    cell->setText(text);
}

bool EditableGrid::CellEditable(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return false;
    if (const auto it = editable_.find(column); it != editable_.end() && !it->second) return false;
    // A column is editable unless set false; with no filter every cell in range passes.
    return !filter_ || filter_(row, column);
}

bool EditableGrid::BeginCellEdit(int row, int column) {
    // A press in the empty area below or right of the cells blocks editing until the next press
    // inside.
    if (!lastPressInsideCells_ || !CellEditable(row, column)) return false;
    auto* editor = CellEditor();
    // Asking again for the cell already being edited keeps the typed text rather than restarting.
    if (editor->Editing() && editor->Row() == row && editor->Column() == column) return true;
    const auto index = model()->index(row, column);
    scrollTo(index);
    QRect cell = visualRect(index);
    // visualRect is in viewport coordinates and is mapped into the editor parent's coordinates.
    cell.moveTopLeft(viewport()->mapTo(editor->parentWidget(), cell.topLeft()));
    const auto limit = limits_.find(column);
    const auto* current = item(row, column);
    editor->Begin(row, column, cell, current ? current->text() : QString(),
                  limit == limits_.end() ? 0 : limit->second);
    return true;
}

bool EditableGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!index.isValid() || trigger == QAbstractItemView::NoEditTriggers ||
        !(editTriggers() & trigger)) {
        return false;
    }
    if (!BeginCellEdit(index.row(), index.column())) return false;
    // For a typed character the key event is passed on to the editor, so the character starts the
    // new text over the selected old one.
    if (trigger == QAbstractItemView::AnyKeyPressed && event && event->type() == QEvent::KeyPress) {
        QApplication::sendEvent(CellEditor(), event);
    }
    return true;
}

bool EditableGrid::InsideCells(const QPoint& viewportPos) const {
    if (rowCount() == 0 || columnCount() == 0) return false;
    // Right and bottom edges of the last column and row; a point past them or on the scrolled-off
    // side counts as outside.
    const int right = columnViewportPosition(columnCount() - 1) + columnWidth(columnCount() - 1);
    const int bottom = rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1);
    return viewportPos.x() >= 0 && viewportPos.y() >= 0 && viewportPos.x() < right &&
           viewportPos.y() < bottom;
}

void EditableGrid::mousePressEvent(QMouseEvent* event) {
    // Recorded before the base handler, which may start an edit through edit().
    lastPressInsideCells_ = InsideCells(event->position().toPoint());
    QTableWidget::mousePressEvent(event);
}

}  // namespace vorn

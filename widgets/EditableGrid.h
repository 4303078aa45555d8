#pragma once

#include <QTableWidget>
#include <functional>
#include <map>

#include "widgets/GridCellEditor.h"

namespace vorn {

// The table of the list editors. Cells are edited through one GridCellEditor of the form that
// holds the grid (created on first use as a child of the grid's parent when none is given).
// Editing starts on a double click, a click on the current cell, F2 or a typed character, and
// only when the last mouse press fell inside the area covered by the rows and columns. The grid
// never changes a cell's text itself: the form writes the committed text and shows the result.
class EditableGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit EditableGrid(QWidget* parent = nullptr);

    void SetCellEditor(GridCellEditor* editor);
    GridCellEditor* CellEditor();

    void SetColumnLimit(int column, int characterLimit);
    void SetColumnEditable(int column, bool editable);
    // Refines the column rule per cell (for example a row that is not a record).
    void SetCellFilter(std::function<bool(int row, int column)> editable);

    // Starts editing the cell, as the triggers above do. Returns false when refused.
    bool BeginCellEdit(int row, int column);
    bool LastPressInsideCells() const { return lastPressInsideCells_; }

    // Puts a cell's text (creating the item when missing) without starting an edit.
    void SetCellText(int row, int column, const QString& text);

signals:
    void cellCommitted(int row, int column, const QString& text);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool InsideCells(const QPoint& viewportPos) const;
    bool CellEditable(int row, int column) const;

    GridCellEditor* editor_ = nullptr;
    std::map<int, int> limits_;
    std::map<int, bool> editable_;
    std::function<bool(int, int)> filter_;
    bool lastPressInsideCells_ = true;
};

}  // namespace vorn

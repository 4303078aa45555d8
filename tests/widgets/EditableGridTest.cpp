/*
 * Drives EditableGrid with real mouse and key events on a shown, active form. Editing happens in
 * the grid's CellEditor, placed over the cell. A commit emits cellCommitted with the row, the
 * column and the text cut to the column's limit, and leaves writing the cell to the form. Enter,
 * Escape and a click on another cell all commit, and a column that is not editable never opens the
 * editor. A click in the empty space below the rows stops editing until the next press inside the
 * cells.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/EditableGrid.h"
#include "widgets/FormFocus.h"

namespace vorn {
namespace {

// A form with a 3 x 3 grid whose first column is not editable, tall enough to leave empty space
// below the rows.
class GridForm : public ::testing::Test {
protected:
    void SetUp() override {
        MarkAsForm(&form_);
        auto* layout = new QVBoxLayout(&form_);
        grid_ = new EditableGrid(&form_);
        layout->addWidget(grid_);
        grid_->setRowCount(3);
        grid_->setColumnCount(3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                grid_->SetCellText(row, column, QString("r%1c%2").arg(row).arg(column));
            }
        }
        // Column 0 cannot be edited and column 1 takes at most 5 characters; no limit is set for
        // the other columns.
        grid_->SetColumnEditable(0, false);
        grid_->SetColumnLimit(1, 5);
        // 400 pixels leave space below the three rows. The form must be active so that key clicks
        // and focus behave as they do in use.
        form_.resize(400, 400);
        form_.show();
        QApplication::setActiveWindow(&form_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    }

    QPoint CellCentre(int row, int column) const {
        return grid_->visualRect(grid_->model()->index(row, column)).center();
    }

    // A plain click first makes the cell current, and the double click then opens the editor.
    void DoubleClickCell(int row, int column) {
        const QPoint at = CellCentre(row, column);
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, at);
    }

    QWidget form_;
    EditableGrid* grid_ = nullptr;
};

TEST_F(GridForm, EditingPutsTheFieldOverTheCellWithItsTextSelected) {
    DoubleClickCell(1, 2);
    auto* editor = grid_->CellEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->Editing());
    EXPECT_EQ(editor->text(), "r1c2");
    EXPECT_EQ(editor->selectedText(), "r1c2");
    EXPECT_TRUE(editor->hasFocus());
    const QRect cell = grid_->visualRect(grid_->model()->index(1, 2));
    // The editor's top left is the cell's top left, mapped from viewport coordinates into the
    // editor's parent.
    EXPECT_EQ(editor->geometry().topLeft(),
              grid_->viewport()->mapTo(editor->parentWidget(), cell.topLeft()));
}

TEST_F(GridForm, EnterCommitsAndHandsTheFocusToTheForm) {
    QSignalSpy committed(grid_, &EditableGrid::cellCommitted);
    DoubleClickCell(2, 1);
    QTest::keyClicks(grid_->CellEditor(), "Alpha-Bravo");
    QTest::keyClick(grid_->CellEditor(), Qt::Key_Return);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().at(0).toInt(), 2);
    EXPECT_EQ(committed.first().at(1).toInt(), 1);
    // "Alpha-Bravo" is cut to column 1's limit of 5 characters, which leaves "Alpha".
    EXPECT_EQ(committed.first().at(2).toString(), "Alpha") << "the column takes 5 characters";
    EXPECT_FALSE(grid_->CellEditor()->isVisible());
    EXPECT_TRUE(form_.hasFocus());
    // The grid only signals the commit; the item keeps its old text until the form writes it.
    EXPECT_EQ(grid_->item(2, 1)->text(), "r2c1") << "the form, not the grid, writes the cell";
}

TEST_F(GridForm, EscapeCommitsTooInsteadOfCancelling) {
    QSignalSpy committed(grid_, &EditableGrid::cellCommitted);
    DoubleClickCell(0, 2);
    QTest::keyClicks(grid_->CellEditor(), "new");
    // Escape commits what was typed instead of dropping it.
    QTest::keyClick(grid_->CellEditor(), Qt::Key_Escape);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().at(2).toString(), "new");
    EXPECT_FALSE(grid_->CellEditor()->isVisible());
}

TEST_F(GridForm, TypingOnTheCurrentCellStartsEditingWithThatCharacter) {
    QSignalSpy committed(grid_, &EditableGrid::cellCommitted);
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    // The keys go to the grid, not to the editor: the first character opens the editor, and both
    // characters end up in it.
    QTest::keyClicks(grid_, "xy");
    ASSERT_TRUE(grid_->CellEditor()->Editing());
    EXPECT_EQ(grid_->CellEditor()->text(), "xy");
    QTest::keyClick(grid_->CellEditor(), Qt::Key_Enter);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().at(2).toString(), "xy");
}

TEST_F(GridForm, AClickOutsideTheCellsDoesNotEdit) {
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    // This point is in column 1, 5 pixels above the bottom of the viewport, below the last row;
    // the assertion checks that no cell is there.
    const QPoint below(CellCentre(2, 1).x(), grid_->viewport()->height() - 5);
    ASSERT_FALSE(grid_->indexAt(below).isValid());
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, below);
    // After the press outside the cells, neither the double click, F2 nor typing opens the editor.
    QTest::keyClick(grid_, Qt::Key_F2);
    QTest::keyClicks(grid_, "z");
    EXPECT_FALSE(grid_->CellEditor()->Editing());
    EXPECT_FALSE(grid_->CellEditor()->isVisible());

    // A press back inside the cells allows editing again.
    DoubleClickCell(1, 1);
    EXPECT_TRUE(grid_->CellEditor()->Editing());
}

TEST_F(GridForm, AColumnThatIsNotEditableNeverEdits) {
    DoubleClickCell(1, 0);
    EXPECT_FALSE(grid_->CellEditor()->Editing());
}

TEST_F(GridForm, ClickingAnotherCellCommitsTheOpenEdit) {
    QSignalSpy committed(grid_, &EditableGrid::cellCommitted);
    DoubleClickCell(0, 1);
    QTest::keyClicks(grid_->CellEditor(), "abc");
    // A click on cell 2,2 commits the open edit of row 0.
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().at(0).toInt(), 0);
    EXPECT_EQ(committed.first().at(2).toString(), "abc");
}

}  // namespace
}  // namespace vorn

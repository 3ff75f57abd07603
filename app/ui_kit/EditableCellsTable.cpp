#include "EditableCellsTable.h"

#include <QHeaderView>

EditableCellsTable::EditableCellsTable(QWidget *parent) : QTableView(parent)
{
    setTabKeyNavigation(false);
}

QModelIndex EditableCellsTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (cursorAction != MoveRight && cursorAction != MoveLeft)
        return QTableView::moveCursor(cursorAction, modifiers);
    const QModelIndex found = nextEditableInRow(currentIndex(), cursorAction == MoveRight ? 1 : -1);
    return found.isValid() ? found : currentIndex();
}

// The delegate ends a cell on Tab asking for the next cell: the typed text is taken, and the
// keyboard leaves the table as a Tab on the table itself does.
void EditableCellsTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if (!next && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    QTableView::closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    focusNextPrevChild(next);
}

// The cells of from's row right (or left) of it as shown; the first editable, visible one.
QModelIndex EditableCellsTable::nextEditableInRow(const QModelIndex &from, int step) const
{
    if (!from.isValid())
        return {};
    const QHeaderView *columns = horizontalHeader();
    for (int shown = columns->visualIndex(from.column()) + step; shown >= 0 && shown < columns->count();
         shown += step) {
        const int column = columns->logicalIndex(shown);
        const QModelIndex cell = from.siblingAtColumn(column);
        if ((cell.flags() & Qt::ItemIsEditable) && !isColumnHidden(column))
            return cell;
    }
    return {};
}

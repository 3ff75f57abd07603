#include "EditableCellsTable.h"

EditableCellsTable::EditableCellsTable(QWidget *parent) : QTableView(parent)
{
    setTabKeyNavigation(true);
}

QModelIndex EditableCellsTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (cursorAction != MoveNext && cursorAction != MovePrevious)
        return QTableView::moveCursor(cursorAction, modifiers);
    const QModelIndex found = nextEditable(currentIndex(), cursorAction == MoveNext ? 1 : -1);
    return found.isValid() ? found : currentIndex();
}

// Cells in reading order after (or before) `from`; the first editable, visible one.
QModelIndex EditableCellsTable::nextEditable(const QModelIndex &from, int step) const
{
    const QAbstractItemModel *cells = model();
    if (!cells || !from.isValid())
        return {};
    const int columns = cells->columnCount();
    const int count = cells->rowCount() * columns;
    for (int at = from.row() * columns + from.column() + step; at >= 0 && at < count; at += step) {
        const QModelIndex cell = cells->index(at / columns, at % columns);
        if ((cell.flags() & Qt::ItemIsEditable) && !isColumnHidden(cell.column()) && !isRowHidden(cell.row()))
            return cell;
    }
    return {};
}

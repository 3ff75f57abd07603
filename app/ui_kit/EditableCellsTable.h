#pragma once

#include <QTableView>

// A table whose Tab and Backtab go from one editable cell to the next (across rows), skipping
// cells that cannot be edited or are hidden, so a row is filled in from the keyboard; typing on
// a cell starts editing it.
class EditableCellsTable : public QTableView
{
    Q_OBJECT

public:
    explicit EditableCellsTable(QWidget *parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    QModelIndex nextEditable(const QModelIndex &from, int step) const;
};

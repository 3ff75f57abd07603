#pragma once

#include <QTableView>

// A table edited cell by cell that is one stop of its form's Tab chain: Tab and Backtab leave it
// as they leave any field, also from a cell being typed into (its text is taken first), so the
// next field is one key away however many cells the table has. Left and Right go from one
// editable cell of the row to the next, skipping cells that cannot be edited or are hidden;
// typing on a cell starts editing it.
class EditableCellsTable : public QTableView
{
    Q_OBJECT

public:
    explicit EditableCellsTable(QWidget *parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

protected slots:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QModelIndex nextEditableInRow(const QModelIndex &from, int step) const;
};

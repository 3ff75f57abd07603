#pragma once

#include <QObject>

class QAbstractItemView;
class QHeaderView;
class QWidget;

// Keeps the columns of a small table (a document's rows) fitted to their texts: the giving
// column takes the room the others leave, never less than its minimum; every other column is as
// wide as its texts at least (a figure is never cut: with too little room the table scrolls);
// the giving column, when its texts are cut, takes the room that columns of shorter texts leave;
// and columns wider than their texts give way before the table scrolls sideways. Every cell is measured, at
// each change of the rows or the view's width; a report measures its own way (ReportPage).
// Owned by the view it serves.
class FittedColumns : public QObject
{
public:
    static FittedColumns *install(QAbstractItemView &view, QHeaderView &header, int giver, int minimum);
    // Columns shown or hidden: the room is shared anew.
    void refit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FittedColumns(QAbstractItemView &view, QHeaderView &header, int giver, int minimum);
    int cellsNeed(int column) const;

    QAbstractItemView &m_view;
    QWidget *const m_viewport; // only compared
    QHeaderView &m_header;
    int m_giver;
    int m_minimum;
};

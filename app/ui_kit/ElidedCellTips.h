#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QModelIndex;

// A cell whose text does not fit its column shows it elided in the middle, so both the kind of a
// document and the name after it stay readable, and says the whole text in a tip. A cell that
// has a tip of its own keeps it. Owned by the view it serves.
class ElidedCellTips : public QObject
{
public:
    static void install(QAbstractItemView &view);
    // The whole text when the cell shows it cut, else nothing.
    static QString tipFor(const QAbstractItemView &view, const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ElidedCellTips(QAbstractItemView &view);

    QAbstractItemView &m_view;
};

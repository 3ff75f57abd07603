#pragma once

#include <QStyledItemDelegate>

// Draws cells as the styled delegate does and asks for rows no lower than a floor: a view whose
// rows share one height (the first row's) keeps a taller font of a later row inside it.
class RowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int floor() const { return m_floor; }
    void setFloor(int height) { m_floor = height; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_floor = 0;
};

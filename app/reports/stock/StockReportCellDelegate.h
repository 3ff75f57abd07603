#pragma once

#include <QStyledItemDelegate>

#include <functional>

class StockReportTable;

// Paints every cell of the stock report's table through the report's cell view, in the layout
// the cells' rules choose; the heading line is 40 points high, every other line 20.
class StockReportCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using TableSource = std::function<const StockReportTable *()>;

    explicit StockReportCellDelegate(TableSource table, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TableSource m_table;
};

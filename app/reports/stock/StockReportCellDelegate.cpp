#include "StockReportCellDelegate.h"

#include "ReportStockRow.h"
#include "StockReportCells.h"
#include "StockReportTable.h"

#include <RecordItemRole.h>

#include <QPainter>

namespace {

const ReportStockRow *rowAt(const QModelIndex &index)
{
    return qobject_cast<const ReportStockRow *>(
        index.data(roleNumber(RecordItemRole::Record)).value<QObject *>());
}

} // namespace

StockReportCellDelegate::StockReportCellDelegate(TableSource table, QObject *parent)
    : QStyledItemDelegate(parent), m_table(std::move(table))
{}

void StockReportCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const StockReportTable *table = m_table();
    const ReportStockRow *row = rowAt(index);
    if (!table || !row)
        return;
    const QString identifier = index.data(roleNumber(RecordItemRole::ColumnIdentifier)).toString();
    StockReportCells::cellFor(*table, *row, identifier, option.rect.width()).paint(*painter, option.rect);
}

QSize StockReportCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const ReportStockRow *row = rowAt(index);
    return QSize(option.rect.width(), row && row->kind() == ReportRow::Kind::Title ? 40 : 20);
}

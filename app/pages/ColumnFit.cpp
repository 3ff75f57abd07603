#include "ColumnFit.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace ColumnFit {

namespace {

// The header draws its title alone, with no sort mark beside it.
int titleWidth(const QHeaderView &header, int column)
{
    const QString title =
        header.model() ? header.model()->headerData(column, header.orientation()).toString() : QString();
    return header.fontMetrics().horizontalAdvance(title) +
           2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
}

} // namespace

void widenFor(QTreeView &view, const QModelIndex &widestCell)
{
    if (!widestCell.isValid())
        return;
    const int column = widestCell.column();
    const int needed =
        std::max(view.sizeHintForIndex(widestCell).width(), titleWidth(*view.header(), column));
    if (needed > view.columnWidth(column))
        view.setColumnWidth(column, needed);
}

} // namespace ColumnFit

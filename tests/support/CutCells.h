#pragma once

#include <CatalogOutline.h>
#include <ElidedCellTips.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>

#include <functional>

// Every shown cell of the view, row by row, children after their parent.
inline void forEachShownCell(const QAbstractItemView &view, const QHeaderView &header,
                             const QModelIndex &parent, const std::function<void(const QModelIndex &)> &visit)
{
    const QAbstractItemModel &model = *view.model();
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            if (!header.isSectionHidden(column))
                visit(model.index(row, column, parent));
        }
        forEachShownCell(view, header, model.index(row, 0, parent), visit);
    }
}

// The texts a view shows cut (elided) in its shown columns: what a user cannot read whole.
inline QStringList cutCells(const QAbstractItemView &view, const QHeaderView &header)
{
    QStringList cut;
    forEachShownCell(view, header, {}, [&](const QModelIndex &cell) {
        const QString tip = ElidedCellTips::tipFor(view, cell);
        if (!tip.isEmpty())
            cut.append(tip);
    });
    return cut;
}

// The texts of an outline drawn in rows lower than their font's line: cut at an edge (a comma's
// tail lost below).
inline QStringList cellsLowerThanTheirFont(const QAbstractItemView &view, const QHeaderView &header)
{
    QStringList low;
    forEachShownCell(view, header, {}, [&](const QModelIndex &cell) {
        const QFont row = CatalogOutline::rowFont(view.font(), cell);
        const QVariant own = cell.data(Qt::FontRole);
        const QFont font = own.isValid() ? own.value<QFont>().resolve(row) : row;
        if (!cell.data().toString().isEmpty() && view.visualRect(cell).height() < QFontMetrics(font).height())
            low.append(cell.data().toString());
    });
    return low;
}
